#include "training/target_alteration.h"

#include <algorithm>
#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/nav_maths.h"
#include "solution/relative_motion.h"
#include "solution/solution_status.h"

namespace orvik {

namespace {

// Observations from..to - 1 of the target as a target of their own.
Target Leg(const Target& target, int from, int to) {
    Target leg;
    leg.Letter = target.Letter;
    for (int i = from; i < to; ++i) {
        AddPlot(leg, target.Plots[static_cast<std::size_t>(i)]);
    }
    return leg;
}

// The CPA point of a solution, east and north of the own ship.
PlaneVector CpaPoint(const Solution& s) {
    return {s.CpaX, -s.CpaY};
}

// Below this the sine of the angle between the lines says they are parallel.
constexpr double ParallelSine = 1e-9;

}  // namespace

AlterationSolution SolveAlteration(const PlotState& state, const Target& target, int plotsBefore,
                                   const LocaleFacts& locale) {
    AlterationSolution a;
    if (plotsBefore < 2 || target.PlotCount - plotsBefore < 2) {
        return a;
    }
    const Target before = Leg(target, 0, plotsBefore);
    const Target after = Leg(target, plotsBefore, target.PlotCount);
    a.Before = SolveTarget(state, before, locale);
    a.After = SolveTarget(state, after, locale);
    if (StatusOf(before, a.Before) != SolutionStatus::Solved ||
        StatusOf(after, a.After) != SolutionStatus::Solved) {
        return a;
    }

    // Each line: its CPA point and the unit vector of its relative course.
    const PlaneVector p1 = CpaPoint(a.Before);
    const PlaneVector d1 = Toward(a.Before.RelCourse, 1.0);
    const PlaneVector p2 = CpaPoint(a.After);
    const PlaneVector d2 = Toward(a.After.RelCourse, 1.0);
    const double sine = Cross(d1, d2);
    if (std::abs(sine) < ParallelSine) {
        return a;
    }
    // p1 + s d1 = p2 + u d2: s, the miles along the old line from its CPA point to the turn.
    const double s = Cross(p2 - p1, d2) / sine;
    a.TurnNm = p1 + d1 * s;
    a.LinesAngleDeg = RadToDeg(std::asin(std::min(1.0, std::abs(sine))));

    // On the old line the target stands at the CPA point TCPA hours after the last
    // observation before the alteration, and runs at the old relative speed.
    a.HoursAfterLastBefore = a.Before.TcpaHours + s / a.Before.RelSpeed;
    const TPlot& lastBefore = target.Plots[static_cast<std::size_t>(plotsBefore) - 1];
    a.TimeOfDay = TimeOfDayAfter(lastBefore.Time, a.HoursAfterLastBefore);
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    const double newCpaHours = ElapsedHours(lastBefore.Time, last.Time) + a.After.TcpaHours;
    a.NewLineHoursAfterLastBefore = newCpaHours + Dot(a.TurnNm - p2, d2) / a.After.RelSpeed;
    a.Found = std::isfinite(a.HoursAfterLastBefore) && std::isfinite(a.NewLineHoursAfterLastBefore) &&
              std::isfinite(a.TurnNm.East) && std::isfinite(a.TurnNm.North);
    return a;
}

}  // namespace orvik
