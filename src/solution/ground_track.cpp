/*
 * Places observations over the ground, fits a steady straight track through them by least squares,
 * and tells how much each position weighs in it. GroundPositions makes the list that
 * FitGroundTrack and TrackShares work on. Both of these count time from the mean hour found by
 * SpreadOf, so the shares for an hour rebuild what the fitted track's At gives for that hour.
 */
#include "solution/ground_track.h"

#include <cmath>
#include <cstddef>

#include "solution/dead_reckoning.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

struct TimeSpread {
    double MeanHours = 0.0;
    double SumSquares = 0.0;  // of the hours about their mean
};

TimeSpread SpreadOf(const std::vector<TimedPosition>& positions) {
    TimeSpread spread;
    if (positions.empty()) {
        return spread;
    }
    for (const TimedPosition& p : positions) {
        spread.MeanHours += p.Hours;
    }
    spread.MeanHours /= static_cast<double>(positions.size());
    for (const TimedPosition& p : positions) {
        spread.SumSquares += (p.Hours - spread.MeanHours) * (p.Hours - spread.MeanHours);
    }
    return spread;
}

}  // namespace

// A range that is empty or reaches outside the plots gives an empty list, before the first plot's
// time is read.
std::vector<TimedPosition> GroundPositions(const PlotState& state, const Target& target, int first, int end) {
    std::vector<TimedPosition> positions;
    if (first < 0 || end > target.PlotCount || first >= end) {
        return positions;
    }
    const double referenceTime = target.Plots[static_cast<std::size_t>(first)].Time;
    for (int i = first; i < end; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        positions.push_back(
            {ElapsedHours(referenceTime, plot.Time),
             OwnPositionNm(state, referenceTime, plot.Time) + Toward(plot.Azimuth, plot.Distance)});
    }
    return positions;
}

GroundTrack FitGroundTrack(const std::vector<TimedPosition>& positions) {
    GroundTrack track;
    if (positions.empty()) {
        return track;
    }
    const double n = static_cast<double>(positions.size());
    const TimeSpread spread = SpreadOf(positions);
    track.MeanHours = spread.MeanHours;
    PlaneVector slopeSum;
    for (const TimedPosition& p : positions) {
        track.MeanNm = track.MeanNm + p.PositionNm * (1.0 / n);
    }
    for (const TimedPosition& p : positions) {
        slopeSum = slopeSum + (p.PositionNm - track.MeanNm) * (p.Hours - spread.MeanHours);
    }
    // With all times equal the velocity stays zero, and At then gives the mean position at every
    // hour.
    track.TimesSpread = spread.SumSquares > 0.0;
    if (track.TimesSpread) {
        // Two positions 5 miles apart at 0 and 0.5 hours: 2 x 2.5 x 0.25 = 1.25, over a spread of
        // 0.125, is 10 knots.
        track.VelocityKn = slopeSum * (1.0 / spread.SumSquares);
    }
    double squares = 0.0;
    for (const TimedPosition& p : positions) {
        const PlaneVector off = p.PositionNm - track.At(p.Hours);
        squares += Dot(off, off);
    }
    track.RmsNm = std::sqrt(squares / n);
    return track;
}

// Beyond the observed times the shares grow: for times 0 and 1 asked at hour 2 they are -1 and 2,
// so an error in the later position counts double.
std::vector<double> TrackShares(const std::vector<TimedPosition>& positions, double hours) {
    std::vector<double> shares;
    const double n = static_cast<double>(positions.size());
    const TimeSpread spread = SpreadOf(positions);
    for (const TimedPosition& p : positions) {
        double share = 1.0 / n;
        if (spread.SumSquares > 0.0) {
            share += (p.Hours - spread.MeanHours) * (hours - spread.MeanHours) / spread.SumSquares;
        }
        shares.push_back(share);
    }
    return shares;
}

}  // namespace orvik
