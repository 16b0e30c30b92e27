// Targets solved from given observations, for the tests of the figures worked from a solution.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/relative_motion.h"
#include "test_support.h"

namespace orvik::test {

inline constexpr double DegRad = std::numbers::pi / 180;

// An observation by time, bearing and distance.
struct Sight {
    double time, bearing, distance;
};

// An observation of a target standing eastNm east and northNm north of the own ship.
inline Sight SightAt(double time, double eastNm, double northNm) {
    double bearing = std::atan2(eastNm, northNm) / DegRad;
    if (bearing < 0) {
        bearing += 360;
    }
    return {time, bearing >= 360 ? 0.0 : bearing, std::hypot(eastNm, northNm)};
}

struct OwnShip {
    double course = 0, speed = 15;
};

// A plot and its targets' solution records, kept beside it as the plot document keeps them.
struct SolvedPlot : PlotState {
    Solutions Records;
    // Solves every target again from its record, as a change to the plot does.
    void SolveAgain(const LocaleFacts& locale = {}) { SolveAllTargets(*this, locale, Records); }
    const Solution& Of(std::size_t index) const { return RecordAt(Records, index); }
    const Solution& CurrentRecord() const { return Of(static_cast<std::size_t>(CurrentIndex)); }
};

// A state solved: its targets' records beside it.
inline SolvedPlot Solved(const PlotState& state, const LocaleFacts& locale = {}) {
    SolvedPlot plot{state, {}};
    plot.SolveAgain(locale);
    return plot;
}

// The start state at a picture of the given side and range, the own ship as given and one
// target per list of observations (letters A, B, ...), every target solved.
inline SolvedPlot SolvedState(SolveMode mode, int side, int range, OwnShip own,
                              const std::vector<std::vector<Sight>>& targets) {
    PlotState state = StateAt(side);
    state.RangeNM = range;
    state.Solve = mode;
    state.OwnCOG = own.course;
    state.OwnSOG = own.speed;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        if (t > 0) {
            AddTarget(state);
        }
        for (const Sight& s : targets[t]) {
            AddPlot(state, TPlot{s.time, s.bearing, s.distance});
        }
    }
    return Solved(state);
}

// Minutes of a time of day.
inline double MinutesOf(double timeOfDay) {
    return timeOfDay * 24 * 60;
}

}  // namespace orvik::test
