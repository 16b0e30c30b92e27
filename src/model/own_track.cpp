/*
 * Keeps the own ship's legs in time order and finds the leg, and the observations, that belong to
 * a time of day. Edits work on a copy whose last leg has been overwritten with OwnCOG and OwnSOG;
 * once the copy is stored, the pair is read back from the new last leg, so the two agree after
 * each successful change.
 */
#include "model/own_track.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/entries.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// The stored track with its present leg brought to OwnCOG and OwnSOG.
std::vector<OwnLeg> SyncedTrack(const PlotState& state) {
    std::vector<OwnLeg> legs = state.OwnTrack;
    if (!legs.empty()) {
        legs.back().CourseDeg = state.OwnCOG;
        legs.back().SpeedKn = state.OwnSOG;
    }
    return legs;
}

// Needs a track of at least one leg, since back() is not checked; both callers store one first.
void TakePresentLeg(PlotState& state) {
    state.OwnCOG = state.OwnTrack.back().CourseDeg;
    state.OwnSOG = state.OwnTrack.back().SpeedKn;
}

}  // namespace

std::vector<OwnLeg> OwnLegs(const PlotState& state) {
    if (state.OwnTrack.empty()) {
        return {OwnLeg{0.0, state.OwnCOG, state.OwnSOG}};
    }
    return SyncedTrack(state);
}

bool HeldOneLeg(const PlotState& state) {
    return state.OwnTrack.size() <= 1;
}

bool StartOwnLeg(PlotState& state, double fromTime, double courseDeg, double speedKn) {
    // The ranges are negated as a whole so that a NaN, which fails every comparison, is refused
    // too.
    if (!(courseDeg >= 0.0 && courseDeg < 360.0) || !(speedKn >= 0.0 && speedKn <= MaxOwnSpeedKn) ||
        !(fromTime >= 0.0 && fromTime < 1.0)) {
        return false;
    }
    std::vector<OwnLeg> legs = SyncedTrack(state);
    if (legs.empty()) {
        legs.push_back({fromTime, state.OwnCOG, state.OwnSOG});
    }
    const OwnLeg leg{fromTime, courseDeg, speedKn};
    // Changes after the first leg stand in the order of their time since the first change.
    const double reference = legs.size() > 1 ? legs[1].FromTime : fromTime;
    // Signed time since the first change: with that at 23:50, a change at 00:10 stands 20 minutes
    // after it, and one at 23:40 stands 10 minutes before it and goes in at index 1.
    const double after = DaysAfter(reference, fromTime);
    std::size_t index = legs.size();
    for (std::size_t k = 1; k < legs.size(); ++k) {
        const double heldAfter = DaysAfter(reference, legs[k].FromTime);
        if (std::abs(heldAfter - after) < SameLegDays) {
            index = k;
            legs[k] = leg;
            break;
        }
        if (heldAfter > after) {
            index = k;
            legs.insert(legs.begin() + static_cast<std::ptrdiff_t>(k), leg);
            break;
        }
    }
    if (index == legs.size()) {
        legs.push_back(leg);
    }
    // Tested on the finished copy: correcting a held leg of a full track adds none and passes,
    // while a 25th leg is dropped with the state untouched.
    if (legs.size() > static_cast<std::size_t>(MaxOwnLegs)) {
        return false;
    }
    state.OwnTrack = std::move(legs);
    TakePresentLeg(state);
    return true;
}

bool RemoveOwnLeg(PlotState& state, int index) {
    if (state.OwnTrack.size() < 2 || index < 0 || index >= static_cast<int>(state.OwnTrack.size())) {
        return false;
    }
    std::vector<OwnLeg> legs = SyncedTrack(state);
    legs.erase(legs.begin() + index);
    state.OwnTrack = std::move(legs);
    TakePresentLeg(state);
    // Cleared only after TakePresentLeg has read the remaining leg.
    if (state.OwnTrack.size() == 1) {
        state.OwnTrack.clear();
    }
    return true;
}

int OwnLegIndexAt(const PlotState& state, double time) {
    const std::vector<OwnLeg>& legs = state.OwnTrack;
    int index = 0;
    for (std::size_t k = 1; k < legs.size(); ++k) {
        // The search runs to the end, so the last leg begun by then wins.
        if (DaysAfter(legs[k].FromTime, time) >= 0.0) {
            index = static_cast<int>(k);
        }
    }
    return index;
}

OwnLeg OwnLegAt(const PlotState& state, double time) {
    return OwnLegs(state)[static_cast<std::size_t>(OwnLegIndexAt(state, time))];
}

int PlotsBeforePresentLeg(const PlotState& state, const Target& target) {
    if (HeldOneLeg(state)) {
        return 0;
    }
    const double presentFrom = state.OwnTrack.back().FromTime;
    int count = 0;
    for (int i = 0; i < target.PlotCount && i < MaxPlots; ++i) {
        if (DaysAfter(presentFrom, target.Plots[static_cast<std::size_t>(i)].Time) < 0.0) {
            // Not a tally but the end of the hollow part: everything up to the last earlier
            // observation counts.
            count = i + 1;
        }
    }
    return count;
}

int FirstSolidPlot(const PlotState& state, const Target& target) {
    return std::max(FirstFittedPlot(target), PlotsBeforePresentLeg(state, target));
}

}  // namespace orvik
