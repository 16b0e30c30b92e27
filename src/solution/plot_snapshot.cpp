/*
 * Solves the plot and gathers the results for each target into one value. SolvePlot seeds the runs
 * with earlier records, has SolveAllTargets replace them, then hands them to SnapshotOf, which
 * derives figures and trial without solving again. The previous snapshot serves twice, for
 * starting records and for reusable manoeuvre checks, and both are matched by target letter, not
 * by position.
 */
#include "solution/plot_snapshot.h"

#include "solution/danger.h"
#include "solution/relative_motion.h"
#include "solution/trial_table.h"

namespace orvik {

namespace {

ManoeuvreInputs InputsOf(const PlotState& state, const Target& target) {
    return {target.Plots, target.PlotCount, target.FitFrom, state.OwnCOG, state.OwnSOG, state.OwnTrack};
}

// The check of the previous snapshot's target of the same letter, when worked from the same.
const TargetSnapshot* Unchanged(const PlotSnapshot* previous, char letter, const ManoeuvreInputs& inputs) {
    if (previous == nullptr) {
        return nullptr;
    }
    for (const TargetSnapshot& t : previous->Targets) {
        if (t.Letter == letter) {
            // The first target with the letter decides: differing inputs end the search with null,
            // and the caller then checks afresh.
            return t.Inputs == inputs ? &t : nullptr;
        }
    }
    return nullptr;
}

// The records the targets' runs start from: each the one `previous` holds for its letter.
Solutions PreviousRecords(const PlotState& state, const PlotSnapshot* previous) {
    Solutions records(state.Targets.size());
    if (previous == nullptr) {
        return records;
    }
    // Matching letters keeps a record with its target when places shift: once A is removed from A
    // and B, target B at 0 takes old record 1. A new letter keeps its empty record.
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        for (std::size_t j = 0; j < previous->Targets.size() && j < previous->Records.size(); ++j) {
            if (previous->Targets[j].Letter == state.Targets[i].Letter) {
                records[i] = previous->Records[j];
            }
        }
    }
    return records;
}

}  // namespace

PlotSnapshot SnapshotOf(const PlotState& state, Solutions records, double nowTimeOfDay,
                        const LocaleFacts& locale, const PlotSnapshot* previous) {
    PlotSnapshot snapshot;
    snapshot.Records = std::move(records);
    // Gives one record per target, so Records[i] below stays in range; missing ones become
    // never-run records.
    snapshot.Records.resize(state.Targets.size());
    snapshot.Targets.reserve(state.Targets.size());
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        const Target& target = state.Targets[i];
        TargetSnapshot t;
        t.Letter = target.Letter;
        // Taken anew even when the inputs are unchanged, since the figures also depend on the
        // clock time.
        t.Figures = FiguresOf(state, target, snapshot.Records[i], nowTimeOfDay, locale);
        t.Inputs = InputsOf(state, target);
        if (const TargetSnapshot* same = Unchanged(previous, target.Letter, t.Inputs)) {
            t.Manoeuvre = same->Manoeuvre;
            t.FitRmsNm = same->FitRmsNm;
        } else {
            t.Manoeuvre = CheckTargetManoeuvre(state, target);
            t.FitRmsNm = TrackFitRmsNm(state, target);
        }
        snapshot.Targets.push_back(std::move(t));
    }
    // Records and figures are filled even while the solution is hidden; the trial alone is left
    // out.
    if (!state.SolutionHidden) {
        snapshot.Trial = TrialOfState(state, snapshot.Records);
    }
    return snapshot;
}

std::vector<char> DangerousIn(const PlotSnapshot& snapshot) {
    std::vector<char> letters;
    for (const TargetSnapshot& t : snapshot.Targets) {
        if (IsDangerous(t.Figures.Danger)) {
            letters.push_back(t.Letter);
        }
    }
    return letters;
}

PlotSnapshot SolvePlot(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale,
                       const PlotSnapshot* previous) {
    Solutions records = PreviousRecords(state, previous);
    SolveAllTargets(state, locale, records);
    return SnapshotOf(state, std::move(records), nowTimeOfDay, locale, previous);
}

}  // namespace orvik
