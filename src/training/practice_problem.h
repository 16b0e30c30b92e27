// A plotting problem of the trainer: the own ship, the display range, the targets with their
// observations as a navigator would have them off the radar, what else the task gives (a
// required CPA, an alteration to try, the danger limits), and the figures asked with their
// exact answers. A problem is named by its kind, level and number (problem_code.h); that
// name draws it again, observations and answers alike (problem_generator.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercise.h"
#include "model/plot_state.h"
#include "model/trial_request.h"

namespace orvik {

// What a problem asks; the numbers are those of the problem code.
enum class ProblemKind {
    Cpa = 1,             // CPA, TCPA, relative course and speed
    TrueMotion = 2,      // the target's true course and speed, and its aspect
    BowCrossing = 3,     // where and when the target crosses ahead: BCR and BCT
    AvoidingAction = 4,  // the own course, or speed, that gives a required CPA
    TrialManoeuvre = 5,  // the new CPA and TCPA after a given alteration of the own ship
    TargetAlters = 6,    // a target alters between observations: when, and its new motion
    WhichDangerous = 7,  // two to four targets: which one is dangerous
};
inline constexpr int FirstProblemKind = 1;
inline constexpr int LastProblemKind = 7;

// The levels of difficulty, 1 (basic) to 4 (with plotting error); see difficulty.h.
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 4;

// Problem numbers run from 0 to this: eight digits at most, short enough to call out.
inline constexpr std::uint32_t MaxProblemNumber = 99'999'999;

struct ProblemId {
    ProblemKind Kind = ProblemKind::Cpa;
    int Level = FirstLevel;
    std::uint32_t Number = 0;
    friend bool operator==(const ProblemId&, const ProblemId&) = default;
};

// "CPA and TCPA", "True course and speed", ...
std::string KindName(ProblemKind kind);

// The part of a problem that only one kind carries.
enum class KindPart { None, Avoiding, Trial, Alteration };

// One figure a problem can ask.
enum class FigureKind {
    Cpa,               // nautical miles
    Tcpa,              // minutes from the last observation
    RelativeCourse,    // degrees
    RelativeSpeed,     // knots
    TrueCourse,        // degrees
    TrueSpeed,         // knots
    Aspect,            // the own ship's bearing seen from the target, degrees clockwise from the
                       // target's heading: Green 40 is 40, Red 40 is 320
    BowCrossingRange,  // nautical miles ahead of the own ship where the target crosses her course
    BowCrossingTime,   // minutes from the last observation to that crossing
    NewCourse,         // avoiding action: the own course to starboard, degrees
    NewSpeed,          // avoiding action: the own speed on the present course, knots
    TrialCpa,          // after the alteration, nautical miles
    TrialTcpa,         // minutes from the alteration
    AlterationTime,    // when the target altered: a time of day, fraction of a day
    AlteredCourse,     // its true course after the alteration, degrees
    AlteredSpeed,      // its true speed after the alteration, knots
    DangerousTarget,   // the letter of the dangerous target
};

// What sets each kind of problem apart, one row a kind: its name, the figures it asks in the
// order asked, the part of a problem only it carries, whether it has several targets, and the
// least display range its target is drawn for (a closing target that must first come down to
// an action range needs room). The generator, the answers, the file and the task read it here.
struct ProblemKindFacts {
    ProblemKind Kind = ProblemKind::Cpa;
    const char* Name = "";
    // Of target A; with several targets the first is asked once and the others of every
    // target in turn. An avoiding action asks the one of NewCourse and NewSpeed its way gives.
    std::array<FigureKind, 4> Asked{};
    int AskedCount = 0;
    KindPart Part = KindPart::None;
    bool SeveralTargets = false;
    int LeastRangeNm = 0;
};
// A kind out of the table has no name, asks nothing and carries nothing.
const ProblemKindFacts& FactsOf(ProblemKind kind);

// How a figure is measured, and so how an answer to it is compared and which tolerance
// applies: angles round the compass card, times of day round the clock.
enum class FigureMeasure { Angle, Speed, Distance, Minutes, TimeOfDay, Letter };
FigureMeasure MeasureOf(FigureKind kind);

// "CPA", "TCPA", "Relative course", ... (English: the window translates).
std::string FigureLabel(FigureKind kind);
// "M", "min", "°", "kn"; empty for a time of day and a letter.
std::string FigureUnit(FigureKind kind);
// The short key the problem set file and the results table use: "cpa", "tcpa", ...
std::string FigureKey(FigureKind kind);
std::optional<FigureKind> FigureFromKey(std::string_view key);

// A figure asked, with its exact answer: what solving the problem's observations exactly
// gives (problem_answers.h).
struct AskedFigure {
    FigureKind Kind = FigureKind::Cpa;
    char Letter = 'A';     // the target the figure is of; 0 for DangerousTarget
    double Exact = 0.0;    // in the unit of the figure; 0 for DangerousTarget
    char ExactLetter = 0;  // DangerousTarget only: the answer
    friend bool operator==(const AskedFigure&, const AskedFigure&) = default;
};

// "CPA of A", "New own course", "Dangerous target", ...
std::string FigureQuestion(const AskedFigure& figure);

// How the avoiding action is to be taken.
enum class AvoidingWay {
    CourseToStarboard,  // alter course to starboard, holding the present speed
    ReduceSpeed,        // reduce speed, holding the present course
};

// The avoiding action asked: act when the target comes within ActionRangeNm on its present
// relative track, so that it passes at RequiredCpaNm.
struct AvoidingTask {
    double RequiredCpaNm = 0.0;
    double ActionRangeNm = 0.0;
    AvoidingWay Way = AvoidingWay::CourseToStarboard;
    friend bool operator==(const AvoidingTask&, const AvoidingTask&) = default;
};

struct PracticeProblem {
    ProblemId Id;
    double OwnCourseDeg = 0.0;
    double OwnSpeedKn = 0.0;
    int RangeNm = 12;  // the display range: every observation lies well within it
    // The targets, letters A, B, ... in order. The observations are as read off the radar: bearings to 0.1
    // degree, ranges to 0.01 M, at whole minutes.
    std::vector<Target> Targets;
    double CpaLimitNm = 2.0;  // the danger limits (the dangerous target is judged by them)
    double TcpaLimitMin = 30.0;
    std::optional<AvoidingTask> Avoiding;  // AvoidingAction only
    std::optional<TrialRequest> Trial;     // TrialManoeuvre only: an alteration some minutes
                                           // after the last observation
    int PlotsBeforeAlteration = 0;         // TargetAlters only: observations on the old motion
    std::vector<AskedFigure> Asked;
    friend bool operator==(const PracticeProblem&, const PracticeProblem&) = default;
};

// The ring interval the trainer shows with a display range: three or four rings.
int RingsForRange(int rangeNm);

// The plot state of a problem, as the program would hold it had the navigator typed the
// observations: own ship, range and rings, danger limits, the targets with A current,
// solved from the observations themselves (SolveMode::Observations), not yet solved. The
// picture geometry is a fixed nominal one, for the solution's drawing figures only.
PlotState ProblemPlotState(const PracticeProblem& problem);

// The problem as an exercise, for the program to open like any exercise file: own ship, range
// and rings, the danger limits, solving from the observations, the targets with A current;
// titled with the problem's code. It holds no answers and nothing of what the task gives.
Exercise ExerciseOfProblem(const PracticeProblem& problem);

}  // namespace orvik
