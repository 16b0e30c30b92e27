/*
 * Builds the short English texts that name a change to the plot, out of the values the change was
 * made with. Times come in as fractions of a day and pass through one rounding to whole seconds,
 * shared by both clock texts, so the two cannot disagree about a time. No state is kept, and the
 * functions can be called in any order.
 */
#include "model/change_names.h"

#include "model/settings_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orvik {

namespace {

// Fixed-point text with `decimals` places, independent of the C library's locale.
std::string Fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

std::string TwoDigits(long value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

namespace {

long SecondOfDay(double dayFraction) {
    // Rounding comes before the remainder, so 0.999999 of a day, 86399.9 seconds, becomes 86400
    // and wraps to 0, midnight. A negative fraction leaves a negative remainder and gets a day
    // added: -0.25 gives -21600, then 64800, which is 18:00.
    long seconds = std::lround(dayFraction * 86400.0) % 86400;
    return seconds < 0 ? seconds + 86400 : seconds;
}

}  // namespace

std::string ClockName(double dayFraction) {
    const long seconds = SecondOfDay(dayFraction);
    // The test is on the rounded seconds: 36360.3 counts as 36360, a whole minute, and gives
    // 10:06.
    return seconds % 60 != 0 ? ClockToTheSecond(dayFraction)
                             : TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60);
}

std::string ClockToTheSecond(double dayFraction) {
    const long seconds = SecondOfDay(dayFraction);
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

std::string AddObservationName(const TPlot& plot, char letter) {
    return "Add observation " + ClockName(plot.Time) + " to " + letter;
}

std::string RemoveObservationName(const TPlot& plot, char letter) {
    return "Remove observation " + ClockName(plot.Time) + " from " + letter;
}

std::string NewTargetName(char letter) {
    return std::string("New target ") + letter;
}

std::string DeleteTargetName(char letter, bool lastTarget) {
    return (lastTarget ? std::string("Clear target ") : std::string("Delete target ")) + letter;
}

std::string OwnShipName(double courseDeg, double speedKn) {
    // Courses are read with three figures on the bridge: 045, not 45.
    const bool whole = std::abs(courseDeg - std::round(courseDeg)) < 0.05;
    // Below 0.05 the one decimal would come out as 0, so it is dropped: 45.04 is written 45, while
    // 45.3 keeps its decimal.
    std::string course = Fixed(courseDeg, whole ? 0 : 1);
    const std::size_t wholeFigures = whole ? course.size() : course.find('.');
    // Only the figures before the point count: 45.3 has two and becomes 045.3, and 7 becomes 007.
    if (wholeFigures < 3) {
        course.insert(0, 3 - wholeFigures, '0');
    }
    return "Own ship " + course + "\u00B0 " + Fixed(speedKn, 1) + " kn";
}

std::string RangeName(int rangeNm) {
    return "Range " + std::to_string(rangeNm) + " M";
}

std::string RingsName(int ringsNm) {
    return "Rings every " + std::to_string(ringsNm) + " M";
}

std::string RingSwitchName(bool shown) {
    return shown ? "Show rings" : "Hide rings";
}

std::string VectorTimeName(int minutes) {
    return "Vectors of " + std::to_string(minutes) + " min";
}

std::string VectorModeName(VectorMode mode) {
    return NamesOf(mode).StepName;
}

std::string SolveModeName(SolveMode mode) {
    return mode == SolveMode::PlottedMarks ? "Solve from plotted marks" : "Solve from observations";
}

std::string LimitsName(double cpaNm, double tcpaMin) {
    return "Limits " + Fixed(cpaNm, 1) + " M, " + Fixed(tcpaMin, 1) + " min";
}

std::string TitleAndNoteName() {
    return "Title and note";
}

}  // namespace orvik
