// The plotted targets as tracked-target sentences ($RATTM) for other equipment on board: one
// sentence per target with a solution, its figures carried forward to the present clock
// time. Networking is the Qt layer's; this file only writes the text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "solution/solution_record.h"

namespace orvik {

// A target whose last observation is older than this is reported lost ('L'); up to then it
// is still tracked ('T'), also from 10 to 15 minutes, since a manual plot is often taken
// only every few minutes and its figures hold until the operator drops the target. A last
// observation timed more than this after the clock (a mistyped time, or one of yesterday
// evening read the shorter way round midnight) is lost as well.
inline constexpr double LostAfterMinutes = 15.0;

// The number of a target in the sentence: its letter, A = 1 to J = 10, not its place in the
// list, so a target keeps its number when one before it is deleted. 0 for any other letter.
int TargetNumber(char letter);

// A target's figures as the sentence gives them, at the present clock time.
struct TrackedTarget {
    int Number = 0;  // 1 to 10, see TargetNumber
    char Letter = 'A';
    double DistanceNm = 0.0;  // from the own ship, now
    double BearingDeg = 0.0;  // true, from the own ship, now; 0 <= value < 360
    double SpeedKn = 0.0;     // the target's true speed
    double CourseDeg = 0.0;   // the target's true course
    double CpaNm = 0.0;
    double TcpaMinutes = 0.0;  // from now; negative once the CPA is passed
    char Status = 'T';         // 'T' tracked, 'L' lost: see LostAfterMinutes
    double UtcDay = 0.0;       // the time of these figures, UTC, as a fraction of a day
    friend bool operator==(const TrackedTarget&, const TrackedTarget&) = default;
};

// The target's figures at nowDay, the present clock time as a fraction of a day in the
// computer's time zone, as the plots are timed. The present position starts at the last
// plot and moves along the relative course at the relative speed for the time since that
// plot (the shorter way round the clock, as the solution takes spans across midnight); the
// TCPA of the solution, counted from the last plot, is counted from now instead.
// utcOffsetMinutes is how far the time zone is east of UTC (120 for UTC+2), which gives the
// UTC time of the figures. Nothing for a target without a complete solution: fewer than two
// plots, a run that ended in a fault, plots that give no direction, or a figure that is not
// finite.
std::optional<TrackedTarget> TrackTarget(const Target& target, const Solution& solution, double nowDay,
                                         int utcOffsetMinutes);

// The sentence with its checksum and CR LF:
//   $RATTM,nn,distance,bearing,T,speed,course,T,cpa,tcpa,N,ORVIK x,status,,hhmmss.ss,M*hh
// Distances in nautical miles with two decimals, angles, speed and TCPA (minutes) with one.
// When that would pass MaxSentenceLength, the distances, speed and TCPA are written with fewer
// decimals; when even whole numbers would, there is no sentence. Nor is there one for a
// record that TrackTarget would not give: a figure not finite, a number that is not its
// letter's, a status other than 'T' or 'L'.
std::optional<std::string> TrackedTargetSentence(const TrackedTarget& target);

// The sentences of every target that gives one, from the targets' solution records in their
// order; none while the state's solution is hidden.
std::vector<std::string> TrackedTargetSentences(const PlotState& state, const Solutions& records,
                                                double nowDay, int utcOffsetMinutes);

}  // namespace orvik
