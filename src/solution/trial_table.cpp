/*
 * Turns typed trial entries into checked requests, and the results of the trial and of the
 * avoiding calculations into the texts the user reads. Input passes through the Read functions,
 * which give either a value or a refusal; TrialOfState runs the trial that the plot state holds;
 * TrialRows, ManoeuvreText, AvoidingText and ClearText then word the results. Failures travel as
 * enum values and become words here, and the wording for a manoeuvre moment that cannot be found
 * is shared by the trial, avoiding and clearing texts. Nothing is kept between calls.
 */
#include "solution/trial_table.h"

#include <cmath>

#include "model/entries.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// Whole degrees, 000 to 359.
std::string DegreesText(double deg, const LocaleFacts& locale) {
    return FormatFloat("000\u00B0", WholeDeg(deg), locale);
}

// Gives a short phrase without a full stop, because it fills the CPA cell of a row in TrialRows
// and also stands inside brackets in AvoidingFailureText.
std::string MotionFailureText(MotionFailure failure) {
    switch (failure) {
        case MotionFailure::None:
            return {};
        case MotionFailure::TooFewPlots:
            return "Fewer than 2 observations";
        case MotionFailure::NotSolved:
            return "Not solved";
        case MotionFailure::Fault:
            return "Fault in its solution";
        case MotionFailure::NoDirection:
            return "No direction of motion";
        case MotionFailure::SameTimes:
            return "Observations at one time";
        case MotionFailure::NotFinite:
            return "No finite figures";
    }
    // Reached only by a value that matches no case, so even then the cell is not left blank.
    return "No solution";
}

// Gives whole sentences with their full stop. ManoeuvreText returns them alone, while
// AvoidingFailureText and ClearText put "No solution: " in front and add nothing behind, so a new
// text here must read well both ways.
std::string StartFailureText(StartFailure failure) {
    switch (failure) {
        case StartFailure::None:
            return {};
        case StartFailure::NoTargetMotion:
            return "No target has a solution yet: a trial needs two observations of a target.";
        case StartFailure::ValueNotFinite:
            return "The moment of the manoeuvre is not a number.";
        case StartFailure::DelayNegative:
            return "The delay cannot be negative.";
        case StartFailure::ClockBeforeLastObservation:
            return "That time lies before the last observation.";
        case StartFailure::RangeNotPositive:
            return "The range must be more than 0.";
        case StartFailure::CurrentTargetWithoutMotion:
            return "The current target has no solution, so its range gives no moment.";
        case StartFailure::CurrentTargetNeverWithin:
            return "On its present track the current target never comes within that range.";
    }
    return "The moment of the manoeuvre cannot be found.";
}

}  // namespace

// Checks the boxes in the order course, speed, moment and stops at the first refusal, so one
// message and one box come back even when several are wrong. Request is filled only after all
// three have passed.
TrialEntry ReadTrialEntry(std::string_view courseText, std::string_view speedText, ManoeuvreTrigger trigger,
                          std::string_view whenText, const LocaleFacts& locale) {
    TrialEntry entry;
    const std::optional<double> course = TextToFloat(courseText, locale);
    // North is entered as 0; 360 is refused, so a direction has one spelling.
    if (!course || *course < 0.0 || *course >= 360.0) {
        // Refused is not set here because its default is already the course box; the two later
        // refusals must name theirs.
        entry.Message = "New course: degrees from 0 to under 360.";
        return entry;
    }
    const std::optional<double> speed = TextToFloat(speedText, locale);
    // Both ends are allowed: 0 is a trial of stopping, and the greatest speed itself is taken.
    if (!speed || *speed < 0.0 || *speed > MaxOwnSpeedKn) {
        entry.Message = "New speed: knots from 0 to " + FloatToText(MaxOwnSpeedKn, locale) + ".";
        entry.Refused = TrialBox::Speed;
        return entry;
    }
    const StartEntry start = ReadManoeuvreStart(trigger, whenText, locale);
    if (!start.Start) {
        entry.Message = start.Message;
        entry.Refused = TrialBox::When;
        return entry;
    }
    entry.Request = TrialRequest{*start.Start, OwnAlteration{*course, *speed}};
    return entry;
}

// Fills the one field that belongs to the trigger and leaves the other two at their defaults, so a
// reader of the result must look at Trigger first.
StartEntry ReadManoeuvreStart(ManoeuvreTrigger trigger, std::string_view whenText,
                              const LocaleFacts& locale) {
    StartEntry entry;
    ManoeuvreStart start;
    start.Trigger = trigger;
    switch (trigger) {
        case ManoeuvreTrigger::ClockTime:
            // Only the form of the time is tested here. No plot is at hand to compare it with the
            // last observation; that case has its own wording in StartFailureText.
            if (const std::optional<double> at = TextToTime(whenText, locale)) {
                start.ClockTime = *at;
            } else {
                entry.Message = "Clock time: a time of day after the last observation, such as 17:45.";
                return entry;
            }
            break;
        case ManoeuvreTrigger::Delay:
            // A delay of 0 is valid and puts the manoeuvre at the last observation itself.
            if (const std::optional<double> delay = TextToFloat(whenText, locale); delay && *delay >= 0.0) {
                start.DelayMin = *delay;
            } else {
                entry.Message = "Delay: minutes after the last observation, 0 or more.";
                return entry;
            }
            break;
        case ManoeuvreTrigger::TargetRange:
            // Unlike the delay, 0 is refused here, while the greatest plot distance is still
            // taken.
            if (const std::optional<double> range = TextToFloat(whenText, locale);
                range && *range > 0.0 && *range <= MaxPlotDistanceNm) {
                start.RangeNm = *range;
            } else {
                entry.Message = "Range: nautical miles, more than 0 and at most " +
                                FloatToText(MaxPlotDistanceNm, locale) + ".";
                return entry;
            }
            break;
    }
    // Start is set on this path alone, so an empty Start comes with a message; ReadTrialEntry
    // relies on that when it copies the message.
    entry.Start = start;
    return entry;
}

std::optional<double> ReadRequiredCpa(std::string_view text, const LocaleFacts& locale) {
    const std::optional<double> cpa = TextToFloat(text, locale);
    // Written as a negated "more than 0" so that a NaN is refused too: it fails each comparison,
    // and a plain "0 or less" test would let it through.
    if (!cpa || !(*cpa > 0.0) || *cpa > MaxPlotDistanceNm) {
        return std::nullopt;
    }
    return cpa;
}

// Passes on the start and alteration stored in the state together with its limits. An empty result
// means that no trial is asked for; a trial that fails still comes back as a result, with its
// Failure set.
std::optional<TrialResult> TrialOfState(const PlotState& state, const Solutions& records) {
    if (!state.Trial) {
        return std::nullopt;
    }
    return RunTrialManoeuvre(state, records, state.Trial->Start, state.Trial->Alteration, LimitsOf(state));
}

// Gives a row to each target, solved or not, so row and target indexes agree.
std::vector<TrialRow> TrialRows(const TrialResult& trial, const LocaleFacts& locale) {
    std::vector<TrialRow> rows;
    for (const TrialTarget& t : trial.Targets) {
        TrialRow row;
        row.Letter = t.Letter;
        // Without a solution the figures mean nothing, so they are not formatted: the CPA cell
        // carries the reason, the other figure cells stay empty and both flags stay false.
        if (!t.Solved()) {
            row.Cpa = MotionFailureText(t.Failure);
            row.State = DangerText(DangerState::NoSolution);
            rows.push_back(row);
            continue;
        }
        row.Cpa = FormatFloat("0.0 M", t.CpaNm, locale);
        row.CpaBearing = DegreesText(t.CpaBearingDeg, locale);
        if (t.NoRelativeMotion) {
            // Range and bearing hold: the CPA is now and always.
            row.Tcpa = "steady";
        } else {
            row.Tcpa = FormatFloat("0.0 min", t.TcpaMin, locale);
            row.TcpaClock = ClockTimeText(t.TcpaClock, locale);
        }
        // A closing target gets its CPA and time in the state text; the other states have a fixed
        // wording. The flag is kept in the row as well, so callers need not search the text for
        // it.
        row.Closing = t.State == DangerState::Closing;
        row.State = row.Closing ? ClosingText(t.CpaNm, t.TcpaMin, locale) : DangerText(t.State);
        row.Dangerous = IsDangerous(t.State);
        // The advice compares the trial with the situation before it, so a target without that
        // earlier situation gets none.
        if (t.Before) {
            // The new course goes first and the present one second, the same order as in
            // AvoidingText, where a positive angle reads as starboard. Swapping them would turn
            // the sides round.
            row.Advice = TrialAdvice(*t.Before, t.RiskBefore,
                                     SignedAngleDeg(trial.OwnCourseDeg, trial.PresentCourseDeg),
                                     trial.PresentSpeedKn, trial.OwnSpeedKn);
        }
        rows.push_back(row);
    }
    return rows;
}

// Failures return their own sentence at once, because the moment in trial.Time is worth printing
// only when the trial was worked.
std::string ManoeuvreText(const TrialResult& trial, const LocaleFacts& locale) {
    switch (trial.Failure) {
        case TrialFailure::None:
            break;
        case TrialFailure::ManoeuvreTime:
            return StartFailureText(trial.Time.Failure);
        case TrialFailure::CourseNotFinite:
            return "The new course is not a number.";
        case TrialFailure::SpeedOutOfRange:
            return "The new speed must be 0 to " + FloatToText(MaxOwnSpeedKn, locale) + " kn.";
    }
    const std::string at = "Alters at " + ClockTimeText(trial.Time.ClockTime, locale);
    // With the target inside the range from the start there is no wait to report, so the text
    // gives the reason in place of the minutes.
    if (trial.Time.TargetAlreadyInside) {
        return at + ": the current target is already within that range.";
    }
    // The time is held in hours: 0.1 h is shown as "6.0 min".
    return at + ", " + FormatFloat("0.0 min", trial.Time.HoursAfterNow * 60.0, locale) +
           " after the last observation.";
}

// When neither speed is found the slower answer is returned, so its failure is the one explained.
// The reference points into the action passed in, which must outlive it.
const AvoidingAnswer& SpeedAnswer(const AvoidingAction& action) {
    if (!action.Slower.Found() && action.Faster.Found()) {
        return action.Faster;
    }
    return action.Slower;
}

std::string AvoidingText(const AvoidingAction& action, AvoidingKind kind, const LocaleFacts& locale) {
    const AvoidingAnswer& answer = kind == AvoidingKind::Starboard ? action.Starboard
                                   : kind == AvoidingKind::Port    ? action.Port
                                   : kind == AvoidingKind::Slower  ? action.Slower
                                                                   : action.Faster;
    if (!answer.Found()) {
        return AvoidingFailureText(answer.Failure, action);
    }
    // The answer as rounded to the safe side, with the change that rounded answer makes.
    switch (kind) {
        case AvoidingKind::Starboard:
        case AvoidingKind::Port: {
            // The angle from the exact to the shown course is added to the exact turn, so both
            // printed figures agree. From 190°, a turn of 21.4° gives 211.4°, shown as 212°: 21.4
            // + 0.6 = 22, hence "212° (22° to starboard)".
            const double alteration =
                answer.AlterationDeg + SignedAngleDeg(answer.ShownCourseDeg, answer.CourseDeg);
            return DegreesText(answer.ShownCourseDeg, locale) + " (" +
                   FormatFloat("0\u00B0", std::round(std::abs(alteration)), locale) +
                   (alteration >= 0.0 ? " to starboard)" : " to port)");
        }
        case AvoidingKind::Slower:
        case AvoidingKind::Faster: {
            // The same correction for speed: from 12 kn, an exact 7.04 kn is a change of -4.96;
            // shown as 7.0 kn it becomes -4.96 - 0.04 = -5.0, hence "7.0 kn (5.0 kn slower)".
            const double change = answer.SpeedChangeKn + (answer.ShownSpeedKn - answer.SpeedKn);
            return FormatFloat("0.0 kn", answer.ShownSpeedKn, locale) + " (" +
                   FormatFloat("0.0 kn", std::abs(change), locale) +
                   (change <= 0.0 ? " slower)" : " faster)");
        }
    }
    return {};
}

// Needs the whole action, not just the failure, because two of the reasons lie in its Time and
// Motion fields.
std::string AvoidingFailureText(AvoidingFailure failure, const AvoidingAction& action) {
    switch (failure) {
        case AvoidingFailure::None:
            return {};
        case AvoidingFailure::ManoeuvreTime:
            return "No solution: " + StartFailureText(action.Time.Failure);
        case AvoidingFailure::NoTargetSolution:
            return "No solution: the target has none of its own (" + MotionFailureText(action.Motion) + ").";
        case AvoidingFailure::RequiredCpaNotPositive:
            return "No solution: the required CPA must be more than 0.";
        case AvoidingFailure::TooLate:
            return "No solution: the target passes nearer than that before the manoeuvre.";
        case AvoidingFailure::RequiredCpaNotInsideRange:
            return "No solution: at the manoeuvre the target is no farther off than the required CPA.";
        case AvoidingFailure::AlreadyClear:
            // Does not begin with "No solution", since nothing has to be done in this case.
            return "No action needed: the present course and speed pass at this CPA or more.";
        case AvoidingFailure::OwnShipStopped:
            return "No solution: the own ship is stopped.";
        case AvoidingFailure::OwnSpeedTooLow:
            return "No solution: at the present speed no course passes the target that far off.";
        case AvoidingFailure::TurnBeyondHalfCircle:
            return "No solution: no turn of up to 180\u00B0 this way is enough.";
        case AvoidingFailure::NoSlowerSpeed:
            return "No solution: even stopped, the target would pass nearer.";
        case AvoidingFailure::NoFasterSpeed:
            return "No solution: no speed on this course is enough.";
        case AvoidingFailure::CheckFailed:
            return "No solution found.";
    }
    return "No solution.";
}

// Failures return inside the switch; the text after it is reached with an answer found. The
// present course and speed are needed only to state the size of the change.
std::string ClearText(const ClearAll& clear, ClearWay way, double ownCourseDeg, double ownSpeedKn,
                      const LocaleFacts& locale) {
    const ClearAnswer& answer = AnswerOf(clear, way);
    // Made a string first because adding a char to a string literal would move the pointer instead
    // of joining the text.
    const std::string binding(1, answer.Binding);
    switch (answer.Failure) {
        case ClearFailure::None:
            break;
        case ClearFailure::ManoeuvreTime:
            return "No solution: " + StartFailureText(clear.Time.Failure);
        case ClearFailure::RequiredCpaNotPositive:
            return "No solution: the required CPA must be more than 0.";
        case ClearFailure::NoTargetMotion:
            return "No solution: no target has a motion of its own.";
        case ClearFailure::TooLate:
            // In this case BestCpaNm is the distance at which the target passes before the
            // manoeuvre, not the result of an alteration.
            return "No solution: target " + binding + " passes " +
                   FormatFloat("0.0 M", answer.BestCpaNm, locale) + " off before the manoeuvre.";
        case ClearFailure::WithinAlready:
            return "No solution: target " + binding + " is within the required CPA at the manoeuvre.";
        case ClearFailure::AlreadyClear:
            return "No action needed: every target passes at this CPA or more.";
        case ClearFailure::OwnShipStopped:
            return "No solution: the own ship is stopped.";
        case ClearFailure::NotFound: {
            const char* what = way == ClearWay::Starboard ? "No course to starboard"
                               : way == ClearWay::Port    ? "No course to port"
                                                          : "No speed on this course";
            return std::string(what) + ": target " + binding + " passes " +
                   FormatFloat("0.0 M", answer.BestCpaNm, locale) + " off at best.";
        }
    }
    // Cut down to a tenth, not rounded, so the text does not promise more room than there is: 2.08
    // gives floor(20.8) / 10 = 2.0.
    const std::string binds = ": " + binding + " binds at " +
                              FormatFloat("0.0 M", std::floor(answer.BestCpaNm * 10.0) / 10.0, locale);
    if (way == ClearWay::Slower) {
        return FormatFloat("0.0 kn", answer.SpeedKn, locale) + " (" +
               FormatFloat("0.0 kn", ownSpeedKn - answer.SpeedKn, locale) + " slower)" + binds;
    }
    // The sign is dropped and the side is taken from the way that was asked for: 30° to 047° reads
    // "17° to starboard".
    const double turn = std::abs(SignedAngleDeg(answer.CourseDeg, ownCourseDeg));
    return DegreesText(answer.CourseDeg, locale) + " (" + FormatFloat("0\u00B0", std::round(turn), locale) +
           (way == ClearWay::Starboard ? " to starboard)" : " to port)") + binds;
}

}  // namespace orvik
