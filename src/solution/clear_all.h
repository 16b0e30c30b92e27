// One alteration that clears every target: the smallest alteration to starboard and the
// smallest to port at the present speed, and the highest speed on the present course, that
// leave every target with a motion at a CPA of at least the one required from the manoeuvre
// on, the own ship altering at the moment a trial manoeuvre gives (instantly, as the trial
// takes it). Each answer is rounded to the safe side as the avoiding action is (a course on to
// the next whole degree in the direction of the turn, a speed down to the tenth of a knot) and
// lists every target under the rounded answer, naming the one that binds: the nearest.
//
// Every target's future CPA for an own velocity V is closed form (the distance of its relative
// track from the own ship, or its range at the manoeuvre when it is opening); the alteration
// is found by stepping the turn (or the speed) finely and halving down to the edge, so a set
// of courses that clears in several pieces gives its first piece.
#pragma once

#include <vector>

#include "model/plot_state.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

enum class ClearFailure {
    None,
    ManoeuvreTime,           // the moment could not be found: see ClearAll::Time
    RequiredCpaNotPositive,  // a required CPA of 0 or less, or not a number
    NoTargetMotion,          // no target has a motion to clear
    TooLate,                 // a target passes nearer than the CPA before the manoeuvre
    WithinAlready,           // a target is no farther off than the CPA at the manoeuvre
    AlreadyClear,            // the present course and speed clear every target
    OwnShipStopped,          // no course to alter at speed 0
    NotFound,                // no alteration this way, up to half a circle (or stopping), clears them all
};

struct ClearAnswer {
    ClearFailure Failure = ClearFailure::None;
    bool Found() const { return Failure == ClearFailure::None; }
    double ExactCourseDeg = 0.0;  // the edge found: the least alteration (or speed change) that clears
    double ExactSpeedKn = 0.0;
    double CourseDeg = 0.0;  // as shown and applied, rounded to the safe side
    double SpeedKn = 0.0;
    std::vector<TrialTarget> Targets;  // every target of the state under the rounded answer
    // The target that binds: under a found answer the one passing nearest; otherwise the
    // target whose CPA is least at the best alteration this way, and that CPA.
    char Binding = 0;
    double BestCpaNm = 0.0;
};

struct ClearAll {
    ManoeuvreTime Time;
    ClearAnswer Starboard;  // alter course to starboard, present speed
    ClearAnswer Port;       // alter course to port, present speed
    ClearAnswer Slower;     // reduce speed, present course
};

// The three answers; each way is one of them.
enum class ClearWay { Starboard, Port, Slower };
const ClearAnswer& AnswerOf(const ClearAll& clear, ClearWay way);

ClearAll ClearAllTargets(const PlotState& state, const Solutions& records, const ManoeuvreStart& start,
                         double requiredCpaNm, const DangerLimits& limits);

}  // namespace orvik
