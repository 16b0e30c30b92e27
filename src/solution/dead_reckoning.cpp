#include "solution/dead_reckoning.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/own_track.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// h brought within [lo, hi]; lo may be minus infinity and hi plus infinity.
double Within(double h, double lo, double hi) {
    return std::min(std::max(h, lo), hi);
}

}  // namespace

PlaneVector OwnPositionNm(const PlotState& state, double referenceTime, double time) {
    const std::vector<OwnLeg> legs = OwnLegs(state);
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // Leg k runs from hour starts[k] to hour starts[k + 1] after the reference time. Each
    // change is counted from the one before it, so a track of short legs may run across
    // midnight and beyond 12 hours from the reference without a leg changing places.
    std::vector<double> starts(legs.size() + 1);
    starts.front() = -Infinity;
    starts.back() = Infinity;
    for (std::size_t k = 1; k < legs.size(); ++k) {
        starts[k] = k == 1 ? ElapsedHours(referenceTime, legs[k].FromTime)
                           : std::max(starts[k - 1],
                                      starts[k - 1] + ElapsedHours(legs[k - 1].FromTime, legs[k].FromTime));
    }
    const double hours = ElapsedHours(referenceTime, time);
    PlaneVector run;
    for (std::size_t k = 0; k < legs.size(); ++k) {
        // The part of leg k between the reference time and `time`, negative when `time` is earlier.
        const double legHours =
            Within(hours, starts[k], starts[k + 1]) - Within(0.0, starts[k], starts[k + 1]);
        if (legHours != 0.0) {
            run = run + Toward(legs[k].CourseDeg, legs[k].SpeedKn * legHours);
        }
    }
    return run;
}

PlaneVector OwnVelocityAtKn(const PlotState& state, double time) {
    const OwnLeg leg = OwnLegAt(state, time);
    return Toward(leg.CourseDeg, leg.SpeedKn);
}

PlaneVector OwnPresentVelocityKn(const PlotState& state) {
    return Toward(state.OwnCOG, state.OwnSOG);
}

}  // namespace orvik
