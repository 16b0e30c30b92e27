/*
 * Checks an exercise value by value and stops at the first that breaks a rule, giving its path and
 * the reason as one text; an empty text means no fault. ExerciseFault goes through the settings,
 * the number of targets, the targets in order and last the current letter, and later steps rely on
 * earlier ones having passed. The single-value checks give a reason without a path, which the
 * checks of the whole exercise put in front. Nothing is changed or kept between calls.
 */
#include "model/exercise.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

#include "model/entries.h"
#include "platform/nav_maths.h"
#include "model/own_track.h"
#include "model/typed_bearing.h"

namespace orvik {

namespace {

// The highest whole number looked up in the range and ring lists; both end well below it.
constexpr int MaxListedNm = 100;

std::string Outside(double value, std::string_view limits) {
    return ShortestNumberText(value) + " is outside " + std::string(limits);
}

bool Whole(double value) {
    // Infinity equals its own truncation, so it has to be ruled out by the finite test.
    return std::isfinite(value) && std::trunc(value) == value;
}

// value inside [min, max], both ends included; NaN is inside nothing.
bool Within(double value, double min, double max) {
    return value >= min && value <= max;
}

std::string WholeWithin(double value, int min, int max) {
    // Wholeness is tested before the range, so 60.5 is reported as not whole, not as outside 1 to
    // 60.
    if (!Whole(value)) {
        return ShortestNumberText(value) + " is not a whole number";
    }
    if (!Within(value, min, max)) {
        return Outside(value, std::to_string(min) + " to " + std::to_string(max));
    }
    return {};
}

// A list of the entries' choices: the whole numbers whose list text the lookup accepts, so
// the file takes exactly what the window's list offers.
std::string ChoiceFault(double value, std::optional<int> (*lookup)(std::string_view)) {
    // The order matters: converting NaN or a number too large for int is undefined, so the cast
    // waits until the value is known to be whole and from 1 to 100. For 6 the lookup of "6 M"
    // gives 6 and the value passes; for 7 it gives nothing, which equals no number.
    const bool listed = Whole(value) && Within(value, 1, MaxListedNm) &&
                        lookup(MilesText(static_cast<int>(value))) == static_cast<int>(value);
    if (listed) {
        return {};
    }
    std::string choices;
    // The choices come from asking the same lookup, so the message follows the list: "7 is not one
    // of 1, 3, 6, 9, 12, 24, 48" for the ranges.
    for (int nm = 1; nm <= MaxListedNm; ++nm) {
        if (lookup(MilesText(nm)) == nm) {
            choices += (choices.empty() ? "" : ", ") + std::to_string(nm);
        }
    }
    return ShortestNumberText(value) + " is not one of " + choices;
}

// The letter in double quotes; a byte outside printable ASCII as \xNN.
std::string Quote(char letter) {
    // A plain char may be signed, and a negative value would spoil the shift and the table index.
    // Byte E9 splits into 14 and 9 and is shown as \xE9.
    const auto byte = static_cast<unsigned char>(letter);
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string("\"") + letter + "\"";
    }
    constexpr std::string_view Hex = "0123456789ABCDEF";
    return std::string("\"\\x") + Hex[byte >> 4] + Hex[byte & 0xF] + "\"";
}

std::string Indexed(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// The first fault of a list of (path, fault) pairs, as "path: fault".
std::string First(std::initializer_list<std::pair<std::string_view, std::string>> checks) {
    // The checks have all run by the time the list arrives; the order of the pairs decides which
    // fault is told. The paths are views, so the strings behind them must live until the call
    // returns; the result is a copy.
    for (const auto& [path, fault] : checks) {
        if (!fault.empty()) {
            return std::string(path) + ": " + fault;
        }
    }
    return {};
}

// The own ship's track: its legs' values, their order, and the present leg at its end.
std::string TrackFault(const ExerciseSettings& s) {
    const std::vector<OwnLeg>& legs = s.OwnTrack;
    if (legs.empty()) {
        return {};
    }
    if (legs.size() < 2 || legs.size() > static_cast<std::size_t>(MaxOwnLegs)) {
        return "ownShip.track: " + std::to_string(legs.size()) + (legs.size() == 1 ? " leg" : " legs") +
               "; a track holds 2 to " + std::to_string(MaxOwnLegs) +
               " (a ship on one course and speed throughout has none)";
    }
    for (std::size_t k = 0; k < legs.size(); ++k) {
        const std::string at = "ownShip." + Indexed("track", k) + ".";
        // The leg's own time is checked before the order test below compares it with the others.
        std::string fault = First({{at + "fromTime", TimeFault(legs[k].FromTime)},
                                   {at + "courseDeg", CourseFault(legs[k].CourseDeg)},
                                   {at + "speedKn", OwnSpeedFault(legs[k].SpeedKn)}});
        if (!fault.empty()) {
            return fault;
        }
        // The first leg holds before every later one, whatever its time; the changes follow
        // one another, each taken within half a day of the first change.
        if (k >= 2 && DaysAfter(legs[1].FromTime, legs[k].FromTime) <=
                          DaysAfter(legs[1].FromTime, legs[k - 1].FromTime) + SameLegDays) {
            return at + "fromTime: not after the change before it";
        }
    }
    const std::string last = "ownShip." + Indexed("track", legs.size() - 1) + ".";
    // The last leg and the present course and speed record the same values twice and are compared
    // exactly, so a change to one must be made to the other.
    if (legs.back().CourseDeg != s.OwnCourseDeg) {
        return last + "courseDeg: " + ShortestNumberText(legs.back().CourseDeg) +
               " is not the present course " + ShortestNumberText(s.OwnCourseDeg);
    }
    if (legs.back().SpeedKn != s.OwnSpeedKn) {
        return last + "speedKn: " + ShortestNumberText(legs.back().SpeedKn) + " is not the present speed " +
               ShortestNumberText(s.OwnSpeedKn);
    }
    return {};
}

std::string SettingsFault(const ExerciseSettings& s) {
    // These come first because the track check compares its last leg with the present course and
    // speed, which are known to be in range by then.
    std::string fault = First({{"ownShip.courseDeg", CourseFault(s.OwnCourseDeg)},
                               {"ownShip.speedKn", OwnSpeedFault(s.OwnSpeedKn)},
                               {"display.rangeNm", RangeFault(s.RangeNm)},
                               {"display.ringsNm", RingsFault(s.RingsNm)},
                               {"vectors.minutes", VectorMinFault(s.VectorMin)}});
    if (!fault.empty()) {
        return fault;
    }
    // An enum can hold a number that names no mode, for example after a cast from an integer; the
    // default catches it.
    switch (s.Vectors) {
        case VectorMode::True:
        case VectorMode::Relative:
        case VectorMode::Both:
            break;
        default:
            return "vectors.mode: not a known mode";
    }
    if (fault = TrackFault(s); !fault.empty()) {
        return fault;
    }
    if (fault = GyroErrorFault(s.GyroErrorDeg); !fault.empty()) {
        return "ownShip.gyroErrorDeg: " + fault;
    }
    if (s.EblDeg) {
        if (fault = CourseFault(*s.EblDeg); !fault.empty()) {
            return "display.eblDeg: " + fault;
        }
    }
    if (s.VrmNm) {
        if (fault = DistanceFault(*s.VrmNm); !fault.empty()) {
            return "display.vrmNm: " + fault;
        }
    }
    fault = First(
        {{"limits.cpaNm", CpaLimitFault(s.CpaLimitNm)}, {"limits.tcpaMin", TcpaLimitFault(s.TcpaLimitMin)}});
    if (!fault.empty()) {
        return fault;
    }
    switch (s.Solve) {
        case SolveMode::PlottedMarks:
        case SolveMode::Observations:
            return {};
        default:
            return "solveFrom: not a known mode";
    }
}

std::string TargetFault(const Exercise& exercise, std::size_t index) {
    const ExerciseTarget& target = exercise.Targets[index];
    const std::string path = Indexed("targets", index);
    if (std::string fault = LetterFault(target.Letter); !fault.empty()) {
        return path + ".letter: " + fault;
    }
    // Looking back alone is enough, and it blames the later target: with A at 0 and 2, the fault
    // is at targets[2] and names targets[0].
    for (std::size_t before = 0; before < index; ++before) {
        if (exercise.Targets[before].Letter == target.Letter) {
            return path + ".letter: " + Quote(target.Letter) + " is also the letter of " +
                   Indexed("targets", before);
        }
    }
    if (target.Observations.size() > static_cast<std::size_t>(MaxPlots)) {
        return path + ".observations: " + std::to_string(target.Observations.size()) +
               " observations; a target holds at most " + std::to_string(MaxPlots);
    }
    for (std::size_t k = 0; k < target.Observations.size(); ++k) {
        const TPlot& plot = target.Observations[k];
        const std::string at = path + "." + Indexed("observations", k) + ".";
        std::string fault = First({{at + "time", TimeFault(plot.Time)},
                                   {at + "bearingDeg", CourseFault(plot.Azimuth)},
                                   {at + "distanceNm", DistanceFault(plot.Distance)}});
        if (!fault.empty()) {
            return fault;
        }
    }
    // Times carry no date: a target's observations must lie within one run of at most 12 hours.
    Target placed;
    // Observations go one at a time into a scratch target, and each is tested against those placed
    // before it, so the fault falls on the first that does not fit. This pass waits until all the
    // times are known to be in range.
    for (std::size_t k = 0; k < target.Observations.size(); ++k) {
        const TPlot& plot = target.Observations[k];
        if (!FitsInLongestRun(placed, plot.Time)) {
            return path + "." + Indexed("observations", k) +
                   ".time: " + LongRunRefusal(target.Letter, plot.Time, placed.Plots[0].Time);
        }
        PlacePlot(placed, plot);
    }
    if (std::string fault = FitFromFault(target.FitFrom); !fault.empty()) {
        return path + ".fitFrom: " + fault;
    }
    // FitFromFault has ruled out negative numbers, which the cast would turn into huge ones. The
    // index may equal the count: with 3 observations, 3 passes and 4 is refused.
    if (static_cast<std::size_t>(target.FitFrom) > target.Observations.size()) {
        return path + ".fitFrom: " + std::to_string(target.FitFrom) + " is beyond the " +
               std::to_string(target.Observations.size()) + " observations";
    }
    return {};
}

}  // namespace

int ExerciseVersionOf(const Exercise& exercise) {
    // A new field that version 1 cannot hold needs a test in this function as well, or an exercise
    // using it would be reported as version 1.
    if (!exercise.Settings.OwnTrack.empty() || exercise.Settings.GyroErrorDeg != 0.0 ||
        exercise.Settings.EblDeg || exercise.Settings.VrmNm) {
        return 2;
    }
    for (const ExerciseTarget& target : exercise.Targets) {
        if (target.FitFrom != 0) {
            return 2;
        }
    }
    return 1;
}

std::string ShortestNumberText(double value) {
    std::array<char, 64> buffer{};
    // Leaving out the precision gives the shortest form. A fixed number of decimals could show
    // 359.99999999 as 360 and make a message contradict itself.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

std::string CourseFault(double courseDeg) {
    // The upper end is open because 360 is the same direction as 0. NaN fails both comparisons and
    // is reported; asking instead whether the value is below 0 or at least 360 would let it
    // through.
    return courseDeg >= 0.0 && courseDeg < 360.0 ? std::string() : Outside(courseDeg, "0 to under 360");
}

std::string OwnSpeedFault(double speedKn) {
    // The text is made from the constant the test uses, so a changed limit changes both: 50.5
    // gives "50.5 is outside 0 to 50".
    return Within(speedKn, 0.0, MaxOwnSpeedKn)
               ? std::string()
               : Outside(speedKn, "0 to " + ShortestNumberText(MaxOwnSpeedKn));
}

std::string DistanceFault(double distanceNm) {
    return Within(distanceNm, 0.0, MaxPlotDistanceNm)
               ? std::string()
               : Outside(distanceNm, "0 to " + ShortestNumberText(MaxPlotDistanceNm));
}

std::string RangeFault(double rangeNm) {
    return ChoiceFault(rangeNm, RangeFromText);
}

std::string RingsFault(double ringsNm) {
    return ChoiceFault(ringsNm, RingsFromText);
}

std::string VectorMinFault(double minutes) {
    return WholeWithin(minutes, ExerciseMinVectorMin, ExerciseMaxVectorMin);
}

std::string CpaLimitFault(double cpaNm) {
    return Within(cpaNm, ExerciseMinCpaNm, ExerciseMaxCpaNm)
               ? std::string()
               : Outside(cpaNm, ShortestNumberText(ExerciseMinCpaNm) + " to " +
                                    ShortestNumberText(ExerciseMaxCpaNm));
}

std::string GyroErrorFault(double errorDeg) {
    return Within(errorDeg, -MaxGyroErrorDeg, MaxGyroErrorDeg)
               ? std::string()
               : Outside(errorDeg,
                         ShortestNumberText(-MaxGyroErrorDeg) + " to " + ShortestNumberText(MaxGyroErrorDeg));
}

std::string TcpaLimitFault(double tcpaMin) {
    return Within(tcpaMin, ExerciseMinTcpaMin, ExerciseMaxTcpaMin)
               ? std::string()
               : Outside(tcpaMin, ShortestNumberText(ExerciseMinTcpaMin) + " to " +
                                      ShortestNumberText(ExerciseMaxTcpaMin));
}

std::string TimeFault(double dayFraction) {
    return dayFraction >= 0.0 && dayFraction < 1.0 ? std::string() : Outside(dayFraction, "0 to under 1 day");
}

std::string LetterFault(char letter) {
    // The letters run on from A for as many targets as are allowed: with ten, the last is J.
    const char last = static_cast<char>('A' + MaxTargets - 1);
    if (letter >= 'A' && letter <= last) {
        return {};
    }
    return Quote(letter) + " is not a letter A to " + std::string(1, last);
}

std::string FitFromFault(double index) {
    // The upper end is the most a target can hold; TargetFault compares the index with the real
    // count.
    return WholeWithin(index, 0, MaxPlots);
}

std::string ExerciseFault(const Exercise& exercise) {
    if (std::string fault = SettingsFault(exercise.Settings); !fault.empty()) {
        return fault;
    }
    const std::size_t count = exercise.Targets.size();
    if (count < 1 || count > static_cast<std::size_t>(MaxTargets)) {
        return "targets: " + std::to_string(count) + " targets; an exercise holds 1 to " +
               std::to_string(MaxTargets);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (std::string fault = TargetFault(exercise, i); !fault.empty()) {
            return fault;
        }
    }
    // Letters are known to be unique by now, so at most one target matches. Current has no letter
    // check of its own: a value outside the target letters matches nothing and is reported below.
    for (const ExerciseTarget& target : exercise.Targets) {
        if (target.Letter == exercise.Current) {
            return {};
        }
    }
    return "current: " + Quote(exercise.Current) + " is the letter of no target";
}

}  // namespace orvik
