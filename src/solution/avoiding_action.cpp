#include "solution/avoiding_action.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "model/entries.h"
#include "model/plot_to_screen.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// Below this relative speed, in knots, the target keeps its range (as in the trial).
constexpr double StillKn = 1e-9;
// How near the trial of an answer must come to the required CPA, in nautical miles: far
// inside anything shown, far outside the rounding of the arithmetic.
constexpr double CheckNm = 1e-6;

void FailAll(AvoidingAction& action, AvoidingFailure failure) {
    for (AvoidingAnswer* answer : {&action.Starboard, &action.Port, &action.Slower, &action.Faster}) {
        answer->Failure = failure;
    }
}

// True while the target at position p, moving at rel, is closing and will pass nearer than
// cpaNm; a passing at the CPA to within the check's tolerance is not nearer.
bool ClosesWithin(PlaneVector p, PlaneVector rel, double cpaNm) {
    const double speed = Length(rel);
    if (speed <= StillKn || Dot(p, rel) >= 0.0) {
        return false;
    }
    return std::abs(Cross(p, rel)) / speed < cpaNm - CheckNm * std::max(1.0, cpaNm);
}

// The trial of an answer, and the answer dropped when that trial does not pass the target at
// the required CPA while closing (or, with no relative motion left, at its range beyond it).
AvoidingAnswer Checked(double courseDeg, double speedKn, const TargetMotion& motion,
                       const ManoeuvreTime& time, double requiredCpaNm, const DangerLimits& limits) {
    AvoidingAnswer answer;
    answer.CourseDeg = NormalDeg(courseDeg);
    answer.SpeedKn = speedKn;
    answer.Trial = TrialOfTarget(motion, time, Toward(answer.CourseDeg, speedKn), answer.CourseDeg, limits);
    const TrialTarget& t = answer.Trial;
    const double tolerance = CheckNm * std::max(1.0, requiredCpaNm);
    const bool passes = t.Solved() && (t.NoRelativeMotion ? t.CpaNm >= requiredCpaNm - tolerance
                                                          : std::abs(t.CpaNm - requiredCpaNm) <= tolerance &&
                                                                t.TcpaMin >= 0.0);
    if (!passes) {
        answer = AvoidingAnswer{};
        answer.Failure = AvoidingFailure::CheckFailed;
    }
    return answer;
}

// The answer rounded to the safe side in steps of `step` (degrees or knots) in the direction
// `way` (+1 up, -1 down), its trial worked out again at the rounded value: the first value on
// or beyond the exact one whose trial passes at the required CPA or more.
void RoundToSafeSide(AvoidingAnswer& answer, bool course, double step, int way, const TargetMotion& motion,
                     const ManoeuvreTime& time, double requiredCpaNm, const DangerLimits& limits) {
    if (!answer.Found()) {
        return;
    }
    for (const double value : SafeSideValues(course ? answer.CourseDeg : answer.SpeedKn, step, way)) {
        if (!course && (value < 0.0 || value > MaxOwnSpeedKn)) {
            break;
        }
        const double courseDeg = course ? NormalDeg(value) : answer.CourseDeg;
        const double speedKn = course ? answer.SpeedKn : value;
        const TrialTarget t = TrialOfTarget(motion, time, Toward(courseDeg, speedKn), courseDeg, limits);
        if (t.Solved() && t.CpaNm >= requiredCpaNm) {
            answer.ShownCourseDeg = courseDeg;
            answer.ShownSpeedKn = speedKn;
            answer.ShownTrial = t;
            return;
        }
    }
    answer = AvoidingAnswer{};
    answer.Failure = AvoidingFailure::CheckFailed;
}

}  // namespace

std::vector<double> SafeSideValues(double exact, double step, int way) {
    // How far an exact answer may stand past a multiple and still count as on it: the
    // arithmetic's own error, far below anything shown; and how many multiples past the first.
    constexpr double OnStepPart = 1e-7;
    constexpr int MostExtraSteps = 5;
    const double steps = exact / step;
    const double first = way > 0 ? std::ceil(steps - OnStepPart) : std::floor(steps + OnStepPart);
    std::vector<double> values;
    for (int extra = 0; extra <= MostExtraSteps; ++extra) {
        values.push_back(step * (first + way * extra));
    }
    return values;
}

AvoidingAction FindAvoidingAction(const PlotState& state, const Solutions& records, int targetIndex,
                                  const ManoeuvreStart& start, double requiredCpaNm,
                                  const DangerLimits& limits) {
    AvoidingAction action;
    if (!(std::isfinite(requiredCpaNm) && requiredCpaNm > 0.0)) {
        FailAll(action, AvoidingFailure::RequiredCpaNotPositive);
        return action;
    }
    action.Time = ResolveManoeuvreTime(state, records, start);
    if (!action.Time.Valid()) {
        FailAll(action, AvoidingFailure::ManoeuvreTime);
        return action;
    }
    if (targetIndex < 0 || targetIndex >= static_cast<int>(state.Targets.size())) {
        // No such target: nothing observed.
        action.Motion = MotionFailure::TooFewPlots;
        FailAll(action, AvoidingFailure::NoTargetSolution);
        return action;
    }
    const auto index = static_cast<std::size_t>(targetIndex);
    const TargetMotion motion = PresentMotion(state, state.Targets[index], RecordAt(records, index));
    action.Motion = motion.Failure;
    if (!motion.Known()) {
        FailAll(action, AvoidingFailure::NoTargetSolution);
        return action;
    }

    // The trial of the present course and speed tells whether the target passes before the
    // manoeuvre, and how near.
    const TrialTarget present = TrialOfTarget(motion, action.Time, Toward(state.OwnCOG, state.OwnSOG),
                                              state.OwnCOG, DangerLimits{requiredCpaNm, 0.0});
    if (present.PassesBeforeManoeuvre && present.BeforeCpaNm < requiredCpaNm) {
        FailAll(action, AvoidingFailure::TooLate);
        return action;
    }

    const PlaneVector p = motion.PositionAfter(HoursToManoeuvre(motion, action.Time));
    const double rangeNm = Length(p);
    if (requiredCpaNm >= rangeNm) {
        FailAll(action, AvoidingFailure::RequiredCpaNotInsideRange);
        return action;
    }
    const double ownCourse = state.OwnCOG;
    const double ownSpeed = state.OwnSOG;
    const PlaneVector target = motion.TrueVelocityKn;
    if (!ClosesWithin(p, target - Toward(ownCourse, ownSpeed), requiredCpaNm)) {
        FailAll(action, AvoidingFailure::AlreadyClear);
        return action;
    }
    if (ownSpeed <= 0.0) {
        FailAll(action, AvoidingFailure::OwnShipStopped);
        return action;
    }

    // The two relative courses along the tangents from the target to the CPA circle: the line
    // of sight from the target to the own ship turned by the tangent's half-angle either way.
    const PlaneVector lineOfSight = p * (-1.0 / rangeNm);
    const double halfAngleDeg = RadToDeg(std::asin(requiredCpaNm / rangeNm));
    const std::array<PlaneVector, 2> tangents{TurnedClockwise(lineOfSight, halfAngleDeg),
                                              TurnedClockwise(lineOfSight, -halfAngleDeg)};

    // Course alterations: |target - lambda d| = own speed, lambda >= 0 (lambda 0 is the own
    // ship matching the target's course and speed, no relative motion at all).
    std::vector<double> courses;
    for (const PlaneVector& d : tangents) {
        const double b = Dot(target, d);
        const double disc = b * b - (Dot(target, target) - ownSpeed * ownSpeed);
        if (disc < 0.0) {
            continue;
        }
        for (const double lambda : {b - std::sqrt(disc), b + std::sqrt(disc)}) {
            if (lambda >= 0.0) {
                courses.push_back(BearingOf(target - d * lambda));
            }
        }
    }
    if (courses.empty()) {
        action.Starboard.Failure = AvoidingFailure::OwnSpeedTooLow;
        action.Port.Failure = AvoidingFailure::OwnSpeedTooLow;
    } else {
        double starboard = 360.0;
        double port = 360.0;
        for (const double course : courses) {
            starboard = std::min(starboard, NormalDeg(course - ownCourse));
            port = std::min(port, NormalDeg(ownCourse - course));
        }
        if (starboard > 180.0) {
            action.Starboard.Failure = AvoidingFailure::TurnBeyondHalfCircle;
        } else {
            action.Starboard =
                Checked(ownCourse + starboard, ownSpeed, motion, action.Time, requiredCpaNm, limits);
            action.Starboard.AlterationDeg = action.Starboard.Found() ? starboard : 0.0;
        }
        if (port > 180.0) {
            action.Port.Failure = AvoidingFailure::TurnBeyondHalfCircle;
        } else {
            action.Port = Checked(ownCourse - port, ownSpeed, motion, action.Time, requiredCpaNm, limits);
            action.Port.AlterationDeg = action.Port.Found() ? -port : 0.0;
        }
    }

    // Speed changes: speed * heading + lambda * d = target, lambda >= 0, speed >= 0.
    const PlaneVector heading = Toward(ownCourse, 1.0);
    std::optional<double> slower;
    std::optional<double> faster;
    for (const PlaneVector& d : tangents) {
        const double det = Cross(heading, d);
        if (det == 0.0) {
            continue;  // the tangent runs along the course line: no speed reaches it
        }
        const double speed = Cross(target, d) / det;
        const double lambda = Cross(heading, target) / det;
        if (lambda < 0.0 || speed < 0.0 || !std::isfinite(speed)) {
            continue;
        }
        if (speed < ownSpeed && (!slower || speed > *slower)) {
            slower = speed;
        }
        if (speed > ownSpeed && (!faster || speed < *faster)) {
            faster = speed;
        }
    }
    if (!slower) {
        action.Slower.Failure = AvoidingFailure::NoSlowerSpeed;
    } else {
        action.Slower = Checked(ownCourse, *slower, motion, action.Time, requiredCpaNm, limits);
        action.Slower.SpeedChangeKn = action.Slower.Found() ? *slower - ownSpeed : 0.0;
    }
    if (!faster || *faster > MaxOwnSpeedKn) {
        action.Faster.Failure = AvoidingFailure::NoFasterSpeed;
    } else {
        action.Faster = Checked(ownCourse, *faster, motion, action.Time, requiredCpaNm, limits);
        action.Faster.SpeedChangeKn = action.Faster.Found() ? *faster - ownSpeed : 0.0;
    }

    // What is shown and applied: each answer rounded past the exact one, away from the danger.
    RoundToSafeSide(action.Starboard, true, 1.0, +1, motion, action.Time, requiredCpaNm, limits);
    RoundToSafeSide(action.Port, true, 1.0, -1, motion, action.Time, requiredCpaNm, limits);
    RoundToSafeSide(action.Slower, false, 0.1, -1, motion, action.Time, requiredCpaNm, limits);
    RoundToSafeSide(action.Faster, false, 0.1, +1, motion, action.Time, requiredCpaNm, limits);
    return action;
}

}  // namespace orvik
