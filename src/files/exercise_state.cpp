/*
 * Converts between the live plot state and the exercise that gets saved, in both directions.
 * Saving copies the settings across and reduces each target to its letter, held observations and
 * first fitted plot. Loading checks the exercise first, rebuilds the targets in a local list, and
 * only then writes to the state. The current target travels as a letter in the exercise but as an
 * index in the state, so each direction translates it.
 */
#include "files/exercise_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/own_track.h"

namespace orvik {

Exercise ExerciseFromState(const PlotState& state) {
    Exercise exercise;
    ExerciseSettings& s = exercise.Settings;
    s.OwnCourseDeg = state.OwnCOG;
    s.OwnSpeedKn = state.OwnSOG;
    s.RangeNm = state.RangeNM;
    s.RingsNm = state.RingsNM;
    s.RingsShown = state.RingsShown;
    s.VectorMin = state.VectorMin;
    s.Vectors = state.Vectors;
    s.CpaLimitNm = state.CpaLimitNm;
    s.TcpaLimitMin = state.TcpaLimitMin;
    s.Solve = state.Solve;
    // A plot held on one leg is stored without a track, which lets its file stay version 1.
    if (!HeldOneLeg(state)) {
        s.OwnTrack = OwnLegs(state);
    }
    s.GyroErrorDeg = state.GyroErrorDeg;
    s.EblDeg = state.EblDeg;
    s.VrmNm = state.VrmNm;

    exercise.Targets.clear();
    for (const Target& target : state.Targets) {
        ExerciseTarget saved;
        saved.Letter = target.Letter;
        // A count below 0 would reverse the copied range, so it becomes 0; one above MaxPlots is
        // cut to it.
        const int count = std::clamp(target.PlotCount, 0, MaxPlots);
        saved.Observations.assign(target.Plots.begin(), target.Plots.begin() + count);
        saved.FitFrom = FirstFittedPlot(target);
        exercise.Targets.push_back(std::move(saved));
    }
    if (state.CurrentIndex >= 0 && static_cast<std::size_t>(state.CurrentIndex) < state.Targets.size()) {
        exercise.Current = state.Current().Letter;
    } else if (!state.Targets.empty()) {
        // An index outside the list falls back to the first target; with no targets, Current keeps
        // its initial value.
        exercise.Current = state.Targets.front().Letter;
    }
    return exercise;
}

bool ApplyExercise(const Exercise& exercise, PlotState& state) {
    if (!ExerciseFault(exercise).empty()) {
        return false;
    }
    std::vector<Target> targets;
    for (const ExerciseTarget& saved : exercise.Targets) {
        Target target;
        target.Letter = saved.Letter;
        // In time order, whatever order the file gives them in.
        target.PlotCount = 0;
        for (const TPlot& plot : saved.Observations) {
            PlacePlot(target, plot);
        }
        // The first fitted observation is named by its place in the file; the table holds it
        // in its place in time.
        const auto fitFrom = static_cast<std::size_t>(saved.FitFrom);
        // Also catches a target without observations (0 >= 0), where indexing below would read
        // past the end.
        if (fitFrom >= saved.Observations.size()) {
            target.FitFrom = saved.FitFrom;
        } else {
            const TPlot& first = saved.Observations[fitFrom];
            // Observations at 12:06, 12:00, 12:03 with FitFrom 0 name 12:06, which sits at index 2
            // once in time order, so FitFrom becomes 2.
            const auto at = std::find(target.Plots.begin(), target.Plots.begin() + target.PlotCount, first);
            target.FitFrom = static_cast<int>(at - target.Plots.begin());
        }
        targets.push_back(target);
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.Letter < b.Letter; });
    // Searched after the sort, since sorting moves targets to other positions.
    const auto current = std::find_if(targets.begin(), targets.end(),
                                      [&](const Target& t) { return t.Letter == exercise.Current; });

    const ExerciseSettings& s = exercise.Settings;
    state.OwnCOG = s.OwnCourseDeg;
    state.OwnSOG = s.OwnSpeedKn;
    state.OwnTrack = s.OwnTrack;
    state.GyroErrorDeg = s.GyroErrorDeg;
    state.EblDeg = s.EblDeg;
    state.VrmNm = s.VrmNm;
    state.RangeNM = s.RangeNm;
    state.RingsNM = s.RingsNm;
    state.RingsShown = s.RingsShown;
    state.VectorMin = s.VectorMin;
    state.Vectors = s.Vectors;
    state.CpaLimitNm = s.CpaLimitNm;
    state.TcpaLimitMin = s.TcpaLimitMin;
    state.Solve = s.Solve;
    // Must precede the move below, which takes the elements out of the local list; an empty list
    // gives 0.
    state.CurrentIndex = static_cast<int>(current - targets.begin());
    state.Targets = std::move(targets);
    return true;
}

}  // namespace orvik
