// The own ship's track during a plot: the courses and speeds she steered, each from the time
// of day it was set. A plot with no change of course or speed keeps no track at all: OwnCOG
// and OwnSOG are then held throughout, as they always were. Times of day carry no date: a
// change is placed among the others by the time since the first change, within 12 hours
// either way, as observations are among a target's.
#pragma once

#include <vector>

#include "model/plot_state.h"

namespace orvik {

// Two changes of course closer together than this are one change, corrected.
inline constexpr double SameLegDays = 0.5 / 86400.0;
// The most legs a track holds: far more changes of course than one plot sees.
inline constexpr int MaxOwnLegs = 24;

// The track as the solution reads it: never empty, in time order. The last leg's course and
// speed are OwnCOG and OwnSOG, whatever the stored leg says: a present course typed in the
// own-ship box or fed by the ship's sensors corrects the present leg, as it corrected the
// whole plot before any change was recorded. Without a stored track the one leg is
// {0, OwnCOG, OwnSOG}.
std::vector<OwnLeg> OwnLegs(const PlotState& state);

// Whether the own ship has held one course and speed throughout: a track of no leg or one.
bool HeldOneLeg(const PlotState& state);

// The own ship changed to courseDeg at speedKn at the time of day fromTime. The first change
// records the course and speed held until then as the first leg. A change at the time of a
// held change (to the second) corrects it; the first leg is never replaced so. A change after
// every other becomes the present one and sets OwnCOG and OwnSOG; one typed late, between
// two held changes, goes in its place and leaves them. False, and nothing changed, for a
// course outside 0 to under 360, a speed outside 0 to MaxOwnSpeedKn, a time outside the day
// or a new leg for a track of MaxOwnLegs.
bool StartOwnLeg(PlotState& state, double fromTime, double courseDeg, double speedKn);

// Removes leg index (0-based) of a track of two legs or more; the last one left is then
// the present one, and OwnCOG and OwnSOG take its course and speed. One leg left is no track:
// it is held throughout. False, and nothing changed, for an index outside the track or a
// track of one leg.
bool RemoveOwnLeg(PlotState& state, int index);

// The index, in OwnLegs, of the leg in force at a time of day: the last leg begun at or before
// it, the first leg for any time before the second began.
int OwnLegIndexAt(const PlotState& state, double time);

// The course and speed in force at a time of day.
OwnLeg OwnLegAt(const PlotState& state, double time);

// How many of the target's first observations were taken before the own ship's present leg
// began: they lie off the present relative track, and the picture draws them hollow. Zero
// when she has held one course and speed throughout.
int PlotsBeforePresentLeg(const PlotState& state, const Target& target);

// The first of the target's observations drawn solid: those before it were taken before the
// own ship's present leg or are left out of the fit (Target::FitFrom), and are drawn hollow.
// PlotCount when none is solid; 0 with a plot on one course, fitted whole.
int FirstSolidPlot(const PlotState& state, const Target& target);

}  // namespace orvik
