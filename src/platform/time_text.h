// Times of day to text and back under the user's locale. A time of day is a fraction of a
// day, 0 <= value < 1 (0.5 is noon).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_facts.h"

namespace orvik {

// An hour, optionally followed by the time separator and minutes, then the separator and
// seconds, then the decimal separator and milliseconds; an AM or PM marker (the locale's own,
// or "AM"/"PM" in any letter case) before or after; blanks around the parts skipped.
// The fields must form a valid time: hour below 24, or 1 to 12 with a marker; minutes and
// seconds below 60. Besides, the bridge's four or six digits without separator or marker,
// under every locale on the 24-hour clock: "1430" is 14:30:00, "143012" is 14:30:12, "2400"
// and "1260" are no time. A bare run of one or two digits stays an hour ("14" is 14:00:00).
std::optional<double> TextToTime(std::string_view text, const LocaleFacts& locale);

// The time in the locale's long time format: hours, minutes and seconds.
std::string TimeToText(double dayFraction, const LocaleFacts& locale);

// A worked-out clock time (a CPA, a crossing, a manoeuvre) in the locale's long time format,
// rounded to the nearest whole second: a figure of the plot claims no more than that. Any
// day fraction is first brought round the clock, so -0.25 is 18:00:00 and 23:59:59.6 is
// 00:00:00. NaN and the infinities give midnight.
std::string ClockTimeText(double timeOfDay, const LocaleFacts& locale);

// A time of day on the 24-hour clock to the nearest minute, the locale's separator between
// the hours and the minutes: "08:34", as an observation's time is read from a problem.
std::string ClockMinutesText(double timeOfDay, const LocaleFacts& locale);

}  // namespace orvik
