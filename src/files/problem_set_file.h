// The problem set file: a problem set (problem_set.h) as JSON text and back. Each problem is
// stored whole (own ship, observations, what the task gives, the figures asked with their
// exact answers), so a set reads the same in a later version of the program even if that one
// draws other problems from the same codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "training/problem_set.h"

namespace orvik {

inline constexpr std::string_view ProblemSetFormatName = "orvik-problem-set";  // the "format" field
inline constexpr int ProblemSetFormatVersion = 1;
inline constexpr std::string_view ProblemSetFileSuffix = ".orvikset";
// A set of a hundred problems is some hundred kilobytes; a longer text is refused unread.
inline constexpr std::size_t MaxProblemSetTextBytes = 4 * 1024 * 1024;

// The file text: UTF-8 JSON indented by two blanks, ending with a line break, fields in one
// order: format, version, title (left out when empty), tolerances, problems; in a problem
// code, answersHidden, ownShip, rangeNm, limits, avoiding, trial, plotsBeforeAlteration (the
// last three only for their kinds), targets, asked. Observations are written as in the
// exercise file (time "HH:MM:SS.mmm", bearingDeg, distanceNm); every number reads back as the
// same double. A figure's exact answer is a number, the dangerous target's a letter.
std::string ProblemSetText(const ProblemSet& set);

struct ProblemSetReading {
    std::optional<ProblemSet> Value;  // the set, when the text is accepted
    std::string Message;              // why not, otherwise
};

// Reads a problem set file. Every value is checked; the first fault refuses the whole text,
// the message naming its place: "problems[2].targets[0].observations[1].bearingDeg: 360 is
// outside 0 to under 360", "problems[0].code: The kind (the first number) must be 1 to 7,
// not \"9\"", "line 3, column 5: syntax error ...". Never throws.
ProblemSetReading ReadProblemSet(std::string_view text) noexcept;

}  // namespace orvik
