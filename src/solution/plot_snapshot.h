// Everything one solve of the plot gives: every target's solution record, and beside it each
// target's figures, danger state and manoeuvre verdict, the dangerous
// targets' letters and alarm texts, and the trial when the state asks for one. The plot
// document makes one per change; every view reads it and works nothing out itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/plot_figures.h"
#include "solution/target_manoeuvre.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

// What a target's manoeuvre check and track fit are worked from: its observations and the own
// ship's motion over the ground. While these stay, the check stands as it was.
struct ManoeuvreInputs {
    std::array<TPlot, MaxPlots> Plots{};
    int PlotCount = 0;
    int FitFrom = 0;
    double OwnCourseDeg = 0.0;
    double OwnSpeedKn = 0.0;
    std::vector<OwnLeg> OwnTrack;
    friend bool operator==(const ManoeuvreInputs&, const ManoeuvreInputs&) = default;
};

struct TargetSnapshot {
    char Letter = 'A';
    ManoeuvreInputs Inputs;
    // SinceLast as at the solve; a view that shows the age as the clock runs takes it anew
    // from the last observation's time (SinceLastFigure), which is no solving.
    PlotFigures Figures;
    ManoeuvreCheck Manoeuvre;
    std::optional<double> FitRmsNm;  // TrackFitRmsNm of the target
};

struct PlotSnapshot {
    Solutions Records;                    // the targets' solution records, in the state's order
    std::vector<TargetSnapshot> Targets;  // in the order of the state's targets
    // The trial the state asks for, under its limits; none when it asks for none or while
    // the solution is hidden.
    std::optional<TrialResult> Trial;
};

// The letters of the dangerous targets, in the order of the targets; a dangerous target's
// alarm text is its figures' DangerText.
std::vector<char> DangerousIn(const PlotSnapshot& snapshot);

// What follows from targets already solved into records, aged to nowTimeOfDay: no target is
// solved again.
PlotSnapshot SnapshotOf(const PlotState& state, Solutions records, double nowTimeOfDay,
                        const LocaleFacts& locale, const PlotSnapshot* previous = nullptr);

// The one solve of a change: every target (SolveAllTargets), then its snapshot. Each target's
// run starts from the record `previous` holds for its letter. A target whose observations and
// own ship are as in `previous` keeps the manoeuvre check worked out there: the checks are the
// dearest part, and a change touches one target at most.
PlotSnapshot SolvePlot(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale,
                       const PlotSnapshot* previous = nullptr);

}  // namespace orvik
