// Whether a target is altering course or speed: the last two observations set against the
// straight track that the earlier ones give, with the errors a radar plot allows.
//
// The track is fitted over the ground (ground_track.h) through every observation the solution
// uses but the last two, and carried on to the times of those two. A plotted observation may
// be off by the radar's bearing error across the line of sight and by its range error along
// it; the track carries the errors of the observations it was fitted through, each scaled by
// that observation's share in the track's position at the time (TrackShares). So an
// observation lies beyond what the errors allow when no set of errors within their limits,
// its own and those of the fitted observations, would bring it onto the track:
//
//   - one observation's error lies within the ellipse whose half-axes are the two limits
//     (the bearing limit as the distance across the line of sight, distance * sin 1 degree;
//     the range limit along it, 1.5 % of the distance but at least 0.05 M). The two errors
//     are independent, so both at their limit at once is not counted: the ellipse is their
//     root-sum-square combination, not the rectangle;
//   - the errors of different observations add as they come: the track's error at a time is
//     the sum of the fitted observations' errors times their shares, so the offsets it
//     allows are the sum of their ellipses, each scaled by the size of its share.
//
// An observation is off the track when its offset from it reaches beyond that sum of ellipses
// (its own included) in some direction. The target is altering when both of the last two are
// off: one alone may be a bad observation. The limits treat every error as the worst a
// careful plot makes; the own ship's dead-reckoned position is taken as exact.
#pragma once

#include <optional>
#include <string>

#include "model/plot_state.h"

namespace orvik {

inline constexpr double BearingErrorDeg = 1.0;       // radar bearing error, either way
inline constexpr double RangeErrorFraction = 0.015;  // radar range error, a fraction of the distance
inline constexpr double RangeErrorMinNm = 0.05;      // but never less than this, either way
// Two observations to fit a track through and the two set against it.
inline constexpr int ManoeuvreMinPlots = 4;

enum class ManoeuvreVerdict {
    TooFewObservations,  // fewer than ManoeuvreMinPlots used by the solution
    NoAlterationSeen,    // at most one of the last two off the track
    Altering,            // both of the last two off the track
};

struct ManoeuvreCheck {
    ManoeuvreVerdict Verdict = ManoeuvreVerdict::TooFewObservations;
    // When altering, the index in the target's table of the first observation that left the
    // straight track: the earliest k such that the track through the used observations before k
    // has every observation from k on off it. -1 otherwise.
    int FirstOffTrack = -1;
    // The root mean square of the fitted observations' distances from their track, nautical
    // miles: how well the earlier observations keep to a straight track.
    double FitRmsNm = 0.0;
    // For each of the last two observations, its offset from the track as a ratio to what the
    // errors allow in that direction: beyond 1 it is off the track.
    double LastButOneOffRatio = 0.0;
    double LastOffRatio = 0.0;
};

// Checks the observations the solution uses (from the target's first fitted one on).
ManoeuvreCheck CheckTargetManoeuvre(const PlotState& state, const Target& target);

// How well the observations the solution uses keep to one straight track over the ground:
// the root mean square of their distances from the track fitted through them all, nautical
// miles. None for fewer than three (two always lie on their track) or times that do not spread.
std::optional<double> TrackFitRmsNm(const PlotState& state, const Target& target);

// "altering", "no alteration seen", or why there is no verdict ("needs 4 observations"). A
// target not seen altering is not therefore steady: an alteration smaller than the errors
// allow, or begun at the last observation, is not seen yet.
std::string ManoeuvreText(ManoeuvreVerdict verdict);

}  // namespace orvik
