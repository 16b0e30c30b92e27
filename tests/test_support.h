// Small helpers shared by the core tests: a plot state at a known picture size.
#pragma once

#include "display/radar_face.h"
#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "recording_canvas.h"

namespace orvik::test {

// Start values, with the picture geometry of a picture of the given side:
// side 405 (a window 480 pixels high) gives RadiusPx 167 and the centre (202, 202).
inline PlotState StateAt(int pictureSide) {
    PlotState state;
    SetStartValues(state);
    const int radius = (pictureSide - 70) / 2;
    state.RadiusPx = radius;
    state.CenterX = state.CenterY = radius + 35;
    return state;
}

// Hours and minutes as a fraction of a day.
constexpr double At(int hours, int minutes, int seconds = 0) {
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

}  // namespace orvik::test
