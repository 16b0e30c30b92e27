// The arithmetic of compass angles and clock times that the whole program shares: angles
// brought round to the compass card, times of day brought round the clock, hours counted
// between two times of day, and the two lengths below which a point is the own ship's place.
// Observations carry a time of day without a date, as a fraction of a day (0.5 is noon).
#pragma once

#include <numbers>

namespace orvik {

constexpr double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180.0);
}
constexpr double RadToDeg(double radians) {
    return radians * (180.0 / std::numbers::pi);
}

// A length this short, in nautical miles, is zero but for rounding: the direction of a point
// that close to the own ship is noise, so a CPA or a crossing within it is taken as a hit.
// It sits far below anything a plot can show or an observation can measure, and far above the
// rounding of a few miles' arithmetic in doubles (about 1e-15 M).
inline constexpr double ZeroLengthNm = 1e-9;

// A CPA or a crossing nearer than this, in nautical miles, shows as 0.0 M with one decimal:
// on the figures it stands at the own ship, and no bearing of it is given, since a bearing of
// a point shown at the own ship would claim more than the figure does.
inline constexpr double ShownAtOwnShipNm = 0.05;

// An angle in degrees brought to 0 <= value < 360. fmod is exact, so an angle already on the
// card comes back unchanged, -0.0 included; a tiny negative angle, which the addition of 360
// rounds to 360 itself, is north. NaN and the infinities give NaN.
double NormalDeg(double degrees);

// a - b the short way round the card, -180 < value <= 180: positive when a lies clockwise of b.
double SignedAngleDeg(double aDeg, double bDeg);

// The smaller angle between two directions, 0 to 180 degrees.
double AngleApartDeg(double aDeg, double bDeg);

// An angle to the whole degree, 0 to 359: an angle that rounds up to 360 is north.
double WholeDeg(double degrees);

// A day fraction brought to 0 <= value < 1: the time of day it falls on, whichever day. A tiny
// negative fraction, which rounds to 1 when lifted by a day, is midnight.
double WrapDay(double dayFraction);

// The time of day some hours (negative: earlier) after a time of day, across midnight either way.
double TimeOfDayAfter(double timeOfDay, double hours);

// The one day wrap of the program. Elapsed hours from one time of day to another, the shorter
// way round the clock: more than -12 and at most +12. A span beyond 12 hours either way is taken
// across midnight, so 23:56 after 00:02 is six minutes earlier, and a time a little before the
// first stays negative. Exactly 12 hours apart counts as later, whichever of the two comes
// first: 18:00 after 06:00 is +12 h, and so is 06:00 after 18:00.
double ElapsedHours(double firstTime, double lastTime);

// The same in days: more than -0.5 and at most +0.5.
double DaysAfter(double from, double time);

// The longest run of a plot: its observations carry no date, so two of them more than this
// apart could lie either way round the clock.
inline constexpr double LongestRunHours = 12.0;

}  // namespace orvik
