// The mapping between an exercise and the plot state: what a save takes from the running
// program and what a load gives back to it.
#pragma once

#include "model/exercise.h"
#include "model/plot_state.h"

namespace orvik {

// The exercise of the state: own ship and her track, range, rings, vector minutes, the targets
// with their held observations, the first fitted of each, and the current letter. Title and note are left
// empty; settings that the state does not hold yet take their start values.
Exercise ExerciseFromState(const PlotState& state);

// Puts an exercise into the state whole: the settings above, the targets in the order of
// their letters with their results cleared (the next redraw solves them), the current one.
// Colours, geometry and the plot-time switch stay. False, and nothing changed, for an
// exercise that ExerciseFault refuses.
bool ApplyExercise(const Exercise& exercise, PlotState& state);

}  // namespace orvik
