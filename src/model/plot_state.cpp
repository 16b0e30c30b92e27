#include "model/plot_state.h"

#include <algorithm>

namespace orvik {

bool Reached(const Solution& solution, SolveStep step) {
    return static_cast<int>(solution.Done) >= static_cast<int>(step);
}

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
    state.Targets.assign(1, Target{});
    state.CurrentIndex = 0;
    state.CpaLimitNm = 2.0;
    state.TcpaLimitMin = 30.0;
    state.Solve = SolveMode::PlottedMarks;
    state.Vectors = VectorMode::Both;
}

bool AddPlot(Target& target, const TPlot& plot) {
    if (target.PlotCount < 0 || target.PlotCount >= MaxPlots) {
        return false;
    }
    target.Plots[static_cast<std::size_t>(target.PlotCount)] = plot;
    ++target.PlotCount;
    return true;
}

bool AddPlot(PlotState& state, const TPlot& plot) {
    return AddPlot(state.Current(), plot);
}

bool RemovePlot(Target& target, int index) {
    if (index < 0 || index >= target.PlotCount) {
        return false;
    }
    for (int k = index; k < target.PlotCount - 1; ++k) {
        target.Plots[static_cast<std::size_t>(k)] = target.Plots[static_cast<std::size_t>(k) + 1];
    }
    --target.PlotCount;
    return true;
}

bool RemovePlot(PlotState& state, int index) {
    return RemovePlot(state.Current(), index);
}

bool AddTarget(PlotState& state) {
    if (state.Targets.size() >= static_cast<std::size_t>(MaxTargets)) {
        return false;
    }
    char letter = 'A';
    while (std::any_of(state.Targets.begin(), state.Targets.end(),
                       [letter](const Target& t) { return t.Letter == letter; })) {
        ++letter;
    }
    Target target;
    target.Letter = letter;
    // The targets stay in the order of their letters.
    const auto at = std::find_if(state.Targets.begin(), state.Targets.end(),
                                 [letter](const Target& t) { return t.Letter > letter; });
    state.CurrentIndex = static_cast<int>(at - state.Targets.begin());
    state.Targets.insert(at, target);
    return true;
}

void DeleteCurrentTarget(PlotState& state) {
    if (state.Targets.size() <= 1) {
        Target emptied;
        emptied.Letter = state.Current().Letter;
        state.Current() = emptied;
        return;
    }
    state.Targets.erase(state.Targets.begin() + state.CurrentIndex);
    state.CurrentIndex = std::max(0, state.CurrentIndex - 1);
}

std::vector<int> DrawingOrder(const PlotState& state) {
    std::vector<int> order;
    for (int k = 0; k < static_cast<int>(state.Targets.size()); ++k) {
        if (k != state.CurrentIndex) {
            order.push_back(k);
        }
    }
    order.push_back(state.CurrentIndex);
    return order;
}

bool SelectTarget(PlotState& state, int index) {
    if (index < 0 || index >= static_cast<int>(state.Targets.size())) {
        return false;
    }
    state.CurrentIndex = index;
    return true;
}

}  // namespace orvik
