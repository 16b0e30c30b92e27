// The solution run: the relative-motion line fitted through the plot marks, the CPA, the
// relative course, then the vectors and finally the TCPA.
#pragma once

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"

namespace orvik {

// The notice that stands in the TCPA box when the plots give no direction of relative motion.
inline constexpr const char* NoDirectionNotice = "Exception handling not implemented -> Just a beta";
// The relative-course box then: no figure, since the plots give no course.
inline constexpr const char* NoCourseText = "---.-\u00B0";

// Runs with two or more plots, at the end of every redraw. Fits y = m x + b through the
// plots' screen points by least squares (a vertical line when they share one pixel column),
// draws it from rim to rim with the CPA line from the centre, sets FitFailed, CpaX, CpaY,
// RelCourse and RelSpeed and writes all six result boxes. A floating-point fault ends the run
// where it happens (FloatError); the boxes the run did not reach are then cleared.
void SolveRelativeMotion(PlotState& state, Canvas& canvas, const LocaleFacts& locale);

}  // namespace orvik
