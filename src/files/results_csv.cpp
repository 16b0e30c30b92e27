/*
 * Turns graded answers into rows of text, rows into a CSV table, and such a table back into rows.
 * ResultRowOf does all the formatting of figures, so the rows hold finished text, and reading
 * gives that text back without turning it into numbers. ResultsCsvText sends the text fields
 * through CsvField, and ReadResultsCsv undoes the quoting character by character before it checks
 * the header and the rows.
 */
#include "files/results_csv.h"

#include <cmath>

#include "model/exercise.h"
#include "platform/locale_facts.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/quoted_text.h"
#include "training/problem_code.h"

namespace orvik {

namespace {

constexpr std::string_view LineEnd = "\r\n";
// Only skipped on reading, never written. Spreadsheet programs may put it before UTF-8 text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Tied to the names in ResultsHeader, the members of ResultRow and the 7 in the reader's message;
// a new column changes them all.
constexpr std::size_t FieldsPerRow = 7;

// Figures with a point for decimals and the time on the 24-hour clock, whatever the user's
// locale.
const LocaleFacts& Plain() {
    // Built once, on the first call, and kept until the program ends, so the reference stays
    // valid. The table's format rests on the defaults of LocaleFacts.
    static const LocaleFacts facts;
    return facts;
}

// A value that is not finite becomes an empty field. A distance of 1.874 is written with two
// decimals, as 1.87; other measures get one.
std::string Fixed(double value, FigureMeasure measure) {
    if (!std::isfinite(value)) {
        return "";
    }
    return FormatFloat(measure == FigureMeasure::Distance ? "0.00" : "0.0", value, Plain());
}

std::string TimeOfDay(double dayFraction) {
    return ClockTimeText(dayFraction, Plain());
}

}  // namespace

ResultRow ResultRowOf(const std::string& student, const ProblemId& problem, const GradedAnswer& graded) {
    ResultRow row;
    row.Student = student;
    row.Code = ProblemCode(problem);
    row.Figure = FigureQuestion(graded.Figure);
    row.Right = graded.Right;
    const FigureMeasure measure = MeasureOf(graded.Figure.Kind);
    switch (measure) {
        // A GivenLetter of 0 means no answer, and Given stays empty. Error is left empty too, as
        // letters have no difference.
        case FigureMeasure::Letter:
            row.Given = graded.GivenLetter == 0 ? "" : std::string(1, graded.GivenLetter);
            row.Exact = std::string(1, graded.Figure.ExactLetter);
            break;
        // Given and Exact are clock times, but the error is a plain number with one decimal, not a
        // time.
        case FigureMeasure::TimeOfDay:
            row.Given = std::isfinite(graded.Given) ? TimeOfDay(graded.Given) : "";
            row.Exact = TimeOfDay(graded.Figure.Exact);
            row.Error = Fixed(graded.Error, measure);
            break;
        default:
            // The answer keeps its own digits while the exact value is rounded, so 1.875 stays
            // 1.875 beside an Exact with two decimals.
            row.Given = std::isfinite(graded.Given) ? ShortestNumberText(graded.Given) : "";
            row.Exact = Fixed(graded.Figure.Exact, measure);
            row.Error = Fixed(graded.Error, measure);
            break;
    }
    return row;
}

std::string CsvField(std::string_view text) {
    // Blanks at the ends are quoted because some programs trim bare fields. The test for empty
    // text has to come before front() and back(), which are undefined on it; an empty field is
    // written without quotes.
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                                           text.front() == '\t' || text.back() == '\t'));
    if (!quoted) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// The last row ends with a line break too. The yes or no skips CsvField, since neither word can
// need quotes.
std::string ResultsCsvText(const std::vector<ResultRow>& rows) {
    std::string text = std::string(ResultsHeader) + std::string(LineEnd);
    for (const ResultRow& row : rows) {
        text += CsvField(row.Student) + "," + CsvField(row.Code) + "," + CsvField(row.Figure) + "," +
                CsvField(row.Given) + "," + CsvField(row.Exact) + "," + CsvField(row.Error) + "," +
                (row.Right ? "yes" : "no") + std::string(LineEnd);
    }
    return text;
}

// Works in two passes: the first splits the text into records, the second checks them. The first
// fault ends the reading, and no rows are returned.
ResultsReading ReadResultsCsv(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // The records, each a list of fields, split by hand: a quoted field may hold line breaks.
    std::vector<std::vector<std::string>> records;
    std::vector<std::size_t> lines;  // the line each record starts on
    std::vector<std::string> fields;
    std::string field;
    std::size_t line = 1;
    // Kept apart from line, because a record with line breaks inside quotes spans several lines
    // and is reported by its first.
    std::size_t recordLine = 1;
    bool inQuotes = false;
    // Stays true after the closing quote until the field ends, so that text following it can be
    // refused.
    bool wasQuoted = false;
    // Tells at the end of the text whether a last record without a line break is still waiting.
    bool recordOpen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // Two quotes in a row inside a quoted field stand for one, and the second is
                // stepped over; a single one closes the field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // Only the LF counts here, so a CR LF inside quotes adds one line.
                line += c == '\n' ? 1 : 0;
                field += c;
            }
            continue;
        }
        if (c == '"') {
            // Both tests are needed: after an empty quoted field the text is still empty, and only
            // wasQuoted shows that a field was already there.
            if (!field.empty() || wasQuoted) {
                return {std::nullopt,
                        "line " + std::to_string(line) + ": a quote inside a field that is not quoted"};
            }
            inQuotes = true;
            wasQuoted = true;
            recordOpen = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no promised content, so it is cleared before reuse.
            field.clear();
            wasQuoted = false;
            recordOpen = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            // A blank line becomes a record with one empty field, which the field count below
            // refuses.
            fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
            records.push_back(std::move(fields));
            lines.push_back(recordLine);
            fields.clear();
            recordOpen = false;
            ++line;
            recordLine = line;
        } else {
            if (wasQuoted) {
                return {std::nullopt, "line " + std::to_string(line) + ": text after a quoted field"};
            }
            field += c;
            recordOpen = true;
        }
    }
    if (inQuotes) {
        // Names the line where the record starts, since an unclosed quote swallows everything up
        // to the end of the text.
        return {std::nullopt, "line " + std::to_string(recordLine) + ": a quoted field is not closed"};
    }
    if (recordOpen) {
        fields.push_back(std::move(field));
        records.push_back(std::move(fields));
        lines.push_back(recordLine);
    }

    if (records.empty()) {
        return {std::nullopt, "The table is empty: it lacks the header line"};
    }
    std::string header;
    // Compares the header after unquoting, so column names in quotes are accepted.
    for (std::size_t i = 0; i < records[0].size(); ++i) {
        header += (i > 0 ? "," : "") + records[0][i];
    }
    if (header != ResultsHeader) {
        return {std::nullopt, "line 1: the header is not " + std::string(ResultsHeader)};
    }
    std::vector<ResultRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& f = records[r];
        const std::string at = "line " + std::to_string(lines[r]) + ": ";
        // Must come before f[6] is looked at, which a shorter record doesn't have.
        if (f.size() != FieldsPerRow) {
            return {std::nullopt, at + std::to_string(f.size()) + " fields; a row has 7"};
        }
        if (f[6] != "yes" && f[6] != "no") {
            return {std::nullopt, at + "the last field is " + QuotedText(f[6], 20) + ", not yes or no"};
        }
        // The first six fields are taken as they stand; neither the code nor the figures are
        // checked.
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6] == "yes"});
    }
    return {rows, ""};
}

}  // namespace orvik
