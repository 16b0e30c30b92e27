#include "model/orientation.h"

#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/number_text.h"

namespace orvik {

namespace {

// An angle in degrees brought to 0 <= value < 360; a tiny negative angle is north.
double OnTheCard(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    return r >= 360.0 ? 0.0 : r;
}

}  // namespace

double PictureRotationDeg(Orientation orientation, double ownCourseDeg, double headingDeg) {
    switch (orientation) {
        case Orientation::CourseUp:
            return OnTheCard(-ownCourseDeg);
        case Orientation::HeadUp:
            return OnTheCard(-headingDeg);
        case Orientation::NorthUp:
            break;
    }
    return 0.0;
}

double ShownBearingDeg(Orientation orientation, double trueBearingDeg, double headingDeg) {
    return ShowsRelativeBearings(orientation) ? OnTheCard(trueBearingDeg - headingDeg)
                                              : OnTheCard(trueBearingDeg);
}

bool ShowsRelativeBearings(Orientation orientation) {
    return orientation == Orientation::HeadUp;
}

double TrueFromShownDeg(Orientation orientation, double shownBearingDeg, double headingDeg) {
    return ShowsRelativeBearings(orientation) ? OnTheCard(shownBearingDeg + headingDeg)
                                              : OnTheCard(shownBearingDeg);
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
    at.BearingDeg = OnTheCard(RadToDeg(std::atan2(downPx, rightPx)) + 90 - rotationDeg);
    return at;
}

BearingDistance BearingDistanceAtPixel(const PlotState& state, double rotationDeg, ScreenPoint pixel) {
    return BearingDistanceAt(state, rotationDeg, pixel.X + 0.5, pixel.Y + 0.5);
}

std::string CursorReadoutText(const PlotState& state, const BearingDistance& at, const LocaleFacts& locale) {
    if (!(at.DistanceNm <= state.RangeNM)) {
        return {};
    }
    return FormatFloat("000.0\u00B0", at.BearingDeg, locale) + "  R " +
           FormatFloat("000.0\u00B0", OnTheCard(at.BearingDeg - state.OwnCOG), locale) + "  " +
           FormatFloat("0.00 M", at.DistanceNm, locale);
}

}  // namespace orvik
