// The levels of difficulty of the trainer's problems: how many observations, how far apart,
// and whether they carry the error of a real radar. Every level draws own and target speeds
// of 5 to 25 knots, and the display range (3 to 24 M) follows from where the plots fall.
#pragma once

#include <string>

namespace orvik {

struct Difficulty {
    int Level = 1;
    std::string Name;         // "Basic", "Standard", "Advanced", "Radar"
    int MinObservations = 3;  // of a target, or of each leg of a target that alters
    int MaxObservations = 3;
    int MinIntervalMin = 6;  // whole minutes between observations
    int MaxIntervalMin = 6;
    bool EvenIntervals = true;   // one interval throughout, drawn once
    bool PlottingError = false;  // bearings and ranges carry a radar's error (below)
    int MinTargets = 2;          // WhichDangerous: how many targets
    int MaxTargets = 2;
};

// Level 1 Basic: two or three observations six minutes apart. Level 2 Standard: three or four,
// three to six minutes apart. Level 3 Advanced: four to six at uneven intervals. Level 4
// Radar: as Advanced, with plotting error. A level outside 1 to 4 is taken as the nearest.
Difficulty DifficultyOf(int level);

// The plotting error of level 4, as a radar's bearing and range are taken: a bearing within
// half a degree, a range within 1 % or 0.05 M, whichever is more; spread evenly within those.
inline constexpr double BearingErrorDeg = 0.5;
inline constexpr double RangeErrorShare = 0.01;
inline constexpr double RangeErrorLeastNm = 0.05;

// How observations are written down at every level: bearings to a tenth of a degree, ranges
// to a hundredth of a mile. The answers are worked from these written values.
inline constexpr int BearingTenthsPerDeg = 10;
inline constexpr int RangeHundredthsPerNm = 100;

}  // namespace orvik
