// What the user has told the plot of a target: its observations, the own ship, the range and
// the rings.
// A redraw that only follows a new window size sees the same inputs as the one before, and
// need not tell the user again of a fault it has already reported for them.
#pragma once

#include <vector>

#include "model/plot_state.h"

namespace orvik {

struct PlotInputs {
    std::vector<TPlot> Plots;  // the target's held plots
    double OwnCOG = 0.0;
    double OwnSOG = 0.0;
    int RangeNM = 0;
    int RingsNM = 0;
    bool RingsShown = false;
    friend bool operator==(const PlotInputs&, const PlotInputs&) = default;
};

// The inputs of one target's solution.
PlotInputs InputsOf(const PlotState& state, const Target& target);

}  // namespace orvik
