// The trial manoeuvre: what every target would do if the own ship altered course and/or speed
// at a chosen moment. It draws nothing; the records it gives hold the figures of the trial and
// the lines and vectors that the picture needs.
//
// The own ship is taken to come to her new course and speed at once, at the moment of the
// manoeuvre: no turning circle, no run-up or run-down of speed. A real ship takes time to turn
// and to change speed, so her real passing differs from the trial's, most often a little closer,
// and the more so the larger the alteration.
//
// Every target holds its present true course and speed throughout (its TargetMotion). At the
// moment of the manoeuvre it stands where its present relative track puts it: its fitted
// position at its last observation (see TargetMotion) carried along its present relative
// velocity. From there it moves along its new relative velocity, its true velocity less the
// own ship's new one. Distances are in nautical miles, speeds in knots, positions east and
// north of the own ship, who stays at the origin of the relative plot.
#pragma once

#include <vector>

#include "model/plot_state.h"
#include "model/trial_request.h"
#include "solution/danger.h"
#include "solution/encounter.h"
#include "platform/plane_vector.h"
#include "solution/target_motion.h"

namespace orvik {

// Why the moment of a manoeuvre could not be found.
enum class StartFailure {
    None,
    NoTargetMotion,              // no target has a solution: there is no last observation
    ValueNotFinite,              // the clock time, delay or range is not a number
    DelayNegative,               // a delay below 0
    ClockBeforeLastObservation,  // a time of day before the last observation (more than 12 h
                                 // after it counts as before, the way round midnight)
    RangeNotPositive,            // a range of 0 or less
    CurrentTargetWithoutMotion,  // the range is of the current target, which has no solution
    CurrentTargetNeverWithin,    // on its present relative track the current target never
                                 // comes within the range from now on
};

// The moment of the manoeuvre. "Now" is the latest last observation of the targets that have a
// solution; every time is counted from it the short way round midnight, as observations are.
struct ManoeuvreTime {
    StartFailure Failure = StartFailure::NoTargetMotion;
    double NowTime = 0.0;              // the latest last observation, fraction of a day
    double HoursAfterNow = 0.0;        // 0 or more
    double ClockTime = 0.0;            // the moment, fraction of a day, 0 <= value < 1
    bool TargetAlreadyInside = false;  // TargetRange only: the current target stood within the
                                       // range already at the last observation, so the
                                       // manoeuvre is taken now, at that observation
    bool Valid() const { return Failure == StartFailure::None; }
};

// Finds the moment: a time of day as given, a delay after now, or the first moment from now on
// when the current target's range on its present relative track comes down to the range.
// The targets' motions are known from their solution records, one for each target in order.
ManoeuvreTime ResolveManoeuvreTime(const PlotState& state, const Solutions& records,
                                   const ManoeuvreStart& start);

// Hours from a target's last observation to the moment of the manoeuvre.
double HoursToManoeuvre(const TargetMotion& motion, const ManoeuvreTime& time);

// Where the target crosses the own ship's fore-and-aft line, after the manoeuvre.
enum class TrialCrossing {
    None,            // it does not cross it from the manoeuvre on (parallel, or crossed before)
    Ahead,           // it crosses ahead of the own ship
    Astern,          // it crosses astern
    ThroughOwnShip,  // its relative track runs through the own ship: a collision
};

// One target under the trial. Only a target with Failure == None carries figures; the others
// hold zeros and no figure of theirs may be shown.
struct TrialTarget {
    char Letter = 'A';
    MotionFailure Failure = MotionFailure::None;
    bool Solved() const { return Failure == MotionFailure::None; }

    double ManoeuvreClock = 0.0;  // the moment of the manoeuvre, fraction of a day
    double BearingDeg = 0.0;      // the target from the own ship at the manoeuvre
    double RangeNm = 0.0;
    PlaneVector StartNm;        // the same place east and north: where its new relative-motion line starts
    PlaneVector RelVelocityKn;  // the new relative velocity: the direction of that line
    double RelCourseDeg = 0.0;
    double RelSpeedKn = 0.0;
    double TrueCourseDeg = 0.0;  // the target's own course and speed, unchanged by the trial
    double TrueSpeedKn = 0.0;
    // No relative motion: the target keeps its range and bearing, so its CPA is its range
    // now and the TCPA is 0.
    bool NoRelativeMotion = false;
    double CpaNm = 0.0;
    double CpaBearingDeg = 0.0;  // of the CPA point; with a CPA of 0, the bearing it closes on
    PlaneVector CpaPointNm;
    double CpaRelativeBearingDeg = 0.0;  // the CPA point from the own ship's new heading
    double TcpaMin = 0.0;                // from the manoeuvre; negative when the CPA lies behind
    double TcpaClock = 0.0;              // fraction of a day, 0 <= value < 1
    TrialCrossing Crossing = TrialCrossing::None;
    double CrossingRangeNm = 0.0;  // from the own ship, where it crosses (0 when None)
    // The target reaches the closest point of its present track after now and before the
    // manoeuvre: there it passes BeforeCpaNm off at BeforeCpaClock, and the trial's figures,
    // which start at the manoeuvre, do not show that passing.
    bool PassesBeforeManoeuvre = false;
    double BeforeCpaNm = 0.0;
    double BeforeCpaClock = 0.0;
    // Judged by DangerOf on the trial's CPA and its TCPA counted from the manoeuvre. Counting
    // from the manoeuvre rather than from now is the stricter reading when the manoeuvre is
    // delayed: it flags every target that the reading from now flags.
    DangerState State = DangerState::Clear;
    // The situation under the Rules on the present course and speed at the manoeuvre, and
    // whether it held a risk then (its CPA within the CPA limit and still to come); none for
    // a stopped target, which has no heading.
    std::optional<Encounter> Before;
    bool RiskBefore = false;
};

enum class TrialFailure {
    None,
    ManoeuvreTime,  // the moment could not be found: see Time.Failure
    CourseNotFinite,
    SpeedOutOfRange,  // below 0, above MaxOwnSpeedKn, or not a number
};

struct TrialResult {
    TrialFailure Failure = TrialFailure::None;
    ManoeuvreTime Time;
    double OwnCourseDeg = 0.0;  // the own ship's new vector, drawn from the own ship
    double OwnSpeedKn = 0.0;
    double PresentCourseDeg = 0.0;  // and the course and speed she alters from
    double PresentSpeedKn = 0.0;
    PlaneVector OwnVelocityKn;
    std::vector<TrialTarget> Targets;  // one for each target of the state, in its order; empty
                                       // when Failure != None
};

// The trial of one target whose motion is known, for an own ship on the given new velocity
// and heading from the moment of the manoeuvre.
TrialTarget TrialOfTarget(const TargetMotion& motion, const ManoeuvreTime& time, PlaneVector ownVelocityKn,
                          double ownHeadingDeg, const DangerLimits& limits);

// The trial of every target of the state, from their solution records.
TrialResult RunTrialManoeuvre(const PlotState& state, const Solutions& records, const ManoeuvreStart& start,
                              const OwnAlteration& alteration, const DangerLimits& limits);

}  // namespace orvik
