#include "solution/clear_all.h"

#include <cmath>
#include <functional>
#include <utility>

#include "model/entries.h"
#include "platform/nav_maths.h"
#include "solution/avoiding_action.h"

namespace orvik {

namespace {

// The turn is stepped in tenths of a degree and the speed in hundredths of a knot, then the
// step that first clears is halved down to the edge: fine enough that no piece of clearing
// courses the rounding could land in is stepped over.
constexpr double TurnStepDeg = 0.1;
constexpr double SpeedStepKn = 0.01;
constexpr int Halvings = 50;
// Below this relative speed, in knots, a target keeps its range.
constexpr double StillKn = 1e-9;

// A target at the manoeuvre: where it stands from the own ship and its true velocity.
struct Mover {
    std::size_t Index = 0;
    char Letter = 'A';
    PlaneVector At;
    PlaneVector TrueVelocity;
};

// Its least distance from the manoeuvre on, for an own velocity.
double FutureCpa(const Mover& m, PlaneVector ownVelocity) {
    const PlaneVector rel = m.TrueVelocity - ownVelocity;
    const double speed = Length(rel);
    if (speed <= StillKn || Dot(m.At, rel) >= 0.0) {
        return Length(m.At);
    }
    return std::abs(Cross(m.At, rel)) / speed;
}

// The nearest passing of all, and the target that makes it.
std::pair<double, const Mover*> Nearest(const std::vector<Mover>& movers, PlaneVector ownVelocity) {
    std::pair<double, const Mover*> nearest{INFINITY, nullptr};
    for (const Mover& m : movers) {
        const double cpa = FutureCpa(m, ownVelocity);
        if (cpa < nearest.first) {
            nearest = {cpa, &m};
        }
    }
    return nearest;
}

void FailAll(ClearAll& clear, ClearFailure failure, char binding = 0, double cpaNm = 0.0) {
    for (ClearAnswer* answer : {&clear.Starboard, &clear.Port, &clear.Slower}) {
        answer->Failure = failure;
        answer->Binding = binding;
        answer->BestCpaNm = cpaNm;
    }
}

// The first value from `from` toward `to` whose own velocity clears every mover at the
// required CPA, halved down to the edge; none, with the best passing met on the way, when
// none does.
struct Edge {
    bool Found = false;
    double Value = 0.0;
    double BestCpaNm = 0.0;
    char Binding = 0;
};
Edge FirstClearing(const std::vector<Mover>& movers, const std::function<PlaneVector(double)>& velocityAt,
                   double from, double to, double step, double requiredCpaNm) {
    Edge edge;
    edge.BestCpaNm = -1.0;
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / step));
    const double way = to >= from ? 1.0 : -1.0;
    for (int k = 1; k <= steps; ++k) {
        const double value = k == steps ? to : from + way * step * k;
        const auto [cpa, nearest] = Nearest(movers, velocityAt(value));
        if (cpa > edge.BestCpaNm) {
            edge.BestCpaNm = cpa;
            edge.Binding = nearest->Letter;
        }
        if (cpa >= requiredCpaNm) {
            double shortOfIt = from + way * step * (k - 1);
            double clear = value;
            for (int i = 0; i < Halvings; ++i) {
                const double mid = (shortOfIt + clear) / 2;
                (Nearest(movers, velocityAt(mid)).first >= requiredCpaNm ? clear : shortOfIt) = mid;
            }
            edge.Found = true;
            edge.Value = clear;
            return edge;
        }
    }
    return edge;
}

// Every target of the state under an own course and speed from the manoeuvre, in order.
std::vector<TrialTarget> TargetsUnder(const PlotState& state, const std::vector<TargetMotion>& motions,
                                      const ManoeuvreTime& time, double courseDeg, double speedKn,
                                      const DangerLimits& limits) {
    std::vector<TrialTarget> targets;
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        TrialTarget t;
        if (motions[i].Known()) {
            t = TrialOfTarget(motions[i], time, Toward(courseDeg, speedKn), courseDeg, limits);
        } else {
            t.Failure = motions[i].Failure;
        }
        t.Letter = state.Targets[i].Letter;
        targets.push_back(t);
    }
    return targets;
}

// A found edge rounded to the safe side in steps of `step` in the direction `way`, checked to
// clear every target, and the targets under it.
ClearAnswer Rounded(const Edge& edge, bool course, double step, int way, double ownCourseDeg,
                    double ownSpeedKn, const std::vector<Mover>& movers, double requiredCpaNm) {
    ClearAnswer answer;
    answer.ExactCourseDeg = course ? NormalDeg(edge.Value) : ownCourseDeg;
    answer.ExactSpeedKn = course ? ownSpeedKn : edge.Value;
    for (const double value :
         SafeSideValues(course ? answer.ExactCourseDeg : answer.ExactSpeedKn, step, way)) {
        if (!course && value < 0.0) {
            break;
        }
        const double courseDeg = course ? NormalDeg(value) : ownCourseDeg;
        const double speedKn = course ? ownSpeedKn : value;
        const auto [cpa, nearest] = Nearest(movers, Toward(courseDeg, speedKn));
        if (cpa >= requiredCpaNm) {
            answer.CourseDeg = courseDeg;
            answer.SpeedKn = speedKn;
            answer.Binding = nearest->Letter;
            answer.BestCpaNm = cpa;
            return answer;
        }
    }
    answer.Failure = ClearFailure::NotFound;
    return answer;
}

}  // namespace

const ClearAnswer& AnswerOf(const ClearAll& clear, ClearWay way) {
    switch (way) {
        case ClearWay::Port:
            return clear.Port;
        case ClearWay::Slower:
            return clear.Slower;
        case ClearWay::Starboard:
            break;
    }
    return clear.Starboard;
}

ClearAll ClearAllTargets(const PlotState& state, const Solutions& records, const ManoeuvreStart& start,
                         double requiredCpaNm, const DangerLimits& limits) {
    ClearAll clear;
    if (!(std::isfinite(requiredCpaNm) && requiredCpaNm > 0.0)) {
        FailAll(clear, ClearFailure::RequiredCpaNotPositive);
        return clear;
    }
    clear.Time = ResolveManoeuvreTime(state, records, start);
    if (!clear.Time.Valid()) {
        FailAll(clear, ClearFailure::ManoeuvreTime);
        return clear;
    }
    const double ownCourse = state.OwnCOG;
    const double ownSpeed = state.OwnSOG;
    const PlaneVector present = Toward(ownCourse, ownSpeed);
    std::vector<TargetMotion> motions;
    std::vector<Mover> movers;
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        motions.push_back(PresentMotion(state, state.Targets[i], RecordAt(records, i)));
        const TargetMotion& motion = motions.back();
        if (!motion.Known()) {
            continue;
        }
        const char letter = state.Targets[i].Letter;
        // A target that passes too near before the manoeuvre, or stands within the CPA at it,
        // is past clearing by any alteration then.
        const TrialTarget now = TrialOfTarget(motion, clear.Time, present, ownCourse, limits);
        if (now.PassesBeforeManoeuvre && now.BeforeCpaNm < requiredCpaNm) {
            FailAll(clear, ClearFailure::TooLate, letter, now.BeforeCpaNm);
            return clear;
        }
        const PlaneVector at = motion.PositionAfter(HoursToManoeuvre(motion, clear.Time));
        if (Length(at) <= requiredCpaNm) {
            FailAll(clear, ClearFailure::WithinAlready, letter, Length(at));
            return clear;
        }
        movers.push_back({i, letter, at, motion.TrueVelocityKn});
    }
    if (movers.empty()) {
        FailAll(clear, ClearFailure::NoTargetMotion);
        return clear;
    }
    if (const auto [cpa, nearest] = Nearest(movers, present); cpa >= requiredCpaNm) {
        FailAll(clear, ClearFailure::AlreadyClear, nearest->Letter, cpa);
        return clear;
    }

    const auto answerFrom = [&](const Edge& edge, bool course, double step, int way) {
        if (!edge.Found) {
            ClearAnswer none;
            none.Failure = ClearFailure::NotFound;
            none.Binding = edge.Binding;
            none.BestCpaNm = edge.BestCpaNm;
            return none;
        }
        ClearAnswer answer = Rounded(edge, course, step, way, ownCourse, ownSpeed, movers, requiredCpaNm);
        if (answer.Found()) {
            answer.Targets =
                TargetsUnder(state, motions, clear.Time, answer.CourseDeg, answer.SpeedKn, limits);
        }
        return answer;
    };
    if (ownSpeed <= 0.0) {
        clear.Starboard.Failure = clear.Port.Failure = ClearFailure::OwnShipStopped;
    } else {
        const auto onCourse = [&](double courseDeg) { return Toward(courseDeg, ownSpeed); };
        clear.Starboard = answerFrom(
            FirstClearing(movers, onCourse, ownCourse, ownCourse + 180.0, TurnStepDeg, requiredCpaNm), true,
            1.0, +1);
        clear.Port = answerFrom(
            FirstClearing(movers, onCourse, ownCourse, ownCourse - 180.0, TurnStepDeg, requiredCpaNm), true,
            1.0, -1);
    }
    const auto atSpeed = [&](double speedKn) { return Toward(ownCourse, speedKn); };
    clear.Slower =
        answerFrom(FirstClearing(movers, atSpeed, ownSpeed, 0.0, SpeedStepKn, requiredCpaNm), false, 0.1, -1);
    return clear;
}

}  // namespace orvik
