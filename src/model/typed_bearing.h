// Bearings as the user types them, and the gyro error. A bearing is typed true, as the
// gyro-stabilised radar gives it, or relative to the bow with an R after it ("045R", "45.5 r").
// A relative bearing is made true with the own course in force at the time of the observation
// (the ship's head is taken as her course over the ground). The gyro error is typed with its
// side: "1.5 E", "2 W"; an easterly error is added to a gyro bearing to make it true, a
// westerly one taken off it. The own course is true already, so a relative bearing takes no
// gyro error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/entries.h"
#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

// A larger gyro error is a fault of the compass to mend, not a figure to plot with: the
// limit also catches "15 E" typed for "1.5 E".
inline constexpr double MaxGyroErrorDeg = 10.0;

enum class TypedKind {
    Accepted,
    NotANumber,  // no number where one belongs, or letters that are not the ones allowed
    OutOfRange,  // a bearing outside 0 to under 360, a gyro error beyond MaxGyroErrorDeg
    NoSide,      // a gyro error other than zero without E or W
};

struct TypedBearing {
    TypedKind Kind = TypedKind::NotANumber;
    double Deg = 0.0;       // as typed, 0 <= value < 360, when accepted
    bool Relative = false;  // typed with R: from the bow, clockwise
};

// Takes an R (either case) off the end of a typed bearing, blanks about it allowed, and says
// whether there was one: the mark of a bearing from the bow.
bool TakeRelativeMark(std::string_view& text);

// A bearing from the bow as it is read out beside a true one: "R 045.0°", in the number
// pattern given ("000.0°", or "000.00°" in the observation list).
std::string RelativeBearingText(double relativeDeg, const char* pattern, const LocaleFacts& locale);

// Reads a bearing: a number in the locale's notation, blanks allowed around it, an R or r
// after it for a relative bearing.
TypedBearing ReadBearingText(std::string_view text, const LocaleFacts& locale);

struct TypedGyroError {
    TypedKind Kind = TypedKind::NotANumber;
    double Deg = 0.0;  // easterly positive, westerly negative, when accepted
};

// Reads a gyro error: a number, not signed, and E or W (either case) after it, blanks allowed
// before and after each. Zero may stand without a side.
TypedGyroError ReadGyroErrorText(std::string_view text, const LocaleFacts& locale);

// The gyro error as it is typed, one decimal: "1.5 E", "2.0 W", "0.0".
std::string GyroErrorText(double errorDeg, const LocaleFacts& locale);

// A gyro bearing made true: the error added, east positive, brought to 0 up to 360.
double TrueFromGyro(double gyroDeg, double gyroErrorDeg);

// A relative bearing made true with the own course: brought to 0 up to 360.
double TrueFromRelative(double relativeDeg, double ownCourseDeg);

// The true bearing of an accepted typed bearing taken at the time of day `time`: a relative
// one by the own course in force then (model/own_track.h), a true one as a gyro bearing with
// the gyro error.
double TrueBearingAt(const PlotState& state, const TypedBearing& bearing, double time, double gyroErrorDeg);

// The bearing to type for a true bearing at the time of day `time`, so that ReadObservationAt
// takes it back to that true bearing: relative to the bow when every bearing is typed so
// (`allRelative`), otherwise a gyro bearing, the plot's gyro error taken off.
double TypedFromTrue(const PlotState& state, double trueDeg, double time, bool allRelative);

// What the own-ship dialog's gyro error and "From time" boxes hold, when both are right: the
// gyro error (east positive) and the time of day a change of course or speed starts from
// (none when the box is not shown). Otherwise why not, and the box to go back to.
enum class OwnChangeBox { GyroError, FromTime };
struct OwnChangeEntry {
    bool Accepted = false;
    double GyroErrorDeg = 0.0;
    std::optional<double> FromTime;
    std::string Message;
    OwnChangeBox Refused = OwnChangeBox::GyroError;
};
OwnChangeEntry ReadOwnChange(std::string_view gyroErrorText, std::optional<std::string_view> fromTimeText,
                             const LocaleFacts& locale);

// Why a change of course or speed from a time was not taken (StartOwnLeg refused it).
inline constexpr const char* OwnChangeRefusal =
    "The own ship's track holds 24 changes of course and speed, the most it can";

// The time the own-ship dialog offers for a change of course or speed: that of the latest
// observation of any target, none when there is none yet (a change before the first
// observation is no change during the plot).
std::optional<double> LatestObservationTime(const PlotState& state);

// An observation as the target dialog takes it: time, bearing and distance read and checked
// as ReadObservation does them (the bearing without its R), then the bearing made true: a
// relative one (typed with an R, or any one when `allRelative`) by the own course in force at
// the observation's time, a true one by the plot's gyro error. Typed true with no gyro error,
// it is ReadObservation's observation itself.
ObservationEntry ReadObservationAt(const PlotState& state, std::string_view timeText,
                                   std::string_view bearingText, std::string_view distanceText,
                                   const LocaleFacts& locale, bool allRelative);

// The observation's bearing from the bow: its true bearing less the own course in force at
// its time, 0 <= value < 360.
double RelativeBearingOf(const PlotState& state, const TPlot& plot);
// The same of any true bearing at the time of day `time`.
double RelativeBearingAt(const PlotState& state, double trueDeg, double time);

// The observation list's line with the relative bearing after it:
// "14:05:00 - 045.50°  - 03.20  R 015.50°".
std::string ObservationLineWithRelative(const PlotState& state, const TPlot& plot, const LocaleFacts& locale);

}  // namespace orvik
