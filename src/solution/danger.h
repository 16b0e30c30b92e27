// The danger state of a target against the own ship's limits, and the alarm text of a
// dangerous one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

enum class DangerState {
    NoSolution,  // no sound solution to judge by
    Clear,       // solved, closing outside the limits
    Dangerous,   // CPA <= CpaLimitNm and 0 <= TCPA <= TcpaLimitMin
    Passed,      // the CPA lies behind (TCPA < 0): never dangerous, whatever the CPA
};

// Judged on the unrounded figures of the target's record and the state's limits.
DangerState DangerOf(const PlotState& state, const Target& target);

// "DANGER", "clear", "passed", "no solution".
std::string DangerText(DangerState danger);

// "DANGER Target B: CPA 0.9 M in 23.5 min" for a dangerous target; nothing otherwise.
std::optional<std::string> AlarmText(const PlotState& state, const Target& target, const LocaleFacts& locale);

// The letters of the dangerous targets, in the order of the targets.
std::vector<char> DangerousLetters(const PlotState& state);

}  // namespace orvik
