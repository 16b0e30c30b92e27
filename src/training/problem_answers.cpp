#include "training/problem_answers.h"

#include <limits>

#include "platform/locale_facts.h"
#include "solution/danger.h"
#include "solution/relative_motion.h"

namespace orvik {

namespace {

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
    solution.Records = SolveAllTargets(solution.State, locale);
    for (std::size_t i = 0; i < solution.State.Targets.size(); ++i) {
        const Target& target = solution.State.Targets[i];
        const double lastTime =
            target.PlotCount > 0 ? target.Plots[static_cast<std::size_t>(target.PlotCount) - 1].Time : 0.0;
        solution.Figures.push_back(FiguresOf(solution.State, target, solution.Records[i], lastTime, locale));
    }
    const DangerLimits limits = LimitsOf(solution.State);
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
    if (problem.Id.Kind == ProblemKind::TargetAlters && !solution.State.Targets.empty()) {
        solution.Alteration =
            SolveAlteration(solution.State, solution.State.Targets[0], problem.PlotsBeforeAlteration, locale);
    }
    return solution;
}

std::vector<AskedFigure> AskedFiguresOf(const PracticeProblem& problem, const ProblemSolution& solution) {
    std::vector<AskedFigure> asked;
    if (solution.Figures.empty()) {
        return asked;
    }
    const PlotFigures& a = solution.Figures[0];
    const char letter = a.Letter;
    switch (problem.Id.Kind) {
        case ProblemKind::Cpa:
            asked.push_back(Asked(FigureKind::Cpa, letter, a.Cpa.Value));
            asked.push_back(Asked(FigureKind::Tcpa, letter, a.Tcpa.Value));
            asked.push_back(Asked(FigureKind::RelativeCourse, letter, a.RelCourse.Value));
            asked.push_back(Asked(FigureKind::RelativeSpeed, letter, a.RelSpeed.Value));
            break;
        case ProblemKind::TrueMotion: {
            asked.push_back(Asked(FigureKind::TrueCourse, letter, a.TrueCourse.Value));
            asked.push_back(Asked(FigureKind::TrueSpeed, letter, a.TrueSpeed.Value));
            const bool hasAspect = a.TargetAspect.Kind != AspectKind::NoAspect;
            asked.push_back(
                Asked(FigureKind::Aspect, letter,
                      hasAspect ? std::optional<double>(a.TargetAspect.RelBearingDeg) : std::nullopt));
            break;
        }
        case ProblemKind::BowCrossing: {
            const bool crosses = a.Bow.Kind == BowCrossingKind::Crosses;
            asked.push_back(Asked(FigureKind::BowCrossingRange, letter,
                                  crosses ? std::optional<double>(a.Bow.RangeAheadNm) : std::nullopt));
            asked.push_back(
                Asked(FigureKind::BowCrossingTime, letter,
                      crosses ? std::optional<double>(a.Bow.HoursAfterLast * 60.0) : std::nullopt));
            break;
        }
        case ProblemKind::AvoidingAction: {
            std::optional<double> answer;
            if (solution.Avoiding && problem.Avoiding) {
                if (problem.Avoiding->Way == AvoidingWay::CourseToStarboard &&
                    solution.Avoiding->Starboard.Found()) {
                    answer = solution.Avoiding->Starboard.CourseDeg;
                }
                if (problem.Avoiding->Way == AvoidingWay::ReduceSpeed && solution.Avoiding->Slower.Found()) {
                    answer = solution.Avoiding->Slower.SpeedKn;
                }
            }
            const bool course = !problem.Avoiding || problem.Avoiding->Way == AvoidingWay::CourseToStarboard;
            asked.push_back(Asked(course ? FigureKind::NewCourse : FigureKind::NewSpeed, letter, answer));
            break;
        }
        case ProblemKind::TrialManoeuvre: {
            const bool solved = solution.Trial && solution.Trial->Failure == TrialFailure::None &&
                                !solution.Trial->Targets.empty() && solution.Trial->Targets[0].Solved();
            asked.push_back(
                Asked(FigureKind::TrialCpa, letter,
                      solved ? std::optional<double>(solution.Trial->Targets[0].CpaNm) : std::nullopt));
            asked.push_back(
                Asked(FigureKind::TrialTcpa, letter,
                      solved ? std::optional<double>(solution.Trial->Targets[0].TcpaMin) : std::nullopt));
            break;
        }
        case ProblemKind::TargetAlters: {
            const bool found = solution.Alteration && solution.Alteration->Found;
            asked.push_back(
                Asked(FigureKind::AlterationTime, letter,
                      found ? std::optional<double>(solution.Alteration->TimeOfDay) : std::nullopt));
            asked.push_back(
                Asked(FigureKind::AlteredCourse, letter,
                      found ? std::optional<double>(solution.Alteration->After.TrueCourse) : std::nullopt));
            asked.push_back(
                Asked(FigureKind::AlteredSpeed, letter,
                      found ? std::optional<double>(solution.Alteration->After.TrueSpeed) : std::nullopt));
            break;
        }
        case ProblemKind::WhichDangerous: {
            AskedFigure which;
            which.Kind = FigureKind::DangerousTarget;
            which.Letter = 0;
            which.Exact = 0.0;
            for (std::size_t i = 0; i < solution.Figures.size(); ++i) {
                if (IsDangerous(solution.Figures[i].Danger)) {
                    // More than one dangerous target has no one answer: FairnessFault refuses it.
                    which.ExactLetter = which.ExactLetter == 0 ? solution.Figures[i].Letter : '?';
                }
            }
            asked.push_back(which);
            for (const PlotFigures& f : solution.Figures) {
                asked.push_back(Asked(FigureKind::Cpa, f.Letter, f.Cpa.Value));
                asked.push_back(Asked(FigureKind::Tcpa, f.Letter, f.Tcpa.Value));
            }
            break;
        }
    }
    return asked;
}

}  // namespace orvik
