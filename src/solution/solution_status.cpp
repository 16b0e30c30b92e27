#include "solution/solution_status.h"

#include <cmath>

#include "platform/float_error.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

bool AllFinite(const Solution& s) {
    for (double x :
         {s.CpaNm, s.CpaX, s.CpaY, s.RelCourse, s.RelSpeed, s.TrueCourse, s.TrueSpeed, s.TcpaHours}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

}  // namespace

SolutionStatus StatusOf(const Target& whole, const Solution& s) {
    // The observations the solution uses.
    const Target target = FittedObservations(whole);
    if (target.PlotCount < 2) {
        return SolutionStatus::TooFewObservations;
    }
    if (!s.Ran) {
        return SolutionStatus::NotSolved;
    }
    if (s.Fault || !Reached(s, SolveStep::Tcpa) || !AllFinite(s)) {
        return SolutionStatus::Faulted;
    }
    const TPlot& first = target.Plots[0];
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    // Taken the other way round, the speeds come out negative and every time from them runs
    // backwards: no figure of such a run can be trusted.
    if (ElapsedHours(first.Time, last.Time) <= 0.0) {
        return SolutionStatus::OutOfTimeOrder;
    }
    // Without relative motion there is no line, so no CPA ahead, no crossing and no TCPA.
    if (s.FitFailed || s.RelSpeed <= 0.0) {
        return SolutionStatus::NoRelativeMotion;
    }
    return SolutionStatus::Solved;
}

std::string StatusText(const Target& target, const Solution& s) {
    switch (StatusOf(target, s)) {
        case SolutionStatus::Solved:
            return "Solved";
        case SolutionStatus::TooFewObservations:
            return "Needs two observations";
        case SolutionStatus::NotSolved:
            return "Not solved yet";
        case SolutionStatus::Faulted:
            if (s.Fault) {
                return std::string("No solution: ") + FaultText(s.Fault->Kind);
            }
            return "No solution: the run did not finish";
        case SolutionStatus::OutOfTimeOrder:
            return "No solution: last observation timed before the first";
        case SolutionStatus::NoRelativeMotion:
            return "No relative motion";
    }
    return "No solution";
}

}  // namespace orvik
