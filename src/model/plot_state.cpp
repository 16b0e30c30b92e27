/*
 * Sets the start values and edits the targets and their observations. PlacePlot finds an
 * observation's place by time, shifts the later entries up and moves FitFrom along, so that the
 * fit keeps starting at the same observation; RemovePlot closes the gap the same way. The
 * overloads taking a PlotState act on the current target, so CurrentIndex must name a held one,
 * and adding, deleting and selecting targets keep it so.
 */
#include "model/plot_state.h"

#include <algorithm>
#include <cmath>

#include "platform/nav_maths.h"

namespace orvik {

void SetStartValues(PlotState& state) {
    state.Rotation = 0;
    state.RangeNM = 6;
    state.RingsNM = 1;
    state.OwnCOG = 0.0;
    state.OwnSOG = 15.0;
    state.OwnTrack.clear();
    state.GyroErrorDeg = 0.0;
    state.EblDeg.reset();
    state.VrmNm.reset();
    state.ShowPlotTimes = false;
    state.RingsShown = true;
    state.OwnVectorColor = Navy;
    state.TrueVectorColor = Black;
    state.RelVectorColor = Green;
    state.PlotColor = Red;
    state.RelLineColor = Green;
    state.VectorMin = 6;
    // The list and the index are reset together: an index left from a longer list would lie
    // outside this one.
    state.Targets.assign(1, Target{});
    state.CurrentIndex = 0;
    state.CpaLimitNm = 2.0;
    state.TcpaLimitMin = 30.0;
    state.Solve = SolveMode::PlottedMarks;
    state.Vectors = VectorMode::Both;
}

namespace {

constexpr double HalfSecondDays = 0.5 / 86400.0;

}  // namespace

int PlotIndexFor(const Target& target, double time) {
    const int count = std::clamp(target.PlotCount, 0, MaxPlots);
    if (count == 0) {
        return 0;
    }
    const double first = target.Plots[0].Time;
    const double after = DaysAfter(first, time);
    // Walks back from the end past every later entry; an equal time stops it, so the new one goes
    // after. With 23:54 and 00:06 held, 00:00 is 6 minutes after the first: 00:06, at 12, is
    // passed and the index is 1.
    int index = count;
    while (index > 0 && DaysAfter(first, target.Plots[static_cast<std::size_t>(index) - 1].Time) > after) {
        --index;
    }
    return index;
}

bool HoldsPlotAt(const Target& target, double time) {
    const int count = std::clamp(target.PlotCount, 0, MaxPlots);
    return std::any_of(target.Plots.begin(), target.Plots.begin() + count, [time](const TPlot& held) {
        return std::abs(DaysAfter(held.Time, time)) < HalfSecondDays;
    });
}

// Checks neither time order nor the length of the run, as PlacePlot does.
bool AddPlot(Target& target, const TPlot& plot) {
    if (target.PlotCount < 0 || target.PlotCount >= MaxPlots) {
        return false;
    }
    target.Plots[static_cast<std::size_t>(target.PlotCount)] = plot;
    ++target.PlotCount;
    return true;
}

bool PlacePlot(PlotState& state, const TPlot& plot) {
    return PlacePlot(state.Current(), plot);
}

bool FitsInLongestRun(const Target& target, double time) {
    const int count = std::clamp(target.PlotCount, 0, MaxPlots);
    if (count == 0) {
        return true;
    }
    // Hours of each time after the first held, the new one among them: the run is the spread.
    const double first = target.Plots[0].Time;
    // Zero stands for the first observation itself. With 12:00 and 20:00 held, 06:00 gives an
    // earliest of -6 and a latest of 8 hours: a spread of 14, which is refused.
    double earliest = std::min(0.0, ElapsedHours(first, time));
    double latest = std::max(0.0, ElapsedHours(first, time));
    for (int k = 1; k < count; ++k) {
        const double hours = ElapsedHours(first, target.Plots[static_cast<std::size_t>(k)].Time);
        earliest = std::min(earliest, hours);
        latest = std::max(latest, hours);
    }
    return latest - earliest <= LongestRunHours;
}

bool PlacePlot(Target& target, const TPlot& plot) {
    if (target.PlotCount < 0 || target.PlotCount >= MaxPlots || !FitsInLongestRun(target, plot.Time)) {
        return false;
    }
    const int index = PlotIndexFor(target, plot.Time);
    // Runs from the top down so that each entry is copied before it is overwritten.
    for (int k = target.PlotCount; k > index; --k) {
        target.Plots[static_cast<std::size_t>(k)] = target.Plots[static_cast<std::size_t>(k) - 1];
    }
    target.Plots[static_cast<std::size_t>(index)] = plot;
    // An observation timed before the first fitted one is not fitted; with FitFrom 0 all are.
    // Where that one has been removed, one placed after the unfitted ones is fitted.
    if (target.FitFrom > 0 &&
        (index < target.FitFrom || (index == target.FitFrom && target.FitFrom < target.PlotCount))) {
        // With FitFrom 2 and four held, a new entry at index 1 or 2 makes it 3, and one at index 3
        // leaves it. With only two held, one placed at index 2 leaves it at 2 and so is fitted.
        ++target.FitFrom;
    }
    // Raised last, because the test above compares FitFrom with the number held before.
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
    // Removing the first fitted entry itself leaves FitFrom alone, as the next one moves into its
    // place.
    if (index < target.FitFrom) {
        --target.FitFrom;
    }
    return true;
}

bool RemovePlot(PlotState& state, int index) {
    return RemovePlot(state.Current(), index);
}

int FirstFittedPlot(const Target& target) {
    // The inner clamp keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(target.FitFrom, 0, std::clamp(target.PlotCount, 0, MaxPlots));
}

Target FittedObservations(const Target& target) {
    Target fitted = target;
    const int first = FirstFittedPlot(target);
    // With five held and FitFrom 2, entries 2 to 4 become 0 to 2.
    fitted.PlotCount = std::clamp(target.PlotCount, 0, MaxPlots) - first;
    for (int k = 0; k < fitted.PlotCount; ++k) {
        fitted.Plots[static_cast<std::size_t>(k)] = target.Plots[static_cast<std::size_t>(k + first)];
    }
    fitted.FitFrom = 0;
    return fitted;
}

bool SetFitFrom(Target& target, int index) {
    if (index != 0 && (index < 0 || index >= target.PlotCount)) {
        return false;
    }
    target.FitFrom = index;
    return true;
}

bool SetFitFrom(PlotState& state, int index) {
    return SetFitFrom(state.Current(), index);
}

bool AddTarget(PlotState& state) {
    if (state.Targets.size() >= static_cast<std::size_t>(MaxTargets)) {
        return false;
    }
    char letter = 'A';
    // Fewer than MaxTargets letters are in use here, so a free one is found by J at the latest.
    while (std::any_of(state.Targets.begin(), state.Targets.end(),
                       [letter](const Target& t) { return t.Letter == letter; })) {
        ++letter;
    }
    Target target;
    target.Letter = letter;
    // The targets stay in the order of their letters.
    const auto at = std::find_if(state.Targets.begin(), state.Targets.end(),
                                 [letter](const Target& t) { return t.Letter > letter; });
    // Taken before the insertion, which can invalidate the iterator. With A and C held, B gets
    // index 1.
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
    // Deleting the first target keeps index 0, so the one that followed it becomes current.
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
