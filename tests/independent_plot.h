// A plotting problem solved here the long way, for the trainer's tests: the relative-motion
// line found by searching every direction for the least sum of squared distances, closest
// approaches by plain vector geometry, alterations searched for degree by degree and knot by
// knot. None of it calls the program's solution, so agreement with the stored answers means
// something.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/plot_state.h"
#include "sea_geometry.h"
#include "training/practice_problem.h"

namespace orvik::test {

inline double Dot(Xy a, Xy b) {
    return a.x * b.x + a.y * b.y;
}
inline double CrossZ(Xy a, Xy b) {
    return a.x * b.y - a.y * b.x;
}

// The smaller angle between two directions, 0 to 180 degrees.
inline double Apart(double aDeg, double bDeg) {
    return std::abs(AngleDiff(aDeg, bDeg));
}

inline std::vector<Xy> Positions(const Target& target, int from, int to) {
    std::vector<Xy> p;
    for (int i = from; i < to; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        p.push_back(Polar(plot.Azimuth, plot.Distance));
    }
    return p;
}

// The line through the plots with the least sum of squared distances from them: it runs
// through their mean (moving it sideways only adds), so only its direction is searched,
// first over the half circle in tenths of a degree, then by thirds within the best step.
struct SearchedLine {
    Xy mean;
    Xy dir;  // unit, sensed from the first plot toward the last
};

inline SearchedLine SearchLine(const std::vector<Xy>& p) {
    Xy mean;
    for (const Xy& q : p) {
        mean = mean + q * (1.0 / static_cast<double>(p.size()));
    }
    const auto spread = [&](double courseDeg) {
        const Xy d = Polar(courseDeg, 1.0);
        double sum = 0.0;
        for (const Xy& q : p) {
            const double off = CrossZ(d, q - mean);
            sum += off * off;
        }
        return sum;
    };
    double best = 0.0;
    for (int tenth = 0; tenth < 1800; ++tenth) {
        if (spread(tenth / 10.0) < spread(best)) {
            best = tenth / 10.0;
        }
    }
    const double course = ArgMin(spread, best - 0.1, best + 0.1);
    SearchedLine line{mean, Polar(course, 1.0)};
    if (Dot(line.dir, p.back() - p.front()) < 0.0) {
        line.dir = line.dir * -1.0;
    }
    return line;
}

// A target (or one leg of it) worked from its plots: the line, the CPA on it, the relative
// motion from the first plot to the last, the true motion by both ships' runs over the
// ground, the TCPA from the last plot's place on the line.
struct WorkedTarget {
    SearchedLine line;
    Xy cpaPoint;
    double cpaNm = 0.0;
    double relCourseDeg = 0.0;
    double relSpeedKn = 0.0;
    double tcpaMin = 0.0;  // from the last plot
    double trueCourseDeg = 0.0;
    double trueSpeedKn = 0.0;
    Xy trueVel;
    Xy lastPlot;
    double firstTime = 0.0;
    double lastTime = 0.0;
    // Where the target stands on its line some hours after its last plot.
    Xy OnLine(double hours) const { return cpaPoint + line.dir * (relSpeedKn * (hours - tcpaMin / 60.0)); }
};

inline WorkedTarget Work(double ownCourse, double ownSpeed, const Target& target, int from, int to) {
    const std::vector<Xy> p = Positions(target, from, to);
    WorkedTarget w;
    w.line = SearchLine(p);
    w.cpaPoint = w.line.mean - w.line.dir * Dot(w.line.mean, w.line.dir);
    w.cpaNm = Len(w.cpaPoint);
    w.relCourseDeg = Compass(w.line.dir);
    const TPlot& first = target.Plots[static_cast<std::size_t>(from)];
    const TPlot& last = target.Plots[static_cast<std::size_t>(to) - 1];
    w.firstTime = first.Time;
    w.lastTime = last.Time;
    const double hours = HoursBetween(first.Time, last.Time);
    w.relSpeedKn = Len(p.back() - p.front()) / hours;
    w.tcpaMin = Dot(w.cpaPoint - p.back(), w.line.dir) / w.relSpeedKn * 60.0;
    const GroundTracks g = Ground(ownCourse, ownSpeed, {first.Time, first.Azimuth, first.Distance},
                                  {last.Time, last.Azimuth, last.Distance});
    w.trueVel = g.targetVel;
    w.trueCourseDeg = Compass(g.targetVel);
    w.trueSpeedKn = Len(g.targetVel);
    w.lastPlot = p.back();
    return w;
}

// The closest approach from a position at a relative velocity, from now on: the range now
// when the target is already opening.
struct Approach {
    double cpaNm = 0.0;
    double tcpaHours = 0.0;
};
inline Approach ApproachFrom(Xy at, Xy relVel) {
    const double speed2 = Dot(relVel, relVel);
    const double hours = speed2 > 0.0 ? std::max(0.0, -Dot(at, relVel) / speed2) : 0.0;
    return {Len(at + relVel * hours), hours};
}

// The place a target moving at the run of its first to last plot best fits all its plots at
// the time of the last one: each plot carried on to that time, and their mean.
inline Xy FittedLastPlace(const Target& target, Xy relVel) {
    const double lastTime = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1].Time;
    Xy sum;
    for (int i = 0; i < target.PlotCount; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        sum = sum + Polar(plot.Azimuth, plot.Distance) + relVel * HoursBetween(plot.Time, lastTime);
    }
    return sum * (1.0 / target.PlotCount);
}

// The motion the trial and the avoiding action take for target A: the run of its first to
// last plot, from the place that best fits every plot at the time of the last.
struct Present {
    Xy relVel;
    Xy trueVel;
    Xy at;
};

inline Present PresentOf(const PracticeProblem& p) {
    const Target& t = p.Targets[0];
    const TPlot& first = t.Plots[0];
    const TPlot& last = t.Plots[static_cast<std::size_t>(t.PlotCount) - 1];
    Present present;
    present.relVel = (Polar(last.Azimuth, last.Distance) - Polar(first.Azimuth, first.Distance)) *
                     (1.0 / HoursBetween(first.Time, last.Time));
    present.trueVel = present.relVel + Polar(p.OwnCourseDeg, p.OwnSpeedKn);
    present.at = FittedLastPlace(t, present.relVel);
    return present;
}

// The first moment from now (hours) at which a target at `at` moving at relVel comes within
// rangeNm, by steps of a minute and halving; nothing within a day.
inline std::optional<double> HoursUntilWithin(Xy at, Xy relVel, double rangeNm) {
    const auto outside = [&](double h) { return Len(at + relVel * h) > rangeNm; };
    const double step = 1.0 / 60.0;
    for (double h = 0.0; h < 24.0; h += step) {
        if (outside(h) && !outside(h + step)) {
            double lo = h, hi = h + step;
            for (int i = 0; i < 80; ++i) {
                const double mid = (lo + hi) / 2;
                (outside(mid) ? lo : hi) = mid;
            }
            return (lo + hi) / 2;
        }
    }
    return std::nullopt;
}

// The least value in [from, to] at which the test first holds, stepping by `step` and halving
// to the edge; nothing when it never holds.
template <class F>
std::optional<double> FirstWhere(F holds, double from, double to, double step) {
    for (double x = from; x < to; x += step) {
        const double next = std::min(x + step, to);
        if (!holds(x) && holds(next)) {
            double lo = x, hi = next;
            for (int i = 0; i < 80; ++i) {
                const double mid = (lo + hi) / 2;
                (holds(mid) ? hi : lo) = mid;
            }
            return (lo + hi) / 2;
        }
    }
    return std::nullopt;
}

}  // namespace orvik::test
