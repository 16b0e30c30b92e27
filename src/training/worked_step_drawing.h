// The worked solution of a practice problem drawn over the radar picture: the steps shown so
// far, each a few lines, points and circles in nautical miles from the own ship, and the one
// line that explains the last of them along the foot of the picture.
#pragma once

#include <vector>

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "training/worked_steps.h"

namespace orvik {

// Segments a circle of a step is drawn with: a polygon, so that no ellipse of the face's size
// is added to the picture's calls after its background.
inline constexpr int StepCircleSegments = 72;
inline constexpr int StepPointRadius = 3;
inline constexpr int StepLabelGap = 4;  // pixels between a label and its point or line
inline constexpr int LabelCharPx = 7;   // the width of a character of a label, near enough
inline constexpr int LabelRowPx = 14;   // the height of a label

// Draws steps[0 .. count - 1] over a picture of the state's geometry, the earlier ones as they
// stand and the last in the same colours, then its explanation at the foot of the picture.
// The colours are those of the current target: the relative-motion line and the relative
// vector in the line's green, the own vector navy, the true vector black, the rest in the
// face's line colour, construction lines dashed.
void DrawWorkedSteps(const PlotState& state, Canvas& canvas, const std::vector<WorkedStep>& steps, int count,
                     int pictureSide);

}  // namespace orvik
