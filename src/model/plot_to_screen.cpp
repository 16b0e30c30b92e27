/*
 * Scales a bearing and distance to the display and rounds it to a pixel offset. The angle is
 * turned by the picture's rotation before PolarOffset takes its cosine and sine, and PlotToScreen
 * then adds the centre and the truncated shifts. Floor32 and Trunc32 both convert through ToInt32,
 * so a figure too large for an int throws.
 */
#include "model/plot_to_screen.h"

#include <cmath>
#include <limits>

#include "platform/float_error.h"

namespace orvik {

namespace {

int ToInt32(double whole) {
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    // The negated test also catches NaN, which fails both comparisons; casting such a value to int
    // would be undefined.
    if (!(whole >= Lowest && whole <= Highest)) {
        throw FloatError(FloatFault::InvalidOperation);
    }
    return static_cast<int>(whole);
}

}  // namespace

int Floor32(double value) {
    return ToInt32(std::floor(value));
}

int Trunc32(double value) {
    return ToInt32(std::trunc(value));
}

ScreenPoint PolarOffset(double screenAngleDeg, double lengthPx) {
    const double theta = DegToRad(screenAngleDeg);
    return {Floor32(std::cos(theta) * lengthPx), Floor32(std::sin(theta) * lengthPx)};
}

double TurnedScreenAngle(double angleDeg, double rotationDeg, double from) {
    if (rotationDeg == 0.0) {
        return angleDeg;
    }
    double turned = std::fmod(angleDeg + rotationDeg - from, 360.0);
    // fmod keeps the sign of its first operand: angle -80 turned by -30 from -90 leaves -20, which
    // becomes 340 and returns 250.
    if (turned < 0.0) {
        turned += 360.0;
    }
    // A tiny negative remainder plus 360 can round to exactly 360, which belongs at the start of
    // the range.
    return from + (turned >= 360.0 ? 0.0 : turned);
}

double DistanceToPixels(const PlotState& state, double distanceNm) {
    return CheckedDiv(state.RadiusPx * distanceNm, state.RangeNM);
}

ScreenPoint PlotOffset(const PlotState& state, double bearingDeg, double distanceNm) {
    return PolarOffset(TurnedScreenAngle(bearingDeg - 90, state.Rotation),
                       DistanceToPixels(state, distanceNm));
}

ScreenPoint PlotToScreen(const PlotState& state, double southNm, double eastNm, double bearingDeg,
                         double distanceNm) {
    const double pixelsPerNm = CheckedDiv(state.RadiusPx, state.RangeNM);
    const ScreenPoint offset = PlotOffset(state, bearingDeg, distanceNm);
    return {state.CenterX + Trunc32(pixelsPerNm * eastNm) + offset.X,
            state.CenterY + Trunc32(pixelsPerNm * southNm) + offset.Y};
}

}  // namespace orvik
