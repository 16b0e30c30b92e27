#include "model/plot_state.h"

namespace orvik {

void SetStartValues(PlotState& state) {
    state.Rotation = 0;
    state.RangeNM = 6;
    state.RingsNM = 1;
    state.OwnCOG = 0.0;
    state.OwnSOG = 15.0;
    state.ShowPlotTimes = false;
    state.OwnVectorColor = Navy;
    state.TrueVectorColor = Black;
    state.RelVectorColor = Green;
    state.PlotColor = Red;
    state.RelLineColor = Green;
    state.VectorMin = 6;
    state.PlotCount = 0;
}

bool AddPlot(PlotState& state, const TPlot& plot) {
    if (state.PlotCount < 0 || state.PlotCount >= MaxPlots) {
        return false;
    }
    state.Plots[state.PlotCount] = plot;
    ++state.PlotCount;
    return true;
}

bool RemovePlot(PlotState& state, int index) {
    if (index < 0 || index >= state.PlotCount) {
        return false;
    }
    for (int k = index; k < state.PlotCount - 1; ++k) {
        state.Plots[k] = state.Plots[k + 1];
    }
    --state.PlotCount;
    return true;
}

}  // namespace orvik
