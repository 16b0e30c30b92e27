// The danger limits as typed: the checks of a CPA limit and a TCPA limit, with the messages
// they give, and storing them in the plot state only when both pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr double MinCpaLimitNm = 0.1;
inline constexpr double MaxCpaLimitNm = 9.9;
inline constexpr double MinTcpaLimitMin = 1.0;
inline constexpr double MaxTcpaLimitMin = 99.0;

inline constexpr const char* CpaLimitNotANumber = "The CPA limit is not a number";
inline constexpr const char* TcpaLimitNotANumber = "The TCPA limit is not a number";
inline constexpr const char* TcpaLimitOutOfRange = "The TCPA limit must lie from 1 to 99 min";
// "The CPA limit must lie from 0.1 to 9.9 M", written with the locale's decimal separator.
std::string CpaLimitOutOfRange(const LocaleFacts& locale);

struct LimitsEntry {
    std::vector<std::string> Messages;  // one per refused value, the CPA limit's first
    bool Accepted = false;              // both values read and in range: store them
    bool CpaRefused = false;            // the CPA limit is among the refused values
    double CpaNm = 0.0;                 // as read; stored only when accepted
    double TcpaMin = 0.0;               // as read; stored only when accepted
};

// Reads a typed CPA limit (nautical miles) and TCPA limit (minutes) with the locale's decimal
// separator. Each value is judged on its own, so both faults are told at once.
LimitsEntry CheckLimits(std::string_view cpaText, std::string_view tcpaText, const LocaleFacts& locale);

// Checks the typed limits and stores both when they pass; a refused entry changes nothing.
LimitsEntry EnterLimits(PlotState& state, std::string_view cpaText, std::string_view tcpaText,
                        const LocaleFacts& locale);

}  // namespace orvik
