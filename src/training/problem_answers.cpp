/*
 * Turns a practice problem into solved figures and then into the list of answers asked for.
 * SolveProblem builds the plot state, solves its targets, and runs the avoiding action, trial or
 * alteration where the problem calls for one. AskedFiguresOf takes that result and looks up each
 * figure of the problem's kind through ExactOf. Records and Figures run parallel to State.Targets,
 * and the kinds with a single target read index 0 throughout.
 */
#include "training/problem_answers.h"

#include <limits>
#include <span>

#include "platform/locale_facts.h"
#include "solution/danger.h"
#include "solution/relative_motion.h"

namespace orvik {

namespace {

// NaN marks a figure without an answer; it fails std::isfinite, which is how FairnessFault finds
// it.
constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();

AskedFigure Asked(FigureKind kind, char letter, std::optional<double> exact) {
    AskedFigure figure;
    figure.Kind = kind;
    figure.Letter = letter;
    figure.Exact = exact.value_or(NoFigure);
    return figure;
}

}  // namespace

ProblemSolution SolveProblem(const PracticeProblem& problem) {
    ProblemSolution solution;
    const LocaleFacts locale;
    solution.State = ProblemPlotState(problem);
    // Records come first, as the figures, the avoiding action and the trial below are all worked
    // out from them.
    solution.Records = SolveAllTargets(solution.State, locale);
    for (std::size_t i = 0; i < solution.State.Targets.size(); ++i) {
        const Target& target = solution.State.Targets[i];
        // PlotCount says how many entries of Plots are in use: with 4 plots this reads Plots[3]. A
        // target without plots takes 0.0, because 0 - 1 in std::size_t would wrap to a huge index.
        const double lastTime =
            target.PlotCount > 0 ? target.Plots[static_cast<std::size_t>(target.PlotCount) - 1].Time : 0.0;
        solution.Figures.push_back(FiguresOf(solution.State, target, solution.Records[i], lastTime, locale));
    }
    const DangerLimits limits = LimitsOf(solution.State);
    // The action starts when the target reaches the task's range, not after a delay. Without a
    // task solution.Avoiding stays empty, and ExactOf then gives neither a new course nor a new
    // speed.
    if (problem.Avoiding) {
        ManoeuvreStart start;
        start.Trigger = ManoeuvreTrigger::TargetRange;
        start.RangeNm = problem.Avoiding->ActionRangeNm;
        solution.Avoiding = FindAvoidingAction(solution.State, solution.Records, 0, start,
                                               problem.Avoiding->RequiredCpaNm, limits);
    }
    if (problem.Trial) {
        solution.Trial = RunTrialManoeuvre(solution.State, solution.Records, problem.Trial->Start,
                                           problem.Trial->Alteration, limits);
    }
    // Here the kind decides, not an optional in the problem, so the test for an empty list has to
    // guard Targets[0].
    if (FactsOf(problem.Id.Kind).Part == KindPart::Alteration && !solution.State.Targets.empty()) {
        solution.Alteration =
            SolveAlteration(solution.State, solution.State.Targets[0], problem.PlotsBeforeAlteration, locale);
    }
    return solution;
}

namespace {

// The exact answer of a figure of one target from the solution: none where it gives none.
std::optional<double> ExactOf(FigureKind kind, const PlotFigures& f, const ProblemSolution& solution) {
    const bool crosses = f.Bow.Kind == BowCrossingKind::Crosses;
    // The tests run left to right, so Targets[0] is looked at only once the trial exists, has not
    // failed and holds a target.
    const bool trialSolved = solution.Trial && solution.Trial->Failure == TrialFailure::None &&
                             !solution.Trial->Targets.empty() && solution.Trial->Targets[0].Solved();
    const bool altered = solution.Alteration && solution.Alteration->Found;
    // The value is worked out before the call, even when given is false. Callers that reach
    // through an optional therefore guard it with their own ?:, whose 0.0 is then dropped.
    const auto when = [](bool given, double value) {
        return given ? std::optional<double>(value) : std::nullopt;
    };
    switch (kind) {
        case FigureKind::Cpa:
            return f.Cpa.Value;
        case FigureKind::Tcpa:
            return f.Tcpa.Value;
        case FigureKind::RelativeCourse:
            return f.RelCourse.Value;
        case FigureKind::RelativeSpeed:
            return f.RelSpeed.Value;
        case FigureKind::TrueCourse:
            return f.TrueCourse.Value;
        case FigureKind::TrueSpeed:
            return f.TrueSpeed.Value;
        case FigureKind::Aspect:
            return when(f.TargetAspect.Kind != AspectKind::NoAspect, f.TargetAspect.RelBearingDeg);
        case FigureKind::BowCrossingRange:
            return when(crosses, f.Bow.RangeAheadNm);
        case FigureKind::BowCrossingTime:
            // Hours become minutes here: 0.25 h after the last observation is answered as 15.
            return when(crosses, f.Bow.HoursAfterLast * 60.0);
        case FigureKind::NewCourse:
            return when(solution.Avoiding && solution.Avoiding->Starboard.Found(),
                        solution.Avoiding ? solution.Avoiding->Starboard.CourseDeg : 0.0);
        case FigureKind::NewSpeed:
            return when(solution.Avoiding && solution.Avoiding->Slower.Found(),
                        solution.Avoiding ? solution.Avoiding->Slower.SpeedKn : 0.0);
        case FigureKind::TrialCpa:
            return when(trialSolved, trialSolved ? solution.Trial->Targets[0].CpaNm : 0.0);
        case FigureKind::TrialTcpa:
            return when(trialSolved, trialSolved ? solution.Trial->Targets[0].TcpaMin : 0.0);
        case FigureKind::AlterationTime:
            return when(altered, altered ? solution.Alteration->TimeOfDay : 0.0);
        case FigureKind::AlteredCourse:
            return when(altered, altered ? solution.Alteration->After.TrueCourse : 0.0);
        case FigureKind::AlteredSpeed:
            return when(altered, altered ? solution.Alteration->After.TrueSpeed : 0.0);
        // This answer is a letter, not a number, and WhichDangerous supplies it.
        case FigureKind::DangerousTarget:
            break;
    }
    return std::nullopt;
}

// The dangerous target among all: its letter, '?' for more than one (no one answer, which
// FairnessFault refuses), none for none.
AskedFigure WhichDangerous(const ProblemSolution& solution) {
    AskedFigure which;
    which.Kind = FigureKind::DangerousTarget;
    which.Letter = 0;
    // A finite 0.0 lets this figure through FairnessFault's test for NaN; the real answer is in
    // ExactLetter.
    which.Exact = 0.0;
    for (const PlotFigures& f : solution.Figures) {
        if (IsDangerous(f.Danger)) {
            // With B alone dangerous this gives 'B'; if D is dangerous too it turns to '?', and a
            // third leaves it so.
            which.ExactLetter = which.ExactLetter == 0 ? f.Letter : '?';
        }
    }
    return which;
}

// Whether the problem asks this figure of its kind's: an avoiding action asks the new course
// or the new speed, as its way gives.
bool Asks(const PracticeProblem& problem, FigureKind kind) {
    const bool byCourse = !problem.Avoiding || problem.Avoiding->Way == AvoidingWay::CourseToStarboard;
    if (kind == FigureKind::NewCourse) {
        return byCourse;
    }
    if (kind == FigureKind::NewSpeed) {
        return !byCourse;
    }
    return true;
}

}  // namespace

std::vector<AskedFigure> AskedFiguresOf(const PracticeProblem& problem, const ProblemSolution& solution) {
    std::vector<AskedFigure> asked;
    if (solution.Figures.empty()) {
        return asked;
    }
    const ProblemKindFacts& facts = FactsOf(problem.Id.Kind);
    // Only the first AskedCount entries of the table are in use, so the rest are cut off.
    const auto kinds = std::span(facts.Asked).first(static_cast<std::size_t>(facts.AskedCount));
    if (facts.SeveralTargets) {
        // The dangerous one first, then the figures of every target in turn.
        asked.push_back(WhichDangerous(solution));
        for (const PlotFigures& f : solution.Figures) {
            // The first kind is the dangerous target, already answered above, so it is skipped.
            // Three targets with two further kinds each give 1 + 3 * 2 = 7 figures.
            for (const FigureKind kind : kinds.subspan(1)) {
                asked.push_back(Asked(kind, f.Letter, ExactOf(kind, f, solution)));
            }
        }
        return asked;
    }
    const PlotFigures& a = solution.Figures[0];
    for (const FigureKind kind : kinds) {
        if (Asks(problem, kind)) {
            asked.push_back(Asked(kind, a.Letter, ExactOf(kind, a, solution)));
        }
    }
    return asked;
}

}  // namespace orvik
