#include "solution/trial_manoeuvre.h"

#include <cmath>

#include "model/entries.h"
#include "platform/nav_maths.h"
#include "solution/plot_figures.h"

namespace orvik {

namespace {

constexpr double MinutesPerHour = 60.0;
// Below this relative speed, in knots, a target is taken to keep its bearing and range: its
// TCPA would run past any figure the program could show.
constexpr double StillKn = 1e-9;
// A relative course whose sine against the own heading is below this runs parallel to the
// fore-and-aft line: rounding alone would have it cross some astronomical distance off.
constexpr double ParallelSine = 1e-9;

bool Finite(PlaneVector a) {
    return std::isfinite(a.East) && std::isfinite(a.North);
}

// Hours from now until the current target first comes within rangeNm on its present relative
// track; sets already-inside when it is within it now.
StartFailure HoursUntilWithin(const TargetMotion& current, const ManoeuvreTime& time, double rangeNm,
                              double& hours, bool& alreadyInside) {
    const PlaneVector now = current.PositionAfter(ElapsedHours(current.LastTime, time.NowTime));
    const double range2 = rangeNm * rangeNm;
    const double now2 = Dot(now, now);
    if (now2 <= range2) {
        alreadyInside = true;
        hours = 0.0;
        return StartFailure::None;
    }
    const PlaneVector v = current.RelVelocityKn;
    const double closing = -Dot(now, v);  // positive while the range comes down
    const double speed2 = Dot(v, v);
    if (closing <= 0.0 || speed2 == 0.0) {
        return StartFailure::CurrentTargetNeverWithin;
    }
    // |now + v h|^2 = range^2: speed2 h^2 - 2 closing h + (now2 - range2) = 0; the first root.
    const double disc = closing * closing - speed2 * (now2 - range2);
    if (disc < 0.0) {
        return StartFailure::CurrentTargetNeverWithin;
    }
    // Written without the difference of nearly equal terms that the textbook root has when
    // the target stands just outside the range.
    hours = (now2 - range2) / (closing + std::sqrt(disc));
    return StartFailure::None;
}

}  // namespace

ManoeuvreTime ResolveManoeuvreTime(const PlotState& state, const Solutions& records,
                                   const ManoeuvreStart& start) {
    ManoeuvreTime time;
    bool any = false;
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        const TargetMotion motion = PresentMotion(state, state.Targets[i], RecordAt(records, i));
        if (motion.Known() && (!any || ElapsedHours(time.NowTime, motion.LastTime) > 0.0)) {
            time.NowTime = motion.LastTime;
            any = true;
        }
    }
    if (!any) {
        time.Failure = StartFailure::NoTargetMotion;
        return time;
    }

    double hours = 0.0;
    StartFailure failure = StartFailure::None;
    switch (start.Trigger) {
        case ManoeuvreTrigger::ClockTime:
            if (!std::isfinite(start.ClockTime)) {
                failure = StartFailure::ValueNotFinite;
            } else {
                hours = ElapsedHours(time.NowTime, WrapDay(start.ClockTime));
                if (hours < 0.0) {
                    failure = StartFailure::ClockBeforeLastObservation;
                }
            }
            break;
        case ManoeuvreTrigger::Delay:
            if (!std::isfinite(start.DelayMin)) {
                failure = StartFailure::ValueNotFinite;
            } else if (start.DelayMin < 0.0) {
                failure = StartFailure::DelayNegative;
            } else {
                hours = start.DelayMin / MinutesPerHour;
            }
            break;
        case ManoeuvreTrigger::TargetRange: {
            const TargetMotion current = PresentMotion(
                state, state.Current(), RecordAt(records, static_cast<std::size_t>(state.CurrentIndex)));
            if (!std::isfinite(start.RangeNm)) {
                failure = StartFailure::ValueNotFinite;
            } else if (start.RangeNm <= 0.0) {
                failure = StartFailure::RangeNotPositive;
            } else if (!current.Known()) {
                failure = StartFailure::CurrentTargetWithoutMotion;
            } else {
                failure = HoursUntilWithin(current, time, start.RangeNm, hours, time.TargetAlreadyInside);
            }
            break;
        }
    }
    time.Failure = failure;
    if (failure != StartFailure::None) {
        time.TargetAlreadyInside = false;
        return time;
    }
    time.HoursAfterNow = hours;
    time.ClockTime = TimeOfDayAfter(time.NowTime, hours);
    return time;
}

double HoursToManoeuvre(const TargetMotion& motion, const ManoeuvreTime& time) {
    return ElapsedHours(motion.LastTime, time.NowTime) + time.HoursAfterNow;
}

TrialTarget TrialOfTarget(const TargetMotion& motion, const ManoeuvreTime& time, PlaneVector ownVelocityKn,
                          double ownHeadingDeg, const DangerLimits& limits) {
    TrialTarget t;
    t.Failure = motion.Failure;
    if (!motion.Known()) {
        return t;
    }
    const PlaneVector start = motion.PositionAfter(HoursToManoeuvre(motion, time));
    const PlaneVector rel = motion.TrueVelocityKn - ownVelocityKn;

    t.ManoeuvreClock = time.ClockTime;
    t.StartNm = start;
    t.BearingDeg = BearingOf(start);
    t.RangeNm = Length(start);
    t.RelVelocityKn = rel;
    t.RelCourseDeg = BearingOf(rel);
    t.RelSpeedKn = Length(rel);
    t.TrueCourseDeg = BearingOf(motion.TrueVelocityKn);
    t.TrueSpeedKn = Length(motion.TrueVelocityKn);

    double tcpaHours = 0.0;
    t.NoRelativeMotion = t.RelSpeedKn <= StillKn;
    if (t.NoRelativeMotion) {
        t.CpaPointNm = start;
    } else {
        tcpaHours = -Dot(start, rel) / Dot(rel, rel);
        t.CpaPointNm = start + rel * tcpaHours;
    }
    t.CpaNm = Length(t.CpaPointNm);
    // A target that runs into the own ship closes on the reciprocal of its relative course.
    t.CpaBearingDeg = t.CpaNm > ZeroLengthNm || t.NoRelativeMotion ? BearingOf(t.CpaPointNm)
                                                                   : NormalDeg(t.RelCourseDeg + 180.0);
    t.CpaRelativeBearingDeg = NormalDeg(t.CpaBearingDeg - ownHeadingDeg);
    t.TcpaMin = tcpaHours * MinutesPerHour;
    t.TcpaClock = TimeOfDayAfter(time.ClockTime, tcpaHours);

    // The fore-and-aft line: the points k * heading. The track meets it where its athwartship
    // offset, Cross(heading, point), comes to 0.
    const PlaneVector heading = Toward(ownHeadingDeg, 1.0);
    const double offsetRate = Cross(heading, rel);
    if (!t.NoRelativeMotion && std::abs(offsetRate) > ParallelSine * t.RelSpeedKn) {
        const double hours = -Cross(heading, start) / offsetRate;
        if (hours >= 0.0) {
            const double along = Dot(heading, start + rel * hours);
            if (std::abs(along) <= ZeroLengthNm) {
                t.Crossing = TrialCrossing::ThroughOwnShip;
            } else {
                t.Crossing = along > 0.0 ? TrialCrossing::Ahead : TrialCrossing::Astern;
                t.CrossingRangeNm = std::abs(along);
            }
        }
    }
    t.State = DangerOf(t.CpaNm, t.TcpaMin, limits);

    // The present track between now and the manoeuvre, in hours after the last observation.
    const double nowHours = ElapsedHours(motion.LastTime, time.NowTime);
    const double atHours = HoursToManoeuvre(motion, time);
    const PlaneVector present = motion.RelVelocityKn;
    if (Length(present) > StillKn && atHours > nowHours) {
        const double closestHours = -Dot(motion.PositionNm, present) / Dot(present, present);
        t.PassesBeforeManoeuvre = closestHours > nowHours && closestHours < atHours;
        if (t.PassesBeforeManoeuvre) {
            t.BeforeCpaNm = Length(motion.PositionAfter(closestHours));
            t.BeforeCpaClock = TimeOfDayAfter(time.ClockTime, closestHours - atHours);
            if (t.BeforeCpaNm <= limits.CpaNm) {
                t.State = DangerState::DangerousBeforeManoeuvre;
            }
        }
    }

    const bool finite = Finite(start) && Finite(rel) && Finite(t.CpaPointNm) && std::isfinite(t.TcpaMin) &&
                        std::isfinite(t.CrossingRangeNm) && std::isfinite(t.TrueCourseDeg) &&
                        std::isfinite(t.TrueSpeedKn) && std::isfinite(t.BeforeCpaNm) &&
                        std::isfinite(t.BeforeCpaClock);
    if (!finite) {
        t = TrialTarget{};
        t.Failure = MotionFailure::NotFinite;
    }
    return t;
}

TrialResult RunTrialManoeuvre(const PlotState& state, const Solutions& records, const ManoeuvreStart& start,
                              const OwnAlteration& alteration, const DangerLimits& limits) {
    TrialResult result;
    if (!std::isfinite(alteration.CourseDeg)) {
        result.Failure = TrialFailure::CourseNotFinite;
        return result;
    }
    if (!(alteration.SpeedKn >= 0.0 && alteration.SpeedKn <= MaxOwnSpeedKn)) {
        result.Failure = TrialFailure::SpeedOutOfRange;
        return result;
    }
    result.Time = ResolveManoeuvreTime(state, records, start);
    if (!result.Time.Valid()) {
        result.Failure = TrialFailure::ManoeuvreTime;
        return result;
    }
    result.OwnCourseDeg = NormalDeg(alteration.CourseDeg);
    result.OwnSpeedKn = alteration.SpeedKn;
    result.OwnVelocityKn = Toward(result.OwnCourseDeg, result.OwnSpeedKn);
    result.PresentCourseDeg = state.OwnCOG;
    result.PresentSpeedKn = state.OwnSOG;
    const PlaneVector present = Toward(state.OwnCOG, state.OwnSOG);
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        const Target& target = state.Targets[i];
        const TargetMotion motion = PresentMotion(state, target, RecordAt(records, i));
        TrialTarget t = TrialOfTarget(motion, result.Time, result.OwnVelocityKn, result.OwnCourseDeg, limits);
        t.Letter = target.Letter;
        // The situation the trial departs from: on the present course and speed at the moment.
        if (t.Solved() && t.TrueSpeedKn >= StoppedTargetKn) {
            const TrialTarget now = TrialOfTarget(motion, result.Time, present, state.OwnCOG, limits);
            t.Before = EncounterOf(state.OwnCOG, t.TrueCourseDeg, t.BearingDeg);
            t.RiskBefore =
                now.Solved() && !now.NoRelativeMotion && now.TcpaMin >= 0.0 && now.CpaNm <= limits.CpaNm;
        }
        result.Targets.push_back(t);
    }
    return result;
}

}  // namespace orvik
