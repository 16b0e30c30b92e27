// Sea geometry for the trial-manoeuvre and avoiding-action tests, worked out the long way:
// both ships moved over the ground in true motion and the distance between them searched
// for its least value, never through the program's relative-motion formulas.
#pragma once

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/relative_motion.h"
#include "solved_state.h"
#include "test_support.h"

namespace orvik::test {

// East and north, nautical miles or knots.
struct Xy {
    double x = 0.0;
    double y = 0.0;
};
inline Xy operator+(Xy a, Xy b) {
    return {a.x + b.x, a.y + b.y};
}
inline Xy operator-(Xy a, Xy b) {
    return {a.x - b.x, a.y - b.y};
}
inline Xy operator*(Xy a, double k) {
    return {a.x * k, a.y * k};
}
inline double Len(Xy a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

constexpr double RadPerDeg = std::numbers::pi / 180.0;

inline Xy Polar(double bearingDeg, double distance) {
    return {distance * std::sin(bearingDeg * RadPerDeg), distance * std::cos(bearingDeg * RadPerDeg)};
}

// Compass bearing of a point, 0 up to 360.
inline double Compass(Xy a) {
    const double b = std::atan2(a.x, a.y) / RadPerDeg;
    return b < 0.0 ? b + 360.0 : b;
}

// The difference a - b of two bearings, -180 up to 180.
inline double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

// Hours from one time of day to another, across midnight when that is the shorter way.
inline double HoursBetween(double fromDay, double toDay) {
    double h = (toDay - fromDay) * 24.0;
    if (h < -12.0) {
        h += 24.0;
    } else if (h > 12.0) {
        h -= 24.0;
    }
    return h;
}

struct Obs {
    double time;      // fraction of a day
    double azimuth;   // degrees
    double distance;  // nautical miles
};

// A plot state on a large picture (RadiusPx 1007 on the 12-mile range) with the given own
// ship and targets (A, B, ...), every target solved by the program, A current.
inline SolvedPlot Picture(double ownCourse, double ownSpeed, const std::vector<std::vector<Obs>>& targets) {
    PlotState state = StateAt(2085);
    state.RangeNM = 12;
    state.OwnCOG = ownCourse;
    state.OwnSOG = ownSpeed;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i > 0) {
            AddTarget(state);
        }
        for (const Obs& o : targets[i]) {
            AddPlot(state, TPlot{o.time, o.azimuth, o.distance});
        }
    }
    SelectTarget(state, 0);
    return Solved(state);
}

// Both ships over the ground, the own ship at the origin at the first observation and on
// her course and speed since: the target stood at her position plus its plot at each
// observation, and moved at a steady velocity between the first and the last one.
struct GroundTracks {
    double startTime = 0.0;  // the first observation
    Xy ownVel;
    Xy targetStart;
    Xy targetVel;
    Xy Own(double hours) const { return ownVel * hours; }
    Xy Target(double hours) const { return targetStart + targetVel * hours; }
};

inline GroundTracks Ground(double ownCourse, double ownSpeed, Obs first, Obs last) {
    GroundTracks g;
    g.startTime = first.time;
    g.ownVel = Polar(ownCourse, ownSpeed);
    g.targetStart = Polar(first.azimuth, first.distance);
    const double run = HoursBetween(first.time, last.time);
    const Xy targetEnd = g.Own(run) + Polar(last.azimuth, last.distance);
    g.targetVel = (targetEnd - g.targetStart) * (1.0 / run);
    return g;
}

// The observations of a target that stood at targetAt (from the own ship) at time atTime and
// moves over the ground at targetVel, the own ship on ownCourse at ownSpeed; one for each time.
inline std::vector<Obs> Observations(double ownCourse, double ownSpeed, Xy targetAt, double atTime,
                                     Xy targetVel, const std::vector<double>& times) {
    std::vector<Obs> obs;
    const Xy ownVel = Polar(ownCourse, ownSpeed);
    for (double t : times) {
        const double h = HoursBetween(atTime, t);
        const Xy rel = targetAt + (targetVel - ownVel) * h;
        obs.push_back({t, Compass(rel), Len(rel)});
    }
    return obs;
}

// The least of a convex function of time on [from, to], by ternary search.
template <class F>
double ArgMin(F f, double from, double to) {
    for (int i = 0; i < 300; ++i) {
        const double a = from + (to - from) / 3.0;
        const double b = to - (to - from) / 3.0;
        if (f(a) <= f(b)) {
            to = b;
        } else {
            from = a;
        }
    }
    return (from + to) / 2.0;
}

// The closest approach of two ships in straight true motion from the given positions, within
// a day before or after: the distance between them searched for its least value.
struct Passing {
    double cpaNm = 0.0;
    double tcpaHours = 0.0;
    Xy cpaPoint;  // the target from the own ship then
};

inline Passing Simulate(Xy ownAt, Xy ownVel, Xy targetAt, Xy targetVel, double fromHours = -24.0,
                        double toHours = 24.0) {
    const auto apart = [&](double h) { return (targetAt + targetVel * h) - (ownAt + ownVel * h); };
    Passing p;
    p.tcpaHours = ArgMin([&](double h) { return Len(apart(h)); }, fromHours, toHours);
    p.cpaPoint = apart(p.tcpaHours);
    p.cpaNm = Len(p.cpaPoint);
    return p;
}

// The closest approach from the moment on only: what a navigator watching ahead sees.
inline double FutureCpa(Xy targetAt, Xy relVel) {
    return Simulate({}, {}, targetAt, relVel, 0.0, 48.0).cpaNm;
}

// Where the target first crosses the line of the own ship's heading after the moment: +1 ahead,
// -1 astern, 0 not within a day. Searched minute by minute, then halved down.
inline int CrossingSide(Xy targetAt, Xy relVel, double headingDeg) {
    const Xy ahead = Polar(headingDeg, 1.0);
    const Xy starboard = Polar(headingDeg + 90.0, 1.0);
    const auto athwart = [&](double h) {
        const Xy p = targetAt + relVel * h;
        return p.x * starboard.x + p.y * starboard.y;
    };
    const double step = 1.0 / 60.0;
    for (double h = 0.0; h < 24.0; h += step) {
        if ((athwart(h) < 0.0) != (athwart(h + step) < 0.0)) {
            double lo = h, hi = h + step;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                ((athwart(lo) < 0.0) == (athwart(mid) < 0.0) ? lo : hi) = mid;
            }
            const Xy p = targetAt + relVel * lo;
            return p.x * ahead.x + p.y * ahead.y > 0.0 ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace orvik::test
