// The solution run worked from the observations themselves rather than from their marks on
// the picture: positions in nautical miles, unrounded, so its figures are the same at every
// picture size and range. It fills the same record as the run on the plot marks, step by
// step in the same order, with the same box texts and the same faults.
#pragma once

#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "platform/locale_facts.h"
#include "solution/run_boxes.h"

namespace orvik {

// Observations closer together than this are one position: they give no direction.
inline constexpr double CoincidentNm = 1e-9;

// Fits the relative-motion line by orthogonal (total) least squares: the line through the
// mean position along the direction in which the positions spread most, the perpendicular
// distances squared and summed being least. It treats every direction alike, so the fit
// does not depend on which way the target moves. The relative course runs along that line
// from the first observation toward the last; the CPA is the foot of the perpendicular from
// the own ship; the TCPA is the way from the last observation's projection onto the line to
// the CPA at the relative speed, negative when the CPA lies behind. With all observations
// at one position the fit fails as on one pixel: the CPA is that position. The line's chord
// of the display circle, the CPA pixel and the start of the vectors are filled for drawing
// at the current picture geometry.
void RunExactSolution(const PlotState& state, const Target& target, const LocaleFacts& locale, Solution& s,
                      RunBoxes& boxes);

// The drawing steps of a run and the CPA's figures, from the CPA (miles east and north of the
// own ship) and the relative motion's unit direction, zero when the fit failed: the line's
// chord of the display circle, the CPA pixel, CpaNm, CpaX and CpaY, Done up to CpaLine.
void DrawLineThroughCpa(const PlotState& state, double cpaEastNm, double cpaNorthNm, double directionEast,
                        double directionNorth, Solution& s);

}  // namespace orvik
