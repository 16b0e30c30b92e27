// What a navigator types as an answer, read under the user's locale: a number in the unit of
// the figure (the unit may follow it), a time of day, an aspect as "Red 45" or "Green 30",
// or a target's letter. A refused entry says why, for the answer box to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_facts.h"
#include "training/practice_problem.h"

namespace orvik {

struct AnswerEntry {
    // The answer in the figure's unit: degrees, knots, miles, minutes; an aspect in degrees
    // clockwise from the target's heading (Red 45 is 315); a time of day as a fraction of a day.
    std::optional<double> Value;
    std::optional<char> Letter;  // the dangerous target, in capitals
    std::string Message;         // why neither, otherwise
};

// Reads an answer to a figure:
//   angles: 0 to 360, a degree sign after it taken; an aspect also "Red 45", "R45", "green 30",
//     "G 30" (0 to 180 on either side)
//   speeds and distances: 0 or more, "kn" or "M" after it taken
//   minutes: any sign (a TCPA of a target that has passed is negative), "min" after it taken
//   times of day: as the target dialog reads them (TextToTime)
//   the dangerous target: one letter A to J, either case
AnswerEntry ReadAnswer(FigureKind kind, std::string_view text, const LocaleFacts& locale);

}  // namespace orvik
