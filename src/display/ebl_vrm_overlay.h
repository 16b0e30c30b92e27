// The electronic bearing line and the variable range marker on the picture: dashed, in the
// colour of the face's lines, with their readings in the picture's lower left corner.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"

namespace orvik {

// The readings: "EBL 045.0°  R 015.0°" (the true bearing and the bearing from the bow by the
// present own course) and "VRM 3.20 M"; empty for one that is off.
std::string EblReading(const PlotState& state, const LocaleFacts& locale);
std::string VrmReading(const PlotState& state, const LocaleFacts& locale);

// Draws those that are on, at the state's geometry and turn, and their readings.
void DrawEblVrm(const PlotState& state, Canvas& canvas, const LocaleFacts& locale, int pictureSide);

}  // namespace orvik
