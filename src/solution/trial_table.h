// The trial manoeuvre and the avoiding action as texts: one row of figures per target, the
// moment of the manoeuvre, and plain words wherever a figure cannot be given. The trial
// dialog and the target table show these texts as they stand; none of them is ever "nan".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/avoiding_action.h"
#include "solution/clear_all.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

// A trial as typed: the new course and speed and, for the chosen trigger, the clock time, the
// delay in minutes or the range in nautical miles. Either the request or the message of the
// first text that cannot be taken.
// The box of a trial entry that the user is sent back to when it is refused.
enum class TrialBox { Course, Speed, When };

struct TrialEntry {
    std::optional<TrialRequest> Request;
    std::string Message;
    TrialBox Refused = TrialBox::Course;  // the first box at fault, when refused
};
TrialEntry ReadTrialEntry(std::string_view courseText, std::string_view speedText, ManoeuvreTrigger trigger,
                          std::string_view whenText, const LocaleFacts& locale);

// The moment of the manoeuvre as typed for the chosen trigger.
struct StartEntry {
    std::optional<ManoeuvreStart> Start;
    std::string Message;
};
StartEntry ReadManoeuvreStart(ManoeuvreTrigger trigger, std::string_view whenText, const LocaleFacts& locale);

// A typed required CPA in nautical miles, more than 0 and at most the greatest range; none
// when the text is not one.
std::optional<double> ReadRequiredCpa(std::string_view text, const LocaleFacts& locale);
inline constexpr const char* RequiredCpaMessage = "Required CPA: nautical miles, more than 0 and at most 48.";

// The trial that the state asks for, under the state's danger limits, from the targets'
// solution records; none when it asks for none.
std::optional<TrialResult> TrialOfState(const PlotState& state, const Solutions& records);

struct TrialRow {
    char Letter = 'A';
    std::string Cpa;         // "1.5 M", or why the target has no figures
    std::string CpaBearing;  // "076°"
    std::string Tcpa;        // minutes from the manoeuvre: "28.0 min"
    std::string TcpaClock;   // the clock time of the CPA, to the second: "18:11:23"
    // "DANGER", "DANGER before manoeuvre", "Closing: CPA 0.1 M in 30.2 min, beyond the TCPA
    // limit", "clear", "passed", "no solution"
    std::string State;
    bool Dangerous = false;  // dangerous under the trial, or already before the manoeuvre
    bool Closing = false;    // closing under the trial: within the CPA limit, later than the TCPA limit
    std::string Advice;      // the trial judged against the Rules (TrialAdvice), or nothing
};

// One row per target of the trial, in the order of the targets.
std::vector<TrialRow> TrialRows(const TrialResult& trial, const LocaleFacts& locale);

// The moment of the manoeuvre ("Alters at 17:42:44, 6.7 min after the last observation.") or
// why the trial cannot be worked ("The current target never comes within that range.").
std::string ManoeuvreText(const TrialResult& trial, const LocaleFacts& locale);

// One avoiding answer: "212° (22° to starboard)", "7.0 kn (5.0 kn slower)", or "No solution:"
// and the reason.
enum class AvoidingKind { Starboard, Port, Slower, Faster };
std::string AvoidingText(const AvoidingAction& action, AvoidingKind kind, const LocaleFacts& locale);

// The answer on the present course: the slower speed where there is one, else the faster.
const AvoidingAnswer& SpeedAnswer(const AvoidingAction& action);

// Why no answer exists, in plain words.
std::string AvoidingFailureText(AvoidingFailure failure, const AvoidingAction& action);

// The answer of one way of clearing every target, as the trial dialog shows it:
// "047° (17° to starboard): B binds at 2.0 M", "5.5 kn (6.5 kn slower): A binds at 2.1 M",
// "No course to port: target C passes 1.4 M off at best", or why there is no answer.
std::string ClearText(const ClearAll& clear, ClearWay way, double ownCourseDeg, double ownSpeedKn,
                      const LocaleFacts& locale);

}  // namespace orvik
