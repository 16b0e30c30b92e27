#include "model/plot_inputs.h"

namespace orvik {

PlotInputs InputsOf(const PlotState& state, bool ringsShown) {
    PlotInputs inputs;
    for (const Target& target : state.Targets) {
        inputs.Targets.emplace_back(
            target.Letter, std::vector<TPlot>(target.Plots.begin(), target.Plots.begin() + target.PlotCount));
    }
    inputs.OwnCOG = state.OwnCOG;
    inputs.OwnSOG = state.OwnSOG;
    inputs.RangeNM = state.RangeNM;
    inputs.RingsNM = state.RingsNM;
    inputs.RingsShown = ringsShown;
    return inputs;
}

}  // namespace orvik
