#include "solution/vectors.h"

#include <cmath>
#include <numbers>

#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/number_text.h"
#include "platform/nav_maths.h"

namespace orvik {

double SignOf(double x) {
    return x >= 0.0 ? 1.0 : -1.0;
}

double TrueCourseDeg(double east, double north) {
    constexpr double HalfPi = std::numbers::pi / 2;
    const double a = north != 0.0 ? std::atan(CheckedDiv(east, north)) : HalfPi;
    double c = 0.0;
    if (east == 0.0) {
        c = HalfPi - SignOf(north) * HalfPi;
    } else {
        c = a + (2.0 - SignOf(a) - SignOf(east)) * HalfPi;
    }
    return RadToDeg(c);
}

void SolveVectors(const PlotState& state, const Target& target, const LocaleFacts& locale, Solution& result,
                  RunBoxes& boxes) {
    const TPlot& first = target.Plots[0];
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];

    // Relative displacement from the first to the last plot, east and north, nautical miles.
    const double dx =
        last.Distance * std::sin(DegToRad(last.Azimuth)) - first.Distance * std::sin(DegToRad(first.Azimuth));
    const double dy =
        last.Distance * std::cos(DegToRad(last.Azimuth)) - first.Distance * std::cos(DegToRad(first.Azimuth));
    const double t = ElapsedHours(first.Time, last.Time);

    // The target's true displacement: its relative one plus the own ship's run.
    const double ownRunNm = state.OwnSOG * t;
    const double east = std::sin(DegToRad(state.OwnCOG)) * ownRunNm + dx;
    const double north = std::cos(DegToRad(state.OwnCOG)) * ownRunNm + dy;
    const double trueCourse = TrueCourseDeg(east, north);

    // Equal times divide by zero here, before any box is written.
    const double relSpeed = CheckedDiv(std::sqrt(dx * dx + dy * dy), t);
    const double trueSpeed = CheckedDiv(std::sqrt(east * east + north * north), t);

    boxes.Write(&ResultTexts::ERSpeed, FormatFloat("00.0 KN", relSpeed, locale));
    boxes.Write(&ResultTexts::ETTSpeed, FormatFloat("00.0 KN", trueSpeed, locale));
    boxes.Write(&ResultTexts::ETTCourse, FormatFloat("000.0\u00B0", trueCourse, locale));

    result.RelSpeed = relSpeed;
    result.TrueSpeed = trueSpeed;
    result.TrueCourse = trueCourse;
    // All three vectors start at the centre of the last plot's mark.
    result.LastPlotOffset = PlotOffset(state, last.Azimuth, last.Distance);
    result.VectorStartDeg = last.Azimuth;
    result.VectorStartNm = last.Distance;
}

}  // namespace orvik
