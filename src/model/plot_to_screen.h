// From a bearing and a distance to a whole pixel of the display picture.
//
// Screen y grows downward, so a bearing b (clockwise from north, north at the top) has the
// screen angle b - 90, measured clockwise from the positive x axis. Every drawing step and the
// line fit place their points through PolarOffset, so they all round the same way: each axis
// floored on its own, toward minus infinity.
#pragma once

#include "model/plot_state.h"
#include "platform/nav_maths.h"

namespace orvik {

// floor and truncate to a 32-bit integer; a value outside that range (or NaN) is an invalid
// floating-point operation.
int Floor32(double value);
int Trunc32(double value);

// (floor(cos a * lengthPx), floor(sin a * lengthPx)) for the screen angle a in degrees.
ScreenPoint PolarOffset(double screenAngleDeg, double lengthPx);

// A screen angle of the picture north up (in from .. from + 360), turned by the picture's
// rotation and brought back into that range: a turned picture then puts a bearing on the very
// pixels north up gives the bearing it is turned to, and north up it is the angle itself.
double TurnedScreenAngle(double angleDeg, double rotationDeg, double from = -90.0);

// Pixels that a distance spans on the display: RadiusPx * distance / RangeNM, product first.
double DistanceToPixels(const PlotState& state, double distanceNm);

// The pixel offset of a bearing and distance from the display centre (the centre not added).
ScreenPoint PlotOffset(const PlotState& state, double bearingDeg, double distanceNm);

// The pixel of a bearing and distance, shifted by straight offsets in nautical miles to the
// south and to the east; each offset is scaled by RadiusPx / RangeNM and truncated toward zero.
ScreenPoint PlotToScreen(const PlotState& state, double southNm, double eastNm, double bearingDeg,
                         double distanceNm);

}  // namespace orvik
