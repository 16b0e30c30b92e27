// The danger state of a target against the own ship's limits: the one rule that the alarm,
// the plot report and the trial table all judge by, the words for each state, the alarm text
// of a dangerous target and the warning of a closing one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/solution_record.h"

namespace orvik {

// The limits a target is judged against: the CPA limit in nautical miles and the TCPA limit
// in minutes.
struct DangerLimits {
    double CpaNm = 0.0;
    double TcpaMin = 0.0;
};

// The limits of the state.
DangerLimits LimitsOf(const PlotState& state);

enum class DangerState {
    NoSolution,  // no sound solution to judge by
    Clear,       // solved, and its CPA lies outside the CPA limit
    // CPA within the CPA limit and still to come, but later than the TCPA limit: a steady
    // bearing that is not yet due. It is shown apart from clear, since it will turn dangerous
    // if nothing changes, but it raises no alarm and rings no bell.
    Closing,
    Dangerous,  // CPA <= the CPA limit and 0 <= TCPA <= the TCPA limit
    Passed,     // the CPA lies behind (TCPA < 0): never dangerous, whatever the CPA
    // The trial only: on its present track the target passes within the CPA limit after now
    // but before the manoeuvre, so the alteration comes too late for it, whatever the trial
    // shows after it.
    DangerousBeforeManoeuvre,
};

// The rule, on unrounded figures: a CPA and the minutes to it (negative once passed). A CPA
// within ZeroLengthNm is a collision course and counts as within any CPA limit, so a target
// running into the own ship is dangerous or closing, never clear, until it has passed.
DangerState DangerOf(double cpaNm, double tcpaMin, const DangerLimits& limits);

// A target judged on the figures of its solution record and the state's limits; NoSolution
// while the state's solution is hidden.
DangerState DangerOf(const PlotState& state, const Target& target, const Solution& solution);

// The states that raise the alarm, or mark a trial's row as dangerous. Closing is not one.
bool IsDangerous(DangerState danger);

// "DANGER", "DANGER before manoeuvre", "closing", "clear", "passed", "no solution".
std::string DangerText(DangerState danger);

// "DANGER Target B: CPA 0.9 M in 23.5 min" for a dangerous target; nothing otherwise.
std::optional<std::string> AlarmText(const PlotState& state, const Target& target, const Solution& solution,
                                     const LocaleFacts& locale);

// "Closing: CPA 0.1 M in 30.2 min, beyond the TCPA limit", the figures as in the alarm text.
std::string ClosingText(double cpaNm, double tcpaMin, const LocaleFacts& locale);

// The letters of the dangerous targets, in the order of the targets, from their records.
std::vector<char> DangerousLetters(const PlotState& state, const Solutions& records);

}  // namespace orvik
