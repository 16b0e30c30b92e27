// Everything one solve of the plot gives: every target's solution record (kept in the state),
// and beside it each target's figures, danger state and manoeuvre verdict, the dangerous
// targets' letters and alarm texts, and the trial when the state asks for one. The plot
// document makes one per change; every view reads it and works nothing out itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/plot_figures.h"
#include "solution/target_manoeuvre.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

struct TargetSnapshot {
    char Letter = 'A';
    // SinceLast as at the solve; a view that shows the age as the clock runs takes it anew
    // from the last observation's time (SinceLastFigure), which is no solving.
    PlotFigures Figures;
    ManoeuvreCheck Manoeuvre;
    std::optional<double> FitRmsNm;  // TrackFitRmsNm of the target
    // "DANGER Target B: CPA 0.9 M in 23.5 min" for a dangerous target; empty otherwise.
    std::string AlarmText;
};

struct PlotSnapshot {
    std::vector<TargetSnapshot> Targets;  // in the order of the state's targets
    std::vector<char> DangerousLetters;   // in the same order
    // The trial the state asks for, under its limits; none when it asks for none or while
    // the solution is hidden.
    std::optional<TrialResult> Trial;
};

// What follows from targets already solved, aged to nowTimeOfDay: no target is solved again.
PlotSnapshot SnapshotOf(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale);

// The one solve of a change: every target (SolveAllTargets), then its snapshot.
PlotSnapshot SolvePlot(PlotState& state, double nowTimeOfDay, const LocaleFacts& locale);

}  // namespace orvik
