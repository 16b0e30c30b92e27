#include "solution/danger.h"

#include "platform/number_text.h"
#include "solution/solution_status.h"

namespace orvik {

DangerState DangerOf(const PlotState& state, const Target& target) {
    if (StatusOf(target) != SolutionStatus::Solved) {
        return DangerState::NoSolution;
    }
    const Solution& s = target.Result;
    if (s.TcpaHours < 0.0) {
        return DangerState::Passed;
    }
    if (s.CpaNm <= state.CpaLimitNm && s.TcpaHours * 60.0 <= state.TcpaLimitMin) {
        return DangerState::Dangerous;
    }
    return DangerState::Clear;
}

std::string DangerText(DangerState danger) {
    switch (danger) {
        case DangerState::Dangerous:
            return "DANGER";
        case DangerState::Clear:
            return "clear";
        case DangerState::Passed:
            return "passed";
        case DangerState::NoSolution:
            break;
    }
    return "no solution";
}

std::optional<std::string> AlarmText(const PlotState& state, const Target& target,
                                     const LocaleFacts& locale) {
    if (DangerOf(state, target) != DangerState::Dangerous) {
        return std::nullopt;
    }
    return std::string("DANGER Target ") + target.Letter + ": CPA " +
           FormatFloat("0.0 M", target.Result.CpaNm, locale) + " in " +
           FormatFloat("0.0 min", target.Result.TcpaHours * 60.0, locale);
}

std::vector<char> DangerousLetters(const PlotState& state) {
    std::vector<char> letters;
    for (const Target& target : state.Targets) {
        if (DangerOf(state, target) == DangerState::Dangerous) {
            letters.push_back(target.Letter);
        }
    }
    return letters;
}

}  // namespace orvik
