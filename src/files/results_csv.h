// The results of graded answers as a CSV table for a teacher's spreadsheet: one row per
// answer with the student's name, the problem code, the figure, the answer given, the exact
// answer, the error and whether it was right. RFC 4180: fields holding a comma, a double
// quote, a line break or blanks at either end are quoted, quotes doubled; lines end CR LF.
// Numbers are written with a point whatever the locale, since the comma parts the fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "training/grading.h"
#include "training/practice_problem.h"

namespace orvik {

inline constexpr std::string_view ResultsHeader = "student,code,figure,given,exact,error,right";

struct ResultRow {
    std::string Student;  // UTF-8, anything the teacher typed
    std::string Code;     // "P-4-2-7731"
    std::string Figure;   // "CPA of A"
    std::string Given;    // "1.87"; a time of day "22:17:20"; a letter "C"
    std::string Exact;    // to a tenth (degrees, knots, minutes) or a hundredth (miles)
    std::string Error;    // given less exact, as graded; empty for a letter
    bool Right = false;   // "yes" or "no"
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

// The row of one graded answer.
ResultRow ResultRowOf(const std::string& student, const ProblemId& problem, const GradedAnswer& graded);

// One field as the table writes it, quoted when it must be.
std::string CsvField(std::string_view text);

// The whole table: the header line and a line per row.
std::string ResultsCsvText(const std::vector<ResultRow>& rows);

struct ResultsReading {
    std::optional<std::vector<ResultRow>> Rows;
    std::string Message;  // why not: "line 4: 6 fields; a row has 7"
};

// Reads a table as ResultsCsvText writes it; lines may end in LF alone, a UTF-8 byte order
// mark before the header is skipped, and a last line break may be missing.
ResultsReading ReadResultsCsv(std::string_view text);

}  // namespace orvik
