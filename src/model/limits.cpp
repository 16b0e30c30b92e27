/*
 * Turns two typed texts into a verdict on the danger limits and, when both pass, writes them to
 * the plot state. CheckLimits reads and judges without touching the state; EnterLimits copies its
 * values only on acceptance, so one bad value leaves both old limits in place.
 */
#include "model/limits.h"

#include <optional>

#include "platform/number_text.h"

namespace orvik {

std::string CpaLimitOutOfRange(const LocaleFacts& locale) {
    return "The CPA limit must lie from " + FormatFloat("0.0", MinCpaLimitNm, locale) + " to " +
           FormatFloat("0.0", MaxCpaLimitNm, locale) + " M";
}

LimitsEntry CheckLimits(std::string_view cpaText, std::string_view tcpaText, const LocaleFacts& locale) {
    LimitsEntry entry;
    const std::optional<double> cpa = TextToFloat(cpaText, locale);
    const std::optional<double> tcpa = TextToFloat(tcpaText, locale);
    if (!cpa) {
        entry.Messages.emplace_back(CpaLimitNotANumber);
    } else if (*cpa < MinCpaLimitNm || *cpa > MaxCpaLimitNm) {
        entry.Messages.push_back(CpaLimitOutOfRange(locale));
    }
    // Judged even when the CPA limit has failed: an unreadable CPA text with a TCPA of 120 gives
    // two messages.
    if (!tcpa) {
        entry.Messages.emplace_back(TcpaLimitNotANumber);
    } else if (*tcpa < MinTcpaLimitMin || *tcpa > MaxTcpaLimitMin) {
        entry.Messages.emplace_back(TcpaLimitOutOfRange);
    }
    entry.CpaRefused = !cpa || *cpa < MinCpaLimitNm || *cpa > MaxCpaLimitNm;
    // An unread text becomes 0.0, which is below both minimums; Accepted is false then, so it is
    // not stored.
    entry.CpaNm = cpa.value_or(0.0);
    entry.TcpaMin = tcpa.value_or(0.0);
    entry.Accepted = entry.Messages.empty();
    return entry;
}

LimitsEntry EnterLimits(PlotState& state, std::string_view cpaText, std::string_view tcpaText,
                        const LocaleFacts& locale) {
    LimitsEntry entry = CheckLimits(cpaText, tcpaText, locale);
    if (entry.Accepted) {
        state.CpaLimitNm = entry.CpaNm;
        state.TcpaLimitMin = entry.TcpaMin;
    }
    return entry;
}

}  // namespace orvik
