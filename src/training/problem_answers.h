// The exact answers of a problem: its observations solved by the program's own solution
// from the observations in nautical miles (SolveMode::Observations), the same figures the
// program shows when the navigator types them in. So the answers are those of the
// observations as given, plotting error and all, not of the motion they were drawn from.
#pragma once

#include <optional>
#include <vector>

#include "model/plot_state.h"
#include "solution/avoiding_action.h"
#include "solution/plot_figures.h"
#include "solution/trial_manoeuvre.h"
#include "training/practice_problem.h"
#include "training/target_alteration.h"

namespace orvik {

// Everything the program makes of a problem's observations.
struct ProblemSolution {
    PlotState State;                               // ProblemPlotState
    Solutions Records;                             // every target of State solved
    std::vector<PlotFigures> Figures;              // one for each target, at its last observation
    std::optional<AvoidingAction> Avoiding;        // AvoidingAction problems
    std::optional<TrialResult> Trial;              // TrialManoeuvre problems
    std::optional<AlterationSolution> Alteration;  // TargetAlters problems: target A
};

ProblemSolution SolveProblem(const PracticeProblem& problem);

// The figures a problem of its kind asks, with their exact answers from the solution:
//   Cpa: CPA, TCPA, relative course and speed of A
//   TrueMotion: true course and speed of A, and its aspect
//   BowCrossing: BCR and BCT of A
//   AvoidingAction: the new course (or speed) of the own ship
//   TrialManoeuvre: CPA and TCPA of A after the alteration
//   TargetAlters: the time of the alteration, and A's true course and speed after it
//   WhichDangerous: the dangerous target, then CPA and TCPA of every target
// A figure the solution does not give (a problem FairnessFault refuses) has the exact
// answer NaN.
std::vector<AskedFigure> AskedFiguresOf(const PracticeProblem& problem, const ProblemSolution& solution);

}  // namespace orvik
