#include "model/plot_inputs.h"

namespace orvik {

PlotInputs InputsOf(const PlotState& state, bool ringsShown) {
    PlotInputs inputs;
    for (int k = 0; k < state.PlotCount && k < MaxPlots; ++k) {
        inputs.Plots[k] = state.Plots[k];
    }
    inputs.PlotCount = state.PlotCount;
    inputs.OwnCOG = state.OwnCOG;
    inputs.OwnSOG = state.OwnSOG;
    inputs.RangeNM = state.RangeNM;
    inputs.RingsNM = state.RingsNM;
    inputs.RingsShown = ringsShown;
    return inputs;
}

}  // namespace orvik
