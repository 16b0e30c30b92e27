/*
 * Maps a level number to the ranges a problem is drawn from. Settings a level does not assign keep
 * the defaults of the struct, so levels 1 and 2 have even intervals and no plotting error.
 */
#include "training/difficulty.h"

#include <algorithm>

namespace orvik {

Difficulty DifficultyOf(int level) {
    Difficulty d;
    // Level 0 becomes 1 and level 9 becomes 4. The switch tests the clamped value, so its default
    // branch sees only 3 and 4.
    d.Level = std::clamp(level, 1, 4);
    switch (d.Level) {
        case 1:
            d.Name = "Basic";
            d.MinObservations = 2;
            d.MaxObservations = 3;
            d.MinIntervalMin = d.MaxIntervalMin = 6;
            d.MinTargets = d.MaxTargets = 2;
            break;
        case 2:
            d.Name = "Standard";
            d.MinObservations = 3;
            d.MaxObservations = 4;
            d.MinIntervalMin = 3;
            d.MaxIntervalMin = 6;
            d.MinTargets = 2;
            d.MaxTargets = 3;
            break;
        default:
            d.Name = d.Level == 3 ? "Advanced" : "Radar";
            d.MinObservations = 4;
            d.MaxObservations = 6;
            d.MinIntervalMin = 3;
            d.MaxIntervalMin = 6;
            d.EvenIntervals = false;
            d.PlottingError = d.Level == 4;
            d.MinTargets = 3;
            d.MaxTargets = 4;
            break;
    }
    return d;
}

}  // namespace orvik
