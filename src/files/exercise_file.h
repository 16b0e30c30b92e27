// The exercise file: an exercise as JSON text and back. Times are "HH:MM:SS.mmm" text and
// numbers are JSON numbers written so that they read back as the same double, so a file
// reads the same under every locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/exercise.h"

namespace orvik {

inline constexpr std::string_view ExerciseFormatName = "orvik-exercise";  // the "format" field
inline constexpr int ExerciseFormatVersion = 2;  // the newest "version" this program reads and writes
inline constexpr std::string_view ExerciseFileSuffix = ".orvik";
// An exercise file is a few kilobytes; a longer text is refused before it is parsed.
inline constexpr std::size_t MaxExerciseTextBytes = 1024 * 1024;

// The file text of an exercise: UTF-8 JSON indented by two blanks, ending with a line break,
// the fields always in one order: format, version, title, note, ownShip, display, vectors,
// limits, solveFrom, targets, current; in the own ship courseDeg, speedKn, track; in a leg of
// the track fromTime, courseDeg, speedKn; in a target letter, observations, fitFrom; in an
// observation time, bearingDeg, distanceNm. Title and note are left out when empty, the track
// when there is none, fitFrom when it is 0. The version written is the lowest that holds the
// exercise (ExerciseVersionOf): a plot on one course, fitted whole, is written as version 1,
// which every program that reads the format opens; version 2 adds the track and fitFrom. Times are rounded to
// the nearest millisecond (see ExerciseTimeText); every other number is written so that it reads back
// bit-exact (a negative zero as zero). A title or note that is not valid UTF-8 has its bad bytes replaced by
// U+FFFD. The values are not checked (ExerciseFault does that): a number outside its limits is written as it
// is, and reading the text refuses it; NaN and infinity become null.
std::string ExerciseText(const Exercise& exercise);

struct ExerciseReading {
    std::optional<Exercise> Value;  // the exercise, when the text is accepted
    std::string Message;            // why not, otherwise
};

// Reads an exercise file. Every value is checked against the limits that typing it would
// face; the first fault refuses the whole text, and the message names it:
//   "targets[1].observations[3].bearingDeg: 360 is outside 0 to under 360"
//   "line 4, column 17: syntax error while parsing object - unexpected end of input; ..."
// A syntax error gives its line and column (both from 1, the column in bytes). Fields are
// checked in the order that ExerciseText writes them, whatever their order in the text; the
// targets and their observations keep the order of the text. A version 1 file holds no
// track: the own ship held its course and speed throughout. The fields version 2 added are
// refused in a file that says it is version 1. Never throws.
ExerciseReading ReadExercise(std::string_view text) noexcept;

// The same for a text read from a file of fileBytes bytes, of which the caller may have read
// only the first MaxExerciseTextBytes + 1: a longer file is refused with its own size, not
// the size of what was read. A fileBytes below the text's size (a size not known, 0) counts
// as the text's size.
ExerciseReading ReadExercise(std::string_view text, std::uint64_t fileBytes) noexcept;

// A time of day (a fraction of a day) as the file writes it, "HH:MM:SS.mmm": rounded to the
// nearest whole millisecond of the day, ties away from zero. A time at or past the last half
// millisecond of the day is written 23:59:59.999, never 24:00:00.000; below 0, and NaN, as
// 00:00:00.000.
std::string ExerciseTimeText(double dayFraction);

// Reads "HH:MM:SS", "HH:MM:SS.m", "HH:MM:SS.mm" or "HH:MM:SS.mmm" (two digits each for
// hours, minutes and seconds; hour below 24, minutes and seconds below 60) as the fraction
// of the day ms / 86,400,000, the same double that typing the time in the target dialog
// gives. So for a time of whole milliseconds, writing and reading again gives the same double.
std::optional<double> ExerciseTimeFromText(std::string_view text);

}  // namespace orvik
