// The figures of one target for the plot report, worked from its solution record, its
// observations and the own ship: where and when the CPA falls, where and when the target
// crosses the own ship's course line, how the target sees the own ship, and how old the last
// observation is. Each figure carries its value where it has one and its text, which is
// never empty: a figure that cannot be given says why.
#pragma once

#include <optional>
#include <string>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/danger.h"
#include "solution/solution_status.h"

namespace orvik {

// Beyond a day the time of day of an event says nothing on its own.
inline constexpr double ClockTimeHorizonHours = 24.0;
// A relative track within this angle of the own course line is taken as parallel to it: a
// crossing would lie hundreds of miles out, far past what the plot can tell.
inline constexpr double ParallelTrackDeg = 0.1;
// Below this true speed a target's course over ground is lost in the plotting error, so it
// shows no heading to take an aspect from.
inline constexpr double StoppedTargetKn = 0.5;
// Within this angle of dead ahead or dead astern of the target the aspect is head-on or stern.
inline constexpr double AspectEndOnDeg = 1.0;

struct Figure {
    std::optional<double> Value;  // none when the text says why there is no figure
    std::string Text;
};

enum class BowCrossingKind {
    Crosses,           // ahead of the last observation in time: the crossing to come
    Crossed,           // the crossing lies behind the last observation
    NotWithinHorizon,  // the crossing lies more than BowCrossingHorizonHours ahead: no figure
    DoesNotCross,      // the relative track runs parallel to the own course line, off it
    AlongCourseLine,   // the relative track runs along the own course line itself
    OwnShipStopped,    // no way on: no course line to cross
    NoSolution,        // see the status of the figures
};

// Where the target crosses the own ship's course line, the line through the own ship along
// OwnCOG, both ways. That is where its relative track meets the line: at that moment the
// target bears dead ahead (or dead astern) of the own ship, at RangeAheadNm. It is also the
// moment its true track crosses the own ship's track, the own ship then standing on that
// track too, so both ways of putting it give one time and one range.
// A crossing further ahead than this, in hours from the last observation, is given no figure:
// a relative track nearly parallel to the course line meets it tens of miles off, hours on,
// where no plot of today's motion holds.
inline constexpr double BowCrossingHorizonHours = 2.0;

struct BowCrossing {
    BowCrossingKind Kind = BowCrossingKind::NoSolution;
    double RangeAheadNm = 0.0;    // Crosses and Crossed: positive ahead, negative astern
    double HoursAfterLast = 0.0;  // Crosses and Crossed: from the last observation; negative when crossed
    double TimeOfDay = 0.0;       // Crosses and Crossed: the clock time of the crossing, 0 <= value < 1
    std::string RangeText;        // "4.3 M ahead", "1.2 M astern", "Crossed", "Does not cross", ...
    std::string TimeText;         // "04:33:07", or the same words as RangeText
};

enum class AspectKind { Red, Green, HeadOn, Stern, NoAspect };

// The relative bearing of the own ship as seen from the target, from the target's true course
// (taken as its heading), at the last observation.
struct Aspect {
    AspectKind Kind = AspectKind::NoAspect;
    double RelBearingDeg = 0.0;  // 0 <= value < 360, clockwise from the target's heading
    std::string Text;            // "Red 61°", "Green 20°", "Head-on", "Stern", or why none
};

struct PlotFigures {
    char Letter = 'A';
    SolutionStatus Status = SolutionStatus::TooFewObservations;
    std::string StatusText;
    Figure Cpa;         // nautical miles: "3.4 M"
    Figure CpaBearing;  // true bearing from the own ship to the CPA point, whole degrees: "323°"
    Figure Tcpa;        // minutes from the last observation, negative once passed: "18.8 min"
    Figure CpaTime;     // time of day of the CPA: "04:40:47"
    BowCrossing Bow;
    Aspect TargetAspect;
    Figure RelCourse;        // degrees, texts as in the result boxes
    Figure RelSpeed;         // knots
    Figure TrueCourse;       // degrees
    Figure TrueSpeed;        // knots
    Figure LastObservation;  // time of day of the last observation
    Figure SinceLast;        // minutes from the last observation to the given clock time
    // The situation under the Rules, as advice (solution/encounter.h): from the own course, the
    // target's true course and its bearing at the last observation, with ", no risk" when it
    // does not close to within the CPA limit. Why there is none otherwise.
    std::string Situation;
    std::string SituationWord;  // the same in a word (EncounterWord); empty where there is none
    DangerState Danger = DangerState::NoSolution;
    std::string DangerText;  // the alarm text when dangerous, the warning when closing,
                             // otherwise the state's word
};

// The figures of a target from its solution record, with the own ship and
// limits of the state; nowTimeOfDay is the clock time to age the last observation by.
// Clock times are worked out unrounded, wrap across midnight, and are written to the nearest
// second.
// The age of a last observation at lastTime, at the clock time nowTimeOfDay: given only from 0
// to 12 hours before the clock, an empty text otherwise, never a negative age.
Figure SinceLastFigure(double lastTime, double nowTimeOfDay, const LocaleFacts& locale);

// Figures worked out earlier, their age taken again at the clock time nowTimeOfDay: the age
// grows while the figures stand.
void AgeFigures(PlotFigures& figures, double nowTimeOfDay, const LocaleFacts& locale);

PlotFigures FiguresOf(const PlotState& state, const Target& target, const Solution& solution,
                      double nowTimeOfDay, const LocaleFacts& locale);

}  // namespace orvik
