// The electronic bearing line and the variable range marker: a line from the own ship at a
// true bearing and a circle about her at a distance, placed by the user to read a bearing and
// a range off the picture or to watch a target against them, as on a radar. Either may be off.
#pragma once

#include "model/plot_state.h"

namespace orvik {

// The steps the keyboard moves them by.
inline constexpr double EblStepDeg = 1.0;
inline constexpr double VrmStepNm = 0.1;

// Both through a point of the picture: the line at its true bearing, the circle at its
// distance (no farther than the largest range).
void PlaceEblVrm(PlotState& state, double bearingDeg, double distanceNm);

// Turns the line by deltaDeg, clockwise positive, round the card; a line that was off comes on
// at the own course, turned.
void TurnEbl(PlotState& state, double deltaDeg);

// Widens the circle by deltaNm, never below 0 or beyond the largest range; a circle that was
// off comes on at one ring interval, widened.
void WidenVrm(PlotState& state, double deltaNm);

// Both off.
void ClearEblVrm(PlotState& state);

}  // namespace orvik
