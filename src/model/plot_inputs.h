// What the user has told the plot: the observations, the own ship, the range and the rings.
// A redraw that only follows a new window size sees the same inputs as the one before, and
// need not tell the user again of a fault it has already reported for them.
#pragma once

#include <utility>
#include <vector>

#include "model/plot_state.h"

namespace orvik {

struct PlotInputs {
    // Each target's letter and held plots.
    std::vector<std::pair<char, std::vector<TPlot>>> Targets;
    double OwnCOG = 0.0;
    double OwnSOG = 0.0;
    int RangeNM = 0;
    int RingsNM = 0;
    bool RingsShown = false;
    friend bool operator==(const PlotInputs&, const PlotInputs&) = default;
};

PlotInputs InputsOf(const PlotState& state, bool ringsShown);

}  // namespace orvik
