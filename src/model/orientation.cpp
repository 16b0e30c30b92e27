#include "model/orientation.h"

#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/number_text.h"
#include "model/typed_bearing.h"
#include "platform/nav_maths.h"

namespace orvik {

double PictureRotationDeg(Orientation orientation, double ownCourseDeg, double headingDeg) {
    switch (orientation) {
        case Orientation::CourseUp:
            return NormalDeg(-ownCourseDeg);
        case Orientation::HeadUp:
            return NormalDeg(-headingDeg);
        case Orientation::NorthUp:
            break;
    }
    return 0.0;
}

double ShownBearingDeg(Orientation orientation, double trueBearingDeg, double headingDeg) {
    return ShowsRelativeBearings(orientation) ? NormalDeg(trueBearingDeg - headingDeg)
                                              : NormalDeg(trueBearingDeg);
}

bool ShowsRelativeBearings(Orientation orientation) {
    return orientation == Orientation::HeadUp;
}

double TrueFromShownDeg(Orientation orientation, double shownBearingDeg, double headingDeg) {
    return ShowsRelativeBearings(orientation) ? NormalDeg(shownBearingDeg + headingDeg)
                                              : NormalDeg(shownBearingDeg);
}

ScreenPosition ScreenPositionOf(const PlotState& state, double rotationDeg, double trueBearingDeg,
                                double distanceNm) {
    const double theta = DegToRad(trueBearingDeg - 90 + rotationDeg);
    const double lengthPx = DistanceToPixels(state, distanceNm);
    return {state.CenterX + std::cos(theta) * lengthPx, state.CenterY + std::sin(theta) * lengthPx};
}

BearingDistance BearingDistanceAt(const PlotState& state, double rotationDeg, double xPx, double yPx) {
    const double rightPx = xPx - state.CenterX;
    const double downPx = yPx - state.CenterY;
    BearingDistance at;
    at.DistanceNm = CheckedDiv(std::hypot(rightPx, downPx) * state.RangeNM, state.RadiusPx);
    if (rightPx == 0.0 && downPx == 0.0) {
        return at;
    }
    // The screen angle clockwise from the right, less the turn, plus a quarter to north.
    at.BearingDeg = NormalDeg(RadToDeg(std::atan2(downPx, rightPx)) + 90 - rotationDeg);
    return at;
}

BearingDistance BearingDistanceAtPixel(const PlotState& state, double rotationDeg, ScreenPoint pixel) {
    // The own ship is drawn on the centre pixel and a plot on the pixel its place floors to:
    // pixel to pixel, as drawn, the pixel straight above the centre bears 000.0. The corner is
    // taken a hair inside the pixel, far below any figure shown, so that the drawing's floor
    // puts a plot of the reading back on the pixel itself, whatever the rounding of the sines.
    constexpr double InsidePx = 1.0 / 1024.0;
    return BearingDistanceAt(state, rotationDeg, pixel.X + InsidePx, pixel.Y + InsidePx);
}

std::string CursorReadoutText(const PlotState& state, const BearingDistance& at, const LocaleFacts& locale) {
    if (!(at.DistanceNm <= state.RangeNM)) {
        return {};
    }
    return FormatFloat("000.0\u00B0", at.BearingDeg, locale) + "  " +
           RelativeBearingText(NormalDeg(at.BearingDeg - state.OwnCOG), "000.0\u00B0", locale) + "  " +
           FormatFloat("0.00 M", at.DistanceNm, locale);
}

}  // namespace orvik
