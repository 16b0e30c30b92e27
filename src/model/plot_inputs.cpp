#include "model/plot_inputs.h"

namespace orvik {

PlotInputs InputsOf(const PlotState& state, const Target& target, bool ringsShown) {
    PlotInputs inputs;
    inputs.Plots.assign(target.Plots.begin(), target.Plots.begin() + target.PlotCount);
    inputs.OwnCOG = state.OwnCOG;
    inputs.OwnSOG = state.OwnSOG;
    inputs.RangeNM = state.RangeNM;
    inputs.RingsNM = state.RingsNM;
    inputs.RingsShown = ringsShown;
    return inputs;
}

}  // namespace orvik
