#include "solution/plot_snapshot.h"

#include "solution/danger.h"
#include "solution/relative_motion.h"
#include "solution/trial_table.h"

namespace orvik {

PlotSnapshot SnapshotOf(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale) {
    PlotSnapshot snapshot;
    snapshot.Targets.reserve(state.Targets.size());
    for (const Target& target : state.Targets) {
        TargetSnapshot t;
        t.Letter = target.Letter;
        t.Figures = FiguresOf(state, target, nowTimeOfDay, locale);
        t.Manoeuvre = CheckTargetManoeuvre(state, target);
        t.FitRmsNm = TrackFitRmsNm(state, target);
        t.AlarmText = AlarmText(state, target, locale).value_or(std::string());
        if (IsDangerous(t.Figures.Danger)) {
            snapshot.DangerousLetters.push_back(target.Letter);
        }
        snapshot.Targets.push_back(std::move(t));
    }
    if (!state.SolutionHidden) {
        snapshot.Trial = TrialOfState(state);
    }
    return snapshot;
}

PlotSnapshot SolvePlot(PlotState& state, double nowTimeOfDay, const LocaleFacts& locale) {
    SolveAllTargets(state, locale);
    return SnapshotOf(state, nowTimeOfDay, locale);
}

}  // namespace orvik
