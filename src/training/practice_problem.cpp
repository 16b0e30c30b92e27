/*
 * Holds the fixed facts of figures and problem kinds in two tables, which the small lookups search
 * by kind or key. The rest turns a problem into the forms the program works with, a plot state for
 * solving and an exercise for opening. Both take the own ship, range, rings and danger limits from
 * the same fields, so a setting added to one probably belongs in the other too. Neither carries
 * over the figures asked or their answers.
 */
#include "training/practice_problem.h"

#include <array>

#include "training/problem_code.h"

namespace orvik {

namespace {

struct FigureFacts {
    FigureKind Kind;
    FigureMeasure Measure;
    const char* Key;
    const char* Label;
    const char* Unit;
};

// The array size must equal the number of rows. A spare slot would hold null texts, which the
// functions below turn into strings or compare with a key.
constexpr std::array<FigureFacts, 17> Figures{{
    {FigureKind::Cpa, FigureMeasure::Distance, "cpa", "CPA", "M"},
    {FigureKind::Tcpa, FigureMeasure::Minutes, "tcpa", "TCPA", "min"},
    {FigureKind::RelativeCourse, FigureMeasure::Angle, "relativeCourse", "Relative course", "\u00B0"},
    {FigureKind::RelativeSpeed, FigureMeasure::Speed, "relativeSpeed", "Relative speed", "kn"},
    {FigureKind::TrueCourse, FigureMeasure::Angle, "trueCourse", "True course", "\u00B0"},
    {FigureKind::TrueSpeed, FigureMeasure::Speed, "trueSpeed", "True speed", "kn"},
    {FigureKind::Aspect, FigureMeasure::Angle, "aspect", "Aspect", "\u00B0"},
    {FigureKind::BowCrossingRange, FigureMeasure::Distance, "bcr", "BCR", "M"},
    {FigureKind::BowCrossingTime, FigureMeasure::Minutes, "bct", "BCT", "min"},
    {FigureKind::NewCourse, FigureMeasure::Angle, "newCourse", "New own course", "\u00B0"},
    {FigureKind::NewSpeed, FigureMeasure::Speed, "newSpeed", "New own speed", "kn"},
    {FigureKind::TrialCpa, FigureMeasure::Distance, "trialCpa", "CPA after the alteration", "M"},
    {FigureKind::TrialTcpa, FigureMeasure::Minutes, "trialTcpa", "TCPA after the alteration", "min"},
    {FigureKind::AlterationTime, FigureMeasure::TimeOfDay, "alterationTime", "Time of the alteration", ""},
    {FigureKind::AlteredCourse, FigureMeasure::Angle, "alteredCourse", "New true course", "\u00B0"},
    {FigureKind::AlteredSpeed, FigureMeasure::Speed, "alteredSpeed", "New true speed", "kn"},
    {FigureKind::DangerousTarget, FigureMeasure::Letter, "dangerousTarget", "Dangerous target", ""},
}};

// A kind without a row gets the first one and so reads as a CPA in miles. A new figure kind
// therefore needs its row here, or it is labelled and graded as a distance without any error.
const FigureFacts& FactsOf(FigureKind kind) {
    for (const FigureFacts& facts : Figures) {
        if (facts.Kind == kind) {
            return facts;
        }
    }
    return Figures[0];
}

}  // namespace

namespace {

using F = FigureKind;
// The number after each list of figures must match its length: unfilled slots are zero, which is
// itself the value of FigureKind::Cpa, so only the count tells them from a figure asked. Fields
// left off the end of a row keep their defaults. The avoiding action spells out its false only to
// reach the least range of 9.
constexpr std::array<ProblemKindFacts, LastProblemKind> Kinds{{
    {ProblemKind::Cpa, "CPA and TCPA", {F::Cpa, F::Tcpa, F::RelativeCourse, F::RelativeSpeed}, 4},
    {ProblemKind::TrueMotion, "True course and speed", {F::TrueCourse, F::TrueSpeed, F::Aspect}, 3},
    {ProblemKind::BowCrossing, "Bow crossing", {F::BowCrossingRange, F::BowCrossingTime}, 2},
    {ProblemKind::AvoidingAction,
     "Avoiding action",
     {F::NewCourse, F::NewSpeed},
     2,
     KindPart::Avoiding,
     false,
     9},
    {ProblemKind::TrialManoeuvre, "Trial manoeuvre", {F::TrialCpa, F::TrialTcpa}, 2, KindPart::Trial},
    {ProblemKind::TargetAlters,
     "Target alters",
     {F::AlterationTime, F::AlteredCourse, F::AlteredSpeed},
     3,
     KindPart::Alteration},
    {ProblemKind::WhichDangerous,
     "Which target is dangerous",
     {F::DangerousTarget, F::Cpa, F::Tcpa},
     3,
     KindPart::None,
     true},
}};

}  // namespace

const ProblemKindFacts& FactsOf(ProblemKind kind) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const ProblemKindFacts NoKind;  // no name, asks nothing, carries nothing
    for (const ProblemKindFacts& facts : Kinds) {
        if (facts.Kind == kind) {
            return facts;
        }
    }
    return NoKind;
}

std::string KindName(ProblemKind kind) {
    return FactsOf(kind).Name;
}

FigureMeasure MeasureOf(FigureKind kind) {
    return FactsOf(kind).Measure;
}

std::string FigureLabel(FigureKind kind) {
    return FactsOf(kind).Label;
}

std::string FigureUnit(FigureKind kind) {
    return FactsOf(kind).Unit;
}

std::string FigureKey(FigureKind kind) {
    return FactsOf(kind).Key;
}

// The match is exact, case included: "cpa" is found, "CPA" is not.
std::optional<FigureKind> FigureFromKey(std::string_view key) {
    for (const FigureFacts& facts : Figures) {
        if (key == facts.Key) {
            return facts.Kind;
        }
    }
    return std::nullopt;
}

std::string FigureQuestion(const AskedFigure& figure) {
    // The own ship's figures and the choice of target belong to no one target.
    if (figure.Kind == FigureKind::DangerousTarget || figure.Kind == FigureKind::NewCourse ||
        figure.Kind == FigureKind::NewSpeed) {
        return FigureLabel(figure.Kind);
    }
    return FigureLabel(figure.Kind) + " of " + figure.Letter;
}

// Listed range by range because no single divisor fits: 9 and 12 both take rings of 3 miles,
// giving three and four rings.
int RingsForRange(int rangeNm) {
    switch (rangeNm) {
        case 3:
            return 1;
        case 6:
            return 2;
        case 9:
            return 3;
        case 12:
            return 3;
        case 24:
            return 6;
        default:
            return rangeNm >= 48 ? 12 : 1;
    }
}

PlotState ProblemPlotState(const PracticeProblem& problem) {
    PlotState state;
    // Must come first, since it would overwrite what is set below; fields not named here keep
    // these start values.
    SetStartValues(state);
    state.RangeNM = problem.RangeNm;
    state.RingsNM = RingsForRange(problem.RangeNm);
    state.OwnCOG = problem.OwnCourseDeg;
    state.OwnSOG = problem.OwnSpeedKn;
    state.CpaLimitNm = problem.CpaLimitNm;
    state.TcpaLimitMin = problem.TcpaLimitMin;
    state.Solve = SolveMode::Observations;
    // The picture of a window 480 pixels high; only the drawing figures of a solution use it.
    state.RadiusPx = 167;
    state.CenterX = state.CenterY = 202;
    // With no targets in the problem, the targets from the start values stay in place.
    if (!problem.Targets.empty()) {
        state.Targets = problem.Targets;
    }
    state.CurrentIndex = 0;
    return state;
}

Exercise ExerciseOfProblem(const PracticeProblem& problem) {
    Exercise exercise;
    exercise.Title = ProblemCode(problem.Id);
    ExerciseSettings& s = exercise.Settings;
    s.OwnCourseDeg = problem.OwnCourseDeg;
    s.OwnSpeedKn = problem.OwnSpeedKn;
    s.RangeNm = problem.RangeNm;
    s.RingsNm = RingsForRange(problem.RangeNm);
    s.CpaLimitNm = problem.CpaLimitNm;
    s.TcpaLimitMin = problem.TcpaLimitMin;
    s.Solve = SolveMode::Observations;
    // Drops whatever targets a new exercise starts with, so that only those of the problem are
    // appended.
    exercise.Targets.clear();
    for (const Target& target : problem.Targets) {
        ExerciseTarget t;
        t.Letter = target.Letter;
        // Only the first PlotCount plots are observations, so the rest of Plots is left out.
        // PlotCount must not exceed the size of Plots.
        t.Observations.assign(target.Plots.begin(), target.Plots.begin() + target.PlotCount);
        exercise.Targets.push_back(t);
    }
    // An exercise built here has at least one target, which the call to front() below relies on.
    if (exercise.Targets.empty()) {
        exercise.Targets.push_back(ExerciseTarget{});
    }
    exercise.Current = exercise.Targets.front().Letter;
    return exercise;
}

}  // namespace orvik
