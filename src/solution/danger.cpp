/*
 * Judges a target by its CPA and the time to it, and puts the result into words. The overload that
 * takes a target rules out a hidden or unsolved record first, then hands the figures to the
 * numeric rule. AlarmText and DangerousLetters both go through that overload, so they agree on
 * which targets are dangerous. Nothing is kept between calls.
 */
#include "solution/danger.h"

#include "platform/number_text.h"
#include "platform/nav_maths.h"
#include "solution/solution_status.h"

namespace orvik {

namespace {

constexpr double MinutesPerHour = 60.0;

}  // namespace

DangerLimits LimitsOf(const PlotState& state) {
    return {state.CpaLimitNm, state.TcpaLimitMin};
}

DangerState DangerOf(double cpaNm, double tcpaMin, const DangerLimits& limits) {
    // Tested before the CPA, so 0.1 M at -2 min is passed, while a TCPA of exactly 0 goes on and
    // can be dangerous.
    if (tcpaMin < 0.0) {
        return DangerState::Passed;
    }
    // The second test matters when the CPA limit is 0: a collision course worked out to a tiny
    // fraction of a mile still counts as within.
    const bool cpaWithin = cpaNm <= limits.CpaNm || cpaNm <= ZeroLengthNm;
    if (cpaWithin && tcpaMin <= limits.TcpaMin) {
        return DangerState::Dangerous;
    }
    // Asked outright, so that a TCPA that is not a number reads clear, as it always did.
    if (cpaWithin && tcpaMin > limits.TcpaMin) {
        return DangerState::Closing;
    }
    // A CPA that is not a number also ends here, as both of its comparisons are false.
    return DangerState::Clear;
}

DangerState DangerOf(const PlotState& state, const Target& target, const Solution& s) {
    // A hidden solution is not there to judge by: no alarm tells the answer away.
    if (state.SolutionHidden || StatusOf(target, s) != SolutionStatus::Solved) {
        return DangerState::NoSolution;
    }
    // The record holds hours and the limit is in minutes: 0.4 h is judged as 24 min.
    return DangerOf(s.CpaNm, s.TcpaHours * MinutesPerHour, LimitsOf(state));
}

bool IsDangerous(DangerState danger) {
    return danger == DangerState::Dangerous || danger == DangerState::DangerousBeforeManoeuvre;
}

std::string DangerText(DangerState danger) {
    switch (danger) {
        case DangerState::Dangerous:
            return "DANGER";
        case DangerState::DangerousBeforeManoeuvre:
            return "DANGER before manoeuvre";
        case DangerState::Closing:
            return "closing";
        case DangerState::Clear:
            return "clear";
        case DangerState::Passed:
            return "passed";
        case DangerState::NoSolution:
            break;
    }
    return "no solution";
}

std::string ClosingText(double cpaNm, double tcpaMin, const LocaleFacts& locale) {
    return "Closing: CPA " + FormatFloat("0.0 M", cpaNm, locale) + " in " +
           FormatFloat("0.0 min", tcpaMin, locale) + ", beyond the TCPA limit";
}

std::optional<std::string> AlarmText(const PlotState& state, const Target& target, const Solution& s,
                                     const LocaleFacts& locale) {
    if (!IsDangerous(DangerOf(state, target, s))) {
        return std::nullopt;
    }
    return std::string("DANGER Target ") + target.Letter + ": CPA " + FormatFloat("0.0 M", s.CpaNm, locale) +
           " in " + FormatFloat("0.0 min", s.TcpaHours * MinutesPerHour, locale);
}

std::vector<char> DangerousLetters(const PlotState& state, const Solutions& records) {
    std::vector<char> letters;
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        // Target and record are paired by index, so the records must stand in the order of the
        // state's targets.
        if (IsDangerous(DangerOf(state, state.Targets[i], RecordAt(records, i)))) {
            letters.push_back(state.Targets[i].Letter);
        }
    }
    return letters;
}

}  // namespace orvik
