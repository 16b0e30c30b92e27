#include "solution/exact_solution.h"

#include <array>
#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/nav_maths.h"
#include "solution/relative_motion.h"

namespace orvik {

namespace {

// A position east and north of the own ship, nautical miles.
struct Position {
    double East = 0.0;
    double North = 0.0;
};

Position PositionOf(const TPlot& plot) {
    const double b = DegToRad(plot.Azimuth);
    return {plot.Distance * std::sin(b), plot.Distance * std::cos(b)};
}

double Dot(const Position& a, const Position& b) {
    return a.East * b.East + a.North * b.North;
}

Position Minus(const Position& a, const Position& b) {
    return {a.East - b.East, a.North - b.North};
}

struct ExactFit {
    bool NoDirection = false;
    Position Cpa;        // the foot of the perpendicular from the own ship, or the one position
    Position Direction;  // unit vector of the relative course
};

ExactFit FitObservations(const Target& target) {
    const int n = target.PlotCount;
    std::array<Position, MaxPlots> p{};
    Position mean;
    for (int i = 0; i < n; ++i) {
        p[i] = PositionOf(target.Plots[static_cast<std::size_t>(i)]);
        mean.East += p[i].East / n;
        mean.North += p[i].North / n;
    }
    const Position& first = p[0];
    const Position& last = p[n - 1];

    ExactFit fit;
    bool coincident = true;
    for (int i = 1; i < n; ++i) {
        const Position d = Minus(p[i], first);
        coincident = coincident && std::hypot(d.East, d.North) <= CoincidentNm;
    }
    if (coincident) {
        // No direction: the target keeps its place, and that place is its closest approach.
        fit.NoDirection = true;
        fit.Cpa = first;
        return fit;
    }

    // The spread about the mean; its major axis lies at the angle theta from east toward north.
    double see = 0.0, snn = 0.0, sen = 0.0;
    for (int i = 0; i < n; ++i) {
        const Position d = Minus(p[i], mean);
        see += d.East * d.East;
        snn += d.North * d.North;
        sen += d.East * d.North;
    }
    const Position run = Minus(last, first);
    Position dir;
    if (std::hypot(see - snn, 2 * sen) <= 1e-12 * (see + snn)) {
        // Spread alike every way (points on a circle or the corners of a square): no axis to
        // take, so the way from the first observation to the last gives the direction.
        const double length = std::hypot(run.East, run.North);
        if (length <= CoincidentNm) {
            fit.NoDirection = true;
            fit.Cpa = mean;
            return fit;
        }
        dir = {run.East / length, run.North / length};
    } else {
        const double theta = 0.5 * std::atan2(2 * sen, see - snn);
        dir = {std::cos(theta), std::sin(theta)};
    }
    // The axis has no sense of its own: it points from the first observation toward the last.
    if (Dot(run, dir) < 0.0) {
        dir = {-dir.East, -dir.North};
    }
    fit.Direction = dir;
    const double along = Dot(mean, dir);
    fit.Cpa = {mean.East - along * dir.East, mean.North - along * dir.North};
    return fit;
}

}  // namespace

void DrawLineThroughCpa(const PlotState& state, double cpaEastNm, double cpaNorthNm, double directionEast,
                        double directionNorth, Solution& s) {
    // Pixels for drawing: east to the right, south downwards, RadiusPx pixels to RangeNM miles.
    const double pxPerNm = CheckedDiv(state.RadiusPx, state.RangeNM);
    const double cpaRightPx = cpaEastNm * pxPerNm;
    const double cpaDownPx = -cpaNorthNm * pxPerNm;
    const double r = state.RadiusPx;
    const double halfChord2 = r * r - (cpaRightPx * cpaRightPx + cpaDownPx * cpaDownPx);
    s.LineMeetsCircle = !s.FitFailed && halfChord2 >= 0.0;
    if (s.LineMeetsCircle) {
        // The CPA point is the middle of the chord; the line runs from behind it to ahead.
        const double h = std::sqrt(halfChord2);
        const double rightPx = directionEast * h;
        const double downPx = -directionNorth * h;
        s.LineFrom = {Floor32(state.CenterX + cpaRightPx - rightPx),
                      Floor32(state.CenterY + cpaDownPx - downPx)};
        s.LineTo = {Floor32(state.CenterX + cpaRightPx + rightPx),
                    Floor32(state.CenterY + cpaDownPx + downPx)};
    }
    s.Done = SolveStep::MotionLine;
    if (!s.FitFailed) {
        s.CpaPoint = {Floor32(state.CenterX + cpaRightPx), Floor32(state.CenterY + cpaDownPx)};
    }
    s.Done = SolveStep::CpaLine;

    s.CpaNm = std::hypot(cpaEastNm, cpaNorthNm);
    s.CpaX = cpaEastNm;
    s.CpaY = -cpaNorthNm;
}

void RunExactSolution(const PlotState& state, const Target& target, const LocaleFacts& locale, Solution& s,
                      RunBoxes& boxes) {
    const ExactFit fit = FitObservations(target);
    s.FitFailed = fit.NoDirection;
    s.Done = SolveStep::Fit;

    DrawLineThroughCpa(state, fit.Cpa.East, fit.Cpa.North, fit.Direction.East, fit.Direction.North, s);

    // The fit's direction is the zero vector when it failed; the course is then not taken.
    const double relCourseDeg = NormalDeg(RadToDeg(std::atan2(fit.Direction.East, fit.Direction.North)));
    FinishSolutionRun(
        state, target, locale, relCourseDeg,
        [&](const Solution& solved) {
            const Position last = PositionOf(target.Plots[static_cast<std::size_t>(target.PlotCount) - 1]);
            // Miles along the relative course from the CPA to the last observation's projection:
            // positive when the last observation lies beyond the CPA, which is then behind.
            const double beyondNm = Dot(Minus(last, fit.Cpa), fit.Direction);
            const double hours = CheckedDiv(std::abs(beyondNm), solved.RelSpeed);
            return beyondNm > 0.0 ? -hours : hours;
        },
        s, boxes);
}

}  // namespace orvik
