// The way the picture is turned: north up, course up or head up. Course up and head up turn
// it so that the own ship's course, or her head, points up the screen; the plots stay true
// bearings turned with it. Bearings on the picture's ring and in the cursor read-out are then
// true in north up and course up, and relative to the head in head up, as on a radar whose
// picture is not stabilised. The mapping between screen pixels and bearing and distance
// (plot_to_screen.h) takes the turn as degrees added to every true bearing before drawing.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

// The degrees to add to every true bearing and course before drawing, 0 <= value < 360: 0
// north up; what brings the own course to the top course up, her head head up. Screen angle
// of a bearing b: b - 90 + rotation, clockwise from the right (screen y grows downward).
double PictureRotationDeg(Orientation orientation, double ownCourseDeg, double headingDeg);

// The bearing that the ring and the read-out show for a true bearing, 0 <= value < 360:
// itself in north up and course up, relative to the head in head up.
double ShownBearingDeg(Orientation orientation, double trueBearingDeg, double headingDeg);

// Whether the bearings shown are relative to the head.
bool ShowsRelativeBearings(Orientation orientation);

// The true bearing of a bearing shown (the inverse of ShownBearingDeg).
double TrueFromShownDeg(Orientation orientation, double shownBearingDeg, double headingDeg);

// A point of the picture in unrounded pixels: x to the right, y downwards.
struct ScreenPosition {
    double X = 0.0;
    double Y = 0.0;
};

// Where a true bearing and distance from the own ship stand on the picture at the state's
// geometry, turned by rotationDeg: unrounded, the centre added.
ScreenPosition ScreenPositionOf(const PlotState& state, double rotationDeg, double trueBearingDeg,
                                double distanceNm);

// A point from the own ship: true bearing 0 <= value < 360 and distance in nautical miles.
struct BearingDistance {
    double BearingDeg = 0.0;
    double DistanceNm = 0.0;
};

// The true bearing and distance of a point of the picture turned by rotationDeg; the centre
// itself bears 000 at no distance.
BearingDistance BearingDistanceAt(const PlotState& state, double rotationDeg, double xPx, double yPx);

// The same for a whole pixel as the plot draws it, from the centre pixel (the own ship) to
// this one: the cursor read-out, and the observation that a click plots. The pixel straight
// above the centre bears 000.0.
BearingDistance BearingDistanceAtPixel(const PlotState& state, double rotationDeg, ScreenPoint pixel);

// The status bar's read-out of a point from the own ship: its true bearing, its bearing
// from the bow (by the present own course) and its distance, "045.3°  R 315.3°  4.21 M".
// Empty beyond the picture's range: no plot can be taken there.
std::string CursorReadoutText(const PlotState& state, const BearingDistance& at, const LocaleFacts& locale);

}  // namespace orvik
