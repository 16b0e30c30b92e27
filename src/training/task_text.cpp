/*
 * Puts a practice problem into words for the navigator: a heading, the own ship, one line of
 * observations per target, the given facts and the questions. The small formatters fix the
 * decimals and units, and the locale passes through them to every number and time. The given facts
 * depend on the problem: optional parts add a sentence when present, and the kind's facts decide
 * the others. Answers are not written out; a question carries only its wording and the unit or
 * form of the reply.
 */
#include "training/task_text.h"

#include <cmath>

#include "platform/number_text.h"
#include "platform/time_text.h"
#include "training/difficulty.h"
#include "training/problem_code.h"

namespace orvik {

namespace {

std::string Degrees(double deg, const LocaleFacts& locale) {
    return FormatFloat("000.0", deg, locale) + "\u00B0";
}

std::string Knots(double kn, const LocaleFacts& locale) {
    return FormatFloat("0.0", kn, locale) + " kn";
}

std::string Miles(double nm, const LocaleFacts& locale) {
    return FormatFloat("0.0", nm, locale) + " M";
}

// Times, aspect and the target's letter need more than a bare unit, such as the moment minutes are
// counted from, so those kinds have their own wording; the rest fall through to the unit.
std::string Question(const AskedFigure& figure) {
    const std::string unit = FigureUnit(figure.Kind);
    std::string question = FigureQuestion(figure);
    switch (figure.Kind) {
        case FigureKind::Tcpa:
        case FigureKind::BowCrossingTime:
            return question + " (min from the last observation)";
        case FigureKind::TrialTcpa:
            return question + " (min from the alteration)";
        case FigureKind::Aspect:
            return question + " (Red or Green, \u00B0)";
        case FigureKind::AlterationTime:
            return question + " (time of day)";
        case FigureKind::DangerousTarget:
            return question + " (its letter)";
        default:
            return question + " (" + unit + ")";
    }
}

}  // namespace

TaskText TaskTextOf(const PracticeProblem& problem, const LocaleFacts& locale) {
    TaskText task;
    task.Heading = ProblemCode(problem.Id) + " " + KindName(problem.Id.Kind) + " (" +
                   DifficultyOf(problem.Id.Level).Name + ")";
    task.OwnShip = "Own ship " + Degrees(problem.OwnCourseDeg, locale) + " at " +
                   Knots(problem.OwnSpeedKn, locale) + "; range " + std::to_string(problem.RangeNm) + " M";
    for (const Target& target : problem.Targets) {
        // A target without plots still gets a line, holding just its letter and colon.
        std::string line = std::string(1, target.Letter) + ":";
        for (int i = 0; i < target.PlotCount; ++i) {
            const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
            line += (i == 0 ? " " : ", ") + ClockMinutesText(plot.Time, locale) + " " +
                    Degrees(plot.Azimuth, locale) + " " + FormatFloat("0.00", plot.Distance, locale) + " M";
        }
        task.Targets.push_back(line);
    }
    if (problem.Avoiding) {
        const AvoidingTask& a = *problem.Avoiding;
        task.Given.push_back("Required CPA " + Miles(a.RequiredCpaNm, locale) + "; act when A closes to " +
                             Miles(a.ActionRangeNm, locale) +
                             (a.Way == AvoidingWay::CourseToStarboard
                                  ? ", altering course to starboard"
                                  : ", reducing speed on the present course"));
    }
    // The delay counts from the first target's last plot, so without a plot there is no time to
    // state and the sentence is left out.
    if (problem.Trial && !problem.Targets.empty() && problem.Targets[0].PlotCount > 0) {
        const Target& a = problem.Targets[0];
        const double last = a.Plots[static_cast<std::size_t>(a.PlotCount) - 1].Time;
        // Times are fractions of a day, hence the division by 1440 minutes. The sum can pass
        // midnight: 23:58 plus 6 min gives about 1.0028, and taking off the floor leaves 0.0028,
        // which is 00:04.
        const double at = last + problem.Trial->Start.DelayMin / (24.0 * 60.0);
        task.Given.push_back("At " + ClockMinutesText(at - std::floor(at), locale) + ", " +
                             FormatFloat("0", problem.Trial->Start.DelayMin, locale) +
                             " min after the last observation, own ship comes to " +
                             Degrees(problem.Trial->Alteration.CourseDeg, locale) + " at " +
                             Knots(problem.Trial->Alteration.SpeedKn, locale));
    }
    if (FactsOf(problem.Id.Kind).Part == KindPart::Alteration && !problem.Targets.empty()) {
        const Target& a = problem.Targets[0];
        const int split = problem.PlotsBeforeAlteration;
        // The split counts the plots before the alteration, so a split of 3 names the plots at
        // indices 2 and 3. The bounds keep both inside the target's plots.
        if (split >= 1 && split < a.PlotCount) {
            task.Given.push_back("A altered course or speed between " +
                                 ClockMinutesText(a.Plots[static_cast<std::size_t>(split) - 1].Time, locale) +
                                 " and " +
                                 ClockMinutesText(a.Plots[static_cast<std::size_t>(split)].Time, locale));
        }
    }
    if (FactsOf(problem.Id.Kind).SeveralTargets) {
        task.Given.push_back("A target is dangerous when it closes to " + Miles(problem.CpaLimitNm, locale) +
                             " or less within " + FormatFloat("0", problem.TcpaLimitMin, locale) + " min");
    }
    for (const AskedFigure& figure : problem.Asked) {
        task.Questions.push_back(Question(figure));
    }
    return task;
}

}  // namespace orvik
