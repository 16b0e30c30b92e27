// The plot report: the own ship, the limits and one block of figures per target, as plain
// text that reads the same pasted into a log or an e-mail: labels in one column, blanks
// only (no tabs), every line shorter than 80 characters.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr int ReportLineMax = 79;  // characters, not bytes: the degree sign is one

// The report of every target, the plot solved afresh (SolvePlot), aged to the clock
// time nowTimeOfDay: a last observation within the twelve hours before it is given with its
// age, any other with its time alone. Lines end in '\n'. While the state's solution is
// hidden, each target's block says so and gives no figure.
std::string PlotReport(const PlotState& state, double nowTimeOfDay, const LocaleFacts& locale);

// The same from the snapshot of the last solve: nothing is worked out again but the age.
struct PlotSnapshot;
std::string PlotReport(const PlotState& state, const PlotSnapshot& snapshot, double nowTimeOfDay,
                       const LocaleFacts& locale);

}  // namespace orvik
