#include "model/ebl_vrm.h"

#include <algorithm>
#include <cmath>

#include "model/entries.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// Brought to 0 <= value < 360, a tenth of a degree at most, as the line is read.
double OnTheCard(double deg) {
    return NormalDeg(std::round(deg * 10.0) / 10.0);
}

// Within 0 to the largest range, a hundredth of a mile at most.
double OnTheScale(double nm) {
    return std::clamp(std::round(nm * 100.0) / 100.0, 0.0, MaxPlotDistanceNm);
}

}  // namespace

void PlaceEblVrm(PlotState& state, double bearingDeg, double distanceNm) {
    state.EblDeg = OnTheCard(bearingDeg);
    state.VrmNm = OnTheScale(distanceNm);
}

void TurnEbl(PlotState& state, double deltaDeg) {
    state.EblDeg = OnTheCard(state.EblDeg.value_or(state.OwnCOG) + deltaDeg);
}

void WidenVrm(PlotState& state, double deltaNm) {
    state.VrmNm = OnTheScale(state.VrmNm.value_or(state.RingsNM) + deltaNm);
}

void ClearEblVrm(PlotState& state) {
    state.EblDeg.reset();
    state.VrmNm.reset();
}

}  // namespace orvik
