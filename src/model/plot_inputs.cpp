/*
 * Gathers the held plots, own ship, range and rings into one comparable record, without the stale
 * entries that would make equal inputs differ.
 */
#include "model/plot_inputs.h"

namespace orvik {

PlotInputs InputsOf(const PlotState& state, const Target& target) {
    PlotInputs inputs;
    inputs.Plots.assign(target.Plots.begin(), target.Plots.begin() + target.PlotCount);
    inputs.OwnCOG = state.OwnCOG;
    inputs.OwnSOG = state.OwnSOG;
    inputs.RangeNM = state.RangeNM;
    inputs.RingsNM = state.RingsNM;
    inputs.RingsShown = state.RingsShown;
    return inputs;
}

}  // namespace orvik
