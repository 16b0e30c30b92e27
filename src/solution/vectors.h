// Relative and true motion of the target from its first and last plot and the own ship's
// course and speed, with the three vectors drawn at the last plot.
#pragma once

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"
#include "solution/run_boxes.h"

namespace orvik {

// +1.0 for x >= 0 (negative zero included), otherwise -1.0.
double SignOf(double x);

// The true course in degrees, 0 up to 360, of a displacement east and north.
double TrueCourseDeg(double east, double north);

// Elapsed hours from the first to the last plot's time of day, the shorter way round the
// clock: a span beyond 12 hours either way is taken across midnight, so 23:56 after 00:02
// is six minutes earlier, and a last plot timed a little before the first stays negative.
double ElapsedHours(double firstTime, double lastTime);

// Writes the relative speed, true speed and true course boxes, draws the true, relative and
// own-ship vectors from the last plot, and sets RelSpeed. Reads RelCourse of this run; when
// FitFailed is set the relative vector, which would need that course, is not drawn.
void SolveVectors(PlotState& state, Canvas& canvas, const LocaleFacts& locale, RunBoxes& boxes);

}  // namespace orvik
