// A target over the ground: where each observation puts it in true motion (the own ship's
// dead-reckoned position then, plus the observed bearing and distance) and the straight track
// at a steady speed fitted through those positions. Worked this way, a change of the own
// ship's course or speed during the plot does not bend the target's track as it bends the
// relative one.
#pragma once

#include <vector>

#include "model/plot_state.h"
#include "platform/plane_vector.h"

namespace orvik {

// A position of the target at a time: hours and nautical miles east and north, both from
// a reference that the caller chooses.
struct TimedPosition {
    double Hours = 0.0;
    PlaneVector PositionNm;
};

// The positions over the ground of the observations first .. end - 1 of the target, in its
// order: hours from the time of observation `first`, miles from the own ship's dead-reckoned
// position at that time.
std::vector<TimedPosition> GroundPositions(const PlotState& state, const Target& target, int first, int end);

// The straight track at a steady velocity that fits the positions best: the sum of the
// squared distances of each position from where the track puts the target at its time is
// least. Each coordinate is fitted as a line in time, so the velocity is the slope of that
// line and the track passes through the mean position at the mean time.
struct GroundTrack {
    bool TimesSpread = false;  // the positions are not all of one time: the velocity is known
    double MeanHours = 0.0;
    PlaneVector MeanNm;
    PlaneVector VelocityKn;  // zero when the times do not spread
    double RmsNm = 0.0;      // root mean square of the positions' distances from the track
    PlaneVector At(double hours) const { return MeanNm + VelocityKn * (hours - MeanHours); }
};

// The track fitted through the positions; with no position, the zero track.
GroundTrack FitGroundTrack(const std::vector<TimedPosition>& positions);

// The share of each position in the fitted track's position at the given hours: the track's
// position then is the sum of the positions, each times its share (the shares sum to 1). So
// an error in one position moves the track's position by the error times its share. With
// times that do not spread, each position has the same share.
std::vector<double> TrackShares(const std::vector<TimedPosition>& positions, double hours);

}  // namespace orvik
