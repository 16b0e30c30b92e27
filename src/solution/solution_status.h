// Whether a target's solution record can be read as figures: the one judgement that the plot
// figures, the danger state and the report all make the same way, so that no figure of a
// failed, stale or incomplete run is shown as if it were sound.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "solution/solution_record.h"

namespace orvik {

enum class SolutionStatus {
    Solved,              // a whole run with a direction of relative motion
    TooFewObservations,  // fewer than two observations fitted: no line at all
    NotSolved,           // two or more observations, but no run since they were entered
    Faulted,             // the run ended in a floating-point fault (or left a figure unusable)
    OutOfTimeOrder,      // the last observation is timed before the first
    NoRelativeMotion,    // the observations give no direction: the fit failed
};

SolutionStatus StatusOf(const Target& target, const Solution& solution);

// What a status means, for a figure that cannot be given: "Needs two observations",
// "No solution: Floating point division by zero", ... Never empty; "Solved" when solved.
std::string StatusText(const Target& target, const Solution& solution);

}  // namespace orvik
