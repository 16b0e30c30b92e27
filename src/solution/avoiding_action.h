// Avoiding action for one target: the new course to starboard, the new course to port (both
// at the present own speed) and the new speed on the present course that make the target pass
// at a required CPA, the own ship altering at the moment of a trial manoeuvre (instantly, as
// the trial takes it; see trial_manoeuvre.h).
//
// The geometry, in the relative plot with the own ship at the origin: from the target's
// position P at the manoeuvre, the two tangents to the circle of the required CPA about the
// own ship are the only relative courses that pass exactly at that CPA while closing. A new
// relative velocity lambda * d along a tangent direction d needs the own velocity
// V = T - lambda * d, with T the target's true velocity. For a course alteration V lies on the
// circle of the own speed, a quadratic in lambda; for a speed change V lies on the present
// course line, two linear equations. Of the own velocities found, the first one met turning
// from the present course to starboard (or to port), and the nearest speed below (or above)
// the present one, is the answer: everything between the present course and it still brings
// the target closer than the required CPA.
#pragma once

#include <vector>

#include "model/plot_state.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

enum class AvoidingFailure {
    None,
    ManoeuvreTime,           // the moment could not be found: see AvoidingAction::Time
    NoTargetSolution,        // the target has no usable solution: see AvoidingAction::Motion
    RequiredCpaNotPositive,  // a required CPA of 0 or less, or not a number
    // On its present track the target passes nearer than the required CPA before the manoeuvre.
    TooLate,
    RequiredCpaNotInsideRange,  // the target is no farther off than the required CPA already
    AlreadyClear,               // the present course and speed pass at this CPA or more, or the
                                // target is opening: no action needed
    OwnShipStopped,             // own speed 0: no course to alter, and none to hold
    OwnSpeedTooLow,             // no course at the present speed passes the target that far off
    TurnBeyondHalfCircle,       // on this side no alteration up to 180 degrees is enough
    NoSlowerSpeed,              // even stopped, the own ship would have the target closer
    NoFasterSpeed,              // no speed up to MaxOwnSpeedKn on this course is enough
    CheckFailed,                // the trial of the answer did not give the required CPA
};

struct AvoidingAnswer {
    AvoidingFailure Failure = AvoidingFailure::None;
    bool Found() const { return Failure == AvoidingFailure::None; }
    double CourseDeg = 0.0;      // the new course
    double SpeedKn = 0.0;        // the new speed
    double AlterationDeg = 0.0;  // course change: positive to starboard, negative to port
    double SpeedChangeKn = 0.0;  // speed change: negative for a reduction
    TrialTarget Trial;           // the target under this answer: its CPA, CPA bearing, TCPA, crossing
    // The answer as shown and applied, rounded to the safe side: a course to the whole degree
    // away from the danger (on past the exact one, in the direction of the turn), a speed to
    // the 0.1 kn beyond the exact one (below it for a reduction, above it for an increase).
    // ShownTrial is the target under the rounded answer: its CPA is at least the one required,
    // and the next rounded value back toward the danger gives less.
    double ShownCourseDeg = 0.0;
    double ShownSpeedKn = 0.0;
    TrialTarget ShownTrial;
};

struct AvoidingAction {
    ManoeuvreTime Time;
    MotionFailure Motion = MotionFailure::None;
    AvoidingAnswer Starboard;  // alter course to starboard, present speed
    AvoidingAnswer Port;       // alter course to port, present speed
    AvoidingAnswer Slower;     // reduce speed, present course
    AvoidingAnswer Faster;     // increase speed, present course (a target closing from astern)
};

// The values an answer may be shown as, rounded to the safe side, in the order to try them:
// multiples of `step` from the first on or past `exact` in the direction `way` (+1 up, -1
// down), an exact value within the arithmetic's error of a multiple counting as on it, and a
// few beyond it for where the nearest passing is not monotone so close to the edge.
std::vector<double> SafeSideValues(double exact, double step, int way);

// The avoiding action against the target at targetIndex for a CPA of requiredCpaNm, the own
// ship altering at the moment start gives (its range trigger refers to the current target).
// The answers' Trial records are judged against limits.
AvoidingAction FindAvoidingAction(const PlotState& state, const Solutions& records, int targetIndex,
                                  const ManoeuvreStart& start, double requiredCpaNm,
                                  const DangerLimits& limits);

}  // namespace orvik
