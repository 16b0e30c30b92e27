// Relative and true motion of a target from its first and last plot and the own ship's
// course and speed: the figures of the three vectors drawn at the last plot.
#pragma once

#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "platform/locale_facts.h"
#include "solution/run_boxes.h"

namespace orvik {

// +1.0 for x >= 0 (negative zero included), otherwise -1.0.
double SignOf(double x);

// The true course in degrees, 0 up to 360, of a displacement east and north.
double TrueCourseDeg(double east, double north);

// Fills the relative speed, true speed and true course of the record and their boxes, and the
// start of the vectors at the last plot. Equal first and last times divide by zero before any
// of it is written.
void SolveVectors(const PlotState& state, const Target& target, const LocaleFacts& locale, Solution& result,
                  RunBoxes& boxes);

}  // namespace orvik
