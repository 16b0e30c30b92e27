// The danger limits as typed, the danger state of a target against them, the alarm text, and
// the watch that raises an alarm once for each new danger.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/limits.h"
#include "solution/alarm_watch.h"
#include "solution/danger.h"
#include "solved_state.h"
#include "test_locales.h"

namespace orvik {
namespace {

using test::At;
using test::OwnShip;
using test::SightAt;
using test::SolvedState;

// --- Typed limits ----------------------------------------------------------------------------

struct LimitsCase {
    const char* name;
    // A pointer, so that rows share the locale objects of the test support; the test body
    // dereferences it, so it must not be null.
    const LocaleFacts* locale;
    // Both limits are the raw text of the entry fields, with any blanks, sign or decimal comma
    // left for the parser to judge.
    const char* cpa;
    const char* tcpa;
    bool accepted;
    double cpaNm, tcpaMin;  // stored when accepted
    // The whole list in order, CPA before TCPA; empty when the entry is accepted.
    std::vector<std::string> messages;
};

class LimitsEntryTest : public testing::TestWithParam<LimitsCase> {};

// Enters a row's two texts into a state with known limits, then checks the verdict, the messages
// and what the state holds afterwards.
TEST_P(LimitsEntryTest, StoresBothOrChangesNothing) {
    const LimitsCase& c = GetParam();
    PlotState state;
    SetStartValues(state);
    // 1.5 and 12 differ from the start values and from the figures in the rows, so a reset or a
    // half-made change shows up as a wrong number.
    state.CpaLimitNm = 1.5;
    state.TcpaLimitMin = 12;
    const LimitsEntry entry = EnterLimits(state, c.cpa, c.tcpa, *c.locale);
    EXPECT_EQ(entry.Accepted, c.accepted);
    EXPECT_EQ(entry.Messages, c.messages);
    // A refusal must leave both limits alone, even when one text is good: in cpa_below_range the
    // TCPA of 30 is valid, yet the state must still hold 12.
    EXPECT_EQ(state.CpaLimitNm, c.accepted ? c.cpaNm : 1.5);
    EXPECT_EQ(state.TcpaLimitMin, c.accepted ? c.tcpaMin : 12);
}

// Spelled out here because the CPA message is composed with the locale's decimal separator; the
// TCPA messages are compared with constants instead.
const std::string CpaRange = "The CPA limit must lie from 0.1 to 9.9 M";

// The ends of both ranges are accepted: 0.1 and 9.9 M, 1 and 99 min. Blanks around a number are
// allowed, a decimal point under the German locale is not, and two bad fields give two messages.
// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, LimitsEntryTest,
    testing::Values(
        LimitsCase{"one_mile_twenty_minutes", &test::EnglishUs, "1.0", "20", true, 1.0, 20, {}},
        LimitsCase{"lowest_limits", &test::EnglishUs, "0.1", "1", true, 0.1, 1, {}},
        LimitsCase{"highest_limits", &test::EnglishUs, " 9.9 ", "99", true, 9.9, 99, {}},
        LimitsCase{"german_decimal_comma", &test::German, "0,5", "7,5", true, 0.5, 7.5, {}},
        LimitsCase{"cpa_below_range", &test::EnglishUs, "0.05", "30", false, 0, 0, {CpaRange}},
        LimitsCase{"cpa_above_range", &test::EnglishUs, "10", "30", false, 0, 0, {CpaRange}},
        LimitsCase{"tcpa_zero", &test::EnglishUs, "1", "0", false, 0, 0, {TcpaLimitOutOfRange}},
        LimitsCase{"tcpa_above_range", &test::EnglishUs, "1", "100", false, 0, 0, {TcpaLimitOutOfRange}},
        LimitsCase{"negative_cpa", &test::EnglishUs, "-1", "30", false, 0, 0, {CpaRange}},
        LimitsCase{"letters", &test::EnglishUs, "one", "30", false, 0, 0, {CpaLimitNotANumber}},
        LimitsCase{
            "point_under_german_locale", &test::German, "0.5", "30", false, 0, 0, {CpaLimitNotANumber}},
        LimitsCase{
            "both_empty", &test::EnglishUs, "", "", false, 0, 0, {CpaLimitNotANumber, TcpaLimitNotANumber}},
        LimitsCase{"both_out_of_range",
                   &test::EnglishUs,
                   "12",
                   "120",
                   false,
                   0,
                   0,
                   {CpaRange, TcpaLimitOutOfRange}}),
    [](const auto& info) { return std::string(info.param.name); });

// CheckLimits judges the texts without a state to store them in. 20 M is out of range, which
// brings up the message with its two decimals.
TEST(LimitsEntryTest, TheRangeMessageWritesTheLocalesDecimalSeparator) {
    EXPECT_EQ(CheckLimits("20", "30", test::German).Messages,
              std::vector<std::string>{"The CPA limit must lie from 0,1 to 9,9 M"});
}

TEST(LimitsEntryTest, StartValuesAreTwoMilesAndThirtyMinutes) {
    PlotState state;
    // Both limits are first set to something else, so the test proves that SetStartValues
    // overwrites them.
    state.CpaLimitNm = 5;
    state.TcpaLimitMin = 5;
    SetStartValues(state);
    EXPECT_EQ(state.CpaLimitNm, 2.0);
    EXPECT_EQ(state.TcpaLimitMin, 30.0);
}

// --- Danger state ----------------------------------------------------------------------------

// A target on a westward relative track cpaNm north of the own ship at 12 kn, its last
// observation minutesToCpa before the CPA (negative: after it), the first six minutes before.
test::SolvedPlot Approach(double cpaNm, double minutesToCpa, double cpaLimit, double tcpaLimit) {
    // At 12 kn a target covers 12 / 60 M a minute: 23.5 minutes before the CPA it is 4.7 M east.
    // The first sight lies 1.2 M further east, the run of six minutes. With -6 the last sight is
    // 1.2 M west and the first is at the CPA itself.
    const double lastEast = 12 * minutesToCpa / 60;
    test::SolvedPlot state =
        SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12},
                    {{SightAt(At(10, 0), lastEast + 1.2, cpaNm), SightAt(At(10, 6), lastEast, cpaNm)}});
    // Set after the solve, which works out the CPA and TCPA; the limits only matter when danger is
    // judged, so a test may change them later without solving again.
    state.CpaLimitNm = cpaLimit;
    state.TcpaLimitMin = tcpaLimit;
    return state;
}

struct DangerCase {
    const char* name;
    double cpaNm, minutesToCpa, cpaLimit, tcpaLimit;
    DangerState danger;
};

class DangerTest : public testing::TestWithParam<DangerCase> {};

// Solves a real pair of observations and judges the result, both for the one target and through
// the list of dangerous letters.
TEST_P(DangerTest, JudgesTheApproachAgainstTheLimits) {
    const DangerCase& c = GetParam();
    const test::SolvedPlot state = Approach(c.cpaNm, c.minutesToCpa, c.cpaLimit, c.tcpaLimit);
    // Checked first, since a verdict on other figures than the row's would prove nothing. The
    // record keeps the TCPA in hours, the row and the limits in minutes.
    ASSERT_NEAR(state.CurrentRecord().CpaNm, c.cpaNm, 1e-9);
    ASSERT_NEAR(state.CurrentRecord().TcpaHours * 60, c.minutesToCpa, 1e-9);
    EXPECT_EQ(DangerOf(state, state.Current(), state.CurrentRecord()), c.danger);
    const std::vector<char> letters = DangerousLetters(state, state.Records);
    // The state has a single target, so the list holds one letter when it is dangerous and is
    // empty for every other state, closing included.
    EXPECT_EQ(letters.size(), c.danger == DangerState::Dangerous ? 1u : 0u);
}

// The first three rows keep one approach, 0.93 M in 23.5 min, and move the limits: a TCPA limit of
// 20 turns danger into closing, a CPA limit of 0.9 makes it clear. A target past its CPA stays
// passed even under the widest limits, while a TCPA of exactly 0 still counts as to come.
INSTANTIATE_TEST_SUITE_P(
    Approaches, DangerTest,
    testing::Values(DangerCase{"inside_one_mile_and_thirty_minutes", 0.93, 23.5, 1.0, 30,
                               DangerState::Dangerous},
                    DangerCase{"later_than_twenty_minutes", 0.93, 23.5, 1.0, 20, DangerState::Closing},
                    DangerCase{"wider_than_nine_tenths", 0.93, 23.5, 0.9, 30, DangerState::Clear},
                    DangerCase{"passed_close", 0.1, -6, 2.0, 30, DangerState::Passed},
                    DangerCase{"passed_close_with_widest_limits", 0.1, -6, 9.9, 99, DangerState::Passed},
                    DangerCase{"at_the_cpa_now", 0.5, 0, 1.0, 30, DangerState::Dangerous}),
    [](const auto& info) { return std::string(info.param.name); });

// A record as a whole run leaves it, with the figures given.
test::SolvedPlot Recorded(double cpaNm, double tcpaMinutes) {
    test::SolvedPlot state;
    SetStartValues(state);
    // Two observations, because a target with one has no solution. Their positions need not agree
    // with the figures written into the record below.
    AddPlot(state, TPlot{At(10, 0), 30, 5});
    AddPlot(state, TPlot{At(10, 6), 35, 4});
    // Records run parallel to Targets by index; no solve has run here, so the list is sized by
    // hand.
    state.Records.resize(state.Targets.size());
    Solution& s = state.Records[0];
    // Marked as run through to the TCPA step, so that the record stands for a finished solution.
    s.Ran = true;
    s.Done = SolveStep::Tcpa;
    s.CpaNm = cpaNm;
    s.RelSpeed = 10;
    s.TrueSpeed = 10;
    // 30 minutes become exactly 0.5 hours, so the case on the limit is not blurred by the
    // conversion.
    s.TcpaHours = tcpaMinutes / 60;
    state.CpaLimitNm = 1.0;
    state.TcpaLimitMin = 30;
    return state;
}

// Both comparisons include the limit itself, and 1e-9 beyond is already outside: over the CPA
// limit reads clear, over the TCPA limit closing. Just below a TCPA of 0 the target has passed,
// even with a CPA of 0.
TEST(DangerTest, TheLimitsThemselvesCountAsDanger) {
    const test::SolvedPlot atBoth = Recorded(1.0, 30);
    EXPECT_EQ(DangerOf(atBoth, atBoth.Current(), atBoth.CurrentRecord()), DangerState::Dangerous);
    const test::SolvedPlot justOut = Recorded(1.0 + 1e-9, 30);
    EXPECT_EQ(DangerOf(justOut, justOut.Current(), justOut.CurrentRecord()), DangerState::Clear);
    const test::SolvedPlot justLate = Recorded(1.0, 30 + 1e-9);
    EXPECT_EQ(DangerOf(justLate, justLate.Current(), justLate.CurrentRecord()), DangerState::Closing);
    const test::SolvedPlot justPassed = Recorded(0.0, -1e-9);
    EXPECT_EQ(DangerOf(justPassed, justPassed.Current(), justPassed.CurrentRecord()), DangerState::Passed);
}

TEST(DangerTest, NoSolutionIsNeitherDangerousNorPassed) {
    // 0.2 M in 5 min would be dangerous under the limits of 1 M and 30 min, so only the spoiled
    // part can change the verdict. The state is built afresh for each case to keep the faults from
    // adding up.
    test::SolvedPlot state = Recorded(0.2, 5);
    state.Records[0].Fault = SolveFault{SolveStep::Tcpa, FloatFault::DivisionByZero};
    EXPECT_EQ(DangerOf(state, state.Current(), state.CurrentRecord()), DangerState::NoSolution);
    state = Recorded(0.2, 5);
    state.Records[0].FitFailed = true;
    EXPECT_EQ(DangerOf(state, state.Current(), state.CurrentRecord()), DangerState::NoSolution);
    state = Recorded(0.2, 5);
    // Here the record stays good and the target loses an observation: figures left from an earlier
    // solve must not be judged for a target that no longer supports them.
    state.Current().PlotCount = 1;
    EXPECT_EQ(DangerOf(state, state.Current(), state.CurrentRecord()), DangerState::NoSolution);
    EXPECT_EQ(DangerText(DangerState::NoSolution), "no solution");
}

TEST(DangerTest, TheAlarmNamesTheTargetItsCpaAndWhenItComes) {
    test::SolvedPlot state = Approach(0.93, 23.5, 1.0, 30);
    // Relabelled after the solve; the text takes its letter from the target handed in.
    state.Current().Letter = 'B';
    EXPECT_EQ(AlarmText(state, state.Current(), state.CurrentRecord(), LocaleFacts{}),
              "DANGER Target B: CPA 0.9 M in 23.5 min");
    EXPECT_EQ(AlarmText(state, state.Current(), state.CurrentRecord(), test::German),
              "DANGER Target B: CPA 0,9 M in 23,5 min");
    // 23.5 min is now later than the limit, so the target is only closing and there is no alarm
    // text at all, not an empty one.
    state.TcpaLimitMin = 20;
    EXPECT_EQ(AlarmText(state, state.Current(), state.CurrentRecord(), LocaleFacts{}), std::nullopt);
}

// --- The alarm watch -------------------------------------------------------------------------

// Moves target B onto a track cpaNm off, its CPA 15 minutes on, and solves again.
void PutOnTrack(test::SolvedPlot& state, double cpaNm) {
    // The second target, so the state must have been made with at least two.
    Target& b = state.Targets[1];
    // Empties the target, so the two new observations replace the old track and do not extend it.
    b.PlotCount = 0;
    for (const test::Sight& s : {SightAt(At(10, 0), 4.2, cpaNm), SightAt(At(10, 6), 3.0, cpaNm)}) {
        // Adds to this target directly; the form that takes the state adds to the current target.
        AddPlot(b, TPlot{s.time, s.bearing, s.distance});
    }
    // Without this the record would still describe the old track, and the danger would be judged
    // on it.
    state.SolveAgain();
}

TEST(AlarmWatchTest, RaisesOnceClearsItselfAndRaisesAgainForANewDanger) {
    // Target A runs south 5 M to the east and passes 5 M off, out of danger throughout; B starts
    // without observations.
    test::SolvedPlot state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12},
                                         {{SightAt(At(10, 0), 5, 5), SightAt(At(10, 6), 5, 4)}, {}});
    // Captures the state by reference, so each call judges the records as the last PutOnTrack left
    // them.
    const auto dangerous = [&state] { return DangerousLetters(state, state.Records); };
    AlarmWatch watch;
    PutOnTrack(state, 0.5);
    ASSERT_EQ(dangerous(), std::vector<char>{'B'});
    EXPECT_EQ(watch.Update(dangerous()), std::vector<char>{'B'});  // the bell, once
    EXPECT_EQ(watch.Unacknowledged(), std::vector<char>{'B'});
    EXPECT_EQ(watch.Update(dangerous()), std::vector<char>{});  // still the same danger
    EXPECT_EQ(watch.Unacknowledged(), std::vector<char>{'B'});  // standing until acknowledged

    // Acknowledging takes the letter off the unacknowledged list but keeps the alarm raised; that
    // is what stops the next Update from reporting it as new.
    watch.Acknowledge('B');
    EXPECT_TRUE(watch.Unacknowledged().empty());
    EXPECT_TRUE(watch.IsRaised('B'));
    EXPECT_TRUE(watch.IsAcknowledged('B'));
    EXPECT_EQ(watch.Update(dangerous()), std::vector<char>{});
    EXPECT_TRUE(watch.IsAcknowledged('B'));

    // Edited out of danger: the alarm goes by itself.
    PutOnTrack(state, 3.0);
    // Update returns newly raised letters only, so an alarm that ends is not reported here;
    // IsRaised shows that it has gone.
    EXPECT_EQ(watch.Update(dangerous()), std::vector<char>{});
    EXPECT_FALSE(watch.IsRaised('B'));
    EXPECT_TRUE(watch.Raised().empty());

    // A new danger of the same target raises it again, unacknowledged.
    PutOnTrack(state, 0.5);
    // The acknowledgement went with the old alarm; had it been kept, this second danger would come
    // up already acknowledged.
    EXPECT_EQ(watch.Update(dangerous()), std::vector<char>{'B'});
    EXPECT_EQ(watch.Unacknowledged(), std::vector<char>{'B'});
}

// Feeds letters straight to the watch, without a plot. Alarms are listed in the order they were
// raised, not by letter, so B, raised later, stands after C.
TEST(AlarmWatchTest, KeepsEachTargetsAlarmApart) {
    AlarmWatch watch;
    EXPECT_EQ(watch.Update({'A', 'C'}), (std::vector<char>{'A', 'C'}));
    watch.Acknowledge('A');
    EXPECT_EQ(watch.Update({'A', 'B', 'C'}), std::vector<char>{'B'});
    EXPECT_EQ(watch.Unacknowledged(), (std::vector<char>{'C', 'B'}));
    watch.Acknowledge('Z');  // no such alarm: nothing happens
    EXPECT_EQ(watch.Raised(), (std::vector<char>{'A', 'C', 'B'}));
    // C deleted or out of danger; A and B stay as they were.
    EXPECT_EQ(watch.Update({'A', 'B'}), std::vector<char>{});
    // An alarm missing from the new list is dropped, while the others keep their order and their
    // acknowledgement: A stays acknowledged, B does not.
    EXPECT_EQ(watch.Raised(), (std::vector<char>{'A', 'B'}));
    EXPECT_EQ(watch.Unacknowledged(), std::vector<char>{'B'});
    watch.AcknowledgeAll();
    EXPECT_TRUE(watch.Unacknowledged().empty());
    // An empty list ends every alarm, acknowledged or not.
    EXPECT_EQ(watch.Update({}), std::vector<char>{});
    EXPECT_TRUE(watch.Raised().empty());
}

// --- Closing: within the CPA limit, later than the TCPA limit -----------------------------------

struct RuleCase {
    const char* name;
    // In minutes, like the limits, and negative once the CPA is past.
    double cpaNm, tcpaMin;
    DangerLimits limits;
    DangerState expected;
};

class DangerRuleTest : public testing::TestWithParam<RuleCase> {};

// Tries the bare rule on plain numbers, without a plot or a solve, so that cases such as a TCPA
// that is not a number can be given directly.
TEST_P(DangerRuleTest, SortsTheApproach) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(DangerOf(c.cpaNm, c.tcpaMin, c.limits), c.expected);
}

// The limits 1 M and 30 min unless a row says otherwise.
constexpr DangerLimits OneMile30Min{1.0, 30.0};

// A CPA of 1e-12 counts as within a limit of 0, while 1e-9 over a limit of 1 M does not, so any
// allowance for rounding must stay between the two. Comparisons with a TCPA that is not a number
// are false, and the row expects clear; a rule that took "not within the limit" to mean late would
// call it closing.
INSTANTIATE_TEST_SUITE_P(
    Rule, DangerRuleTest,
    testing::Values(
        RuleCase{"inside_both", 0.5, 10.0, OneMile30Min, DangerState::Dangerous},
        RuleCase{"on_both_limits", 1.0, 30.0, OneMile30Min, DangerState::Dangerous},
        RuleCase{"at_the_cpa_now", 0.3, 0.0, OneMile30Min, DangerState::Dangerous},
        // The steady bearing that used to read clear: 0.1 M, 12 seconds past the limit.
        RuleCase{"steady_bearing_just_beyond_the_tcpa_limit", 0.1, 30.2, OneMile30Min, DangerState::Closing},
        RuleCase{"on_the_cpa_limit_beyond_the_tcpa_limit", 1.0, 30.2, OneMile30Min, DangerState::Closing},
        RuleCase{"a_hair_beyond_the_tcpa_limit", 0.5, 30.0 + 1e-9, OneMile30Min, DangerState::Closing},
        RuleCase{"collision_course_far_beyond_the_tcpa_limit", 0.0, 500.0, OneMile30Min,
                 DangerState::Closing},
        RuleCase{"collision_course_within_the_tcpa_limit", 0.0, 12.0, OneMile30Min, DangerState::Dangerous},
        // A CPA of rounding alone is a hit, whatever the CPA limit.
        RuleCase{"collision_course_under_a_zero_cpa_limit", 1e-12, 40.0, DangerLimits{0.0, 30.0},
                 DangerState::Closing},
        RuleCase{"a_hair_outside_the_cpa_limit", 1.0 + 1e-9, 10.0, OneMile30Min, DangerState::Clear},
        RuleCase{"outside_the_cpa_limit_and_late", 3.0, 45.0, OneMile30Min, DangerState::Clear},
        RuleCase{"passed_close", 0.1, -0.1, OneMile30Min, DangerState::Passed},
        RuleCase{"passed_through_the_own_ship", 0.0, -5.0, OneMile30Min, DangerState::Passed},
        RuleCase{"tcpa_not_a_number", 0.5, std::numeric_limits<double>::quiet_NaN(), OneMile30Min,
                 DangerState::Clear}),
    [](const auto& info) { return std::string(info.param.name); });

// The text takes the two figures as they are and does not judge them; the caller decides that the
// target is closing.
TEST(ClosingTest, TheWarningGivesTheCpaAndWhenItComes) {
    EXPECT_EQ(ClosingText(0.1, 30.2, LocaleFacts{}), "Closing: CPA 0.1 M in 30.2 min, beyond the TCPA limit");
    EXPECT_EQ(ClosingText(0.1, 30.2, test::German), "Closing: CPA 0,1 M in 30,2 min, beyond the TCPA limit");
    EXPECT_EQ(DangerText(DangerState::Closing), "closing");
}

// A target 0.1 M off its CPA 30.2 minutes on, under the start limits of 2 M and 30 min.
TEST(ClosingTest, AClosingTargetRaisesNoAlarm) {
    test::SolvedPlot state = Approach(0.1, 30.2, 2.0, 30);
    ASSERT_EQ(DangerOf(state, state.Current(), state.CurrentRecord()), DangerState::Closing);
    // Closing must stay out of each route to an alarm: the predicate, the alarm text, the letters
    // and the watch.
    EXPECT_FALSE(IsDangerous(DangerState::Closing));
    EXPECT_EQ(AlarmText(state, state.Current(), state.CurrentRecord(), LocaleFacts{}), std::nullopt);
    EXPECT_TRUE(DangerousLetters(state, state.Records).empty());
    AlarmWatch watch;
    EXPECT_TRUE(watch.Update(DangerousLetters(state, state.Records)).empty());  // no bell
    EXPECT_TRUE(watch.Raised().empty());

    // Widen the TCPA limit past it: now it is dangerous, and the alarm comes.
    state.TcpaLimitMin = 31;
    // 30.2 min now lies within 31. Only the limit changed, so the letters are worked out again
    // from the same records.
    EXPECT_EQ(watch.Update(DangerousLetters(state, state.Records)), std::vector<char>{'A'});
    // Narrow it again: closing once more, and the alarm goes by itself.
    state.TcpaLimitMin = 30;
    // An empty result means only that nothing new was raised, so the next line checks that the old
    // alarm has gone.
    EXPECT_TRUE(watch.Update(DangerousLetters(state, state.Records)).empty());
    EXPECT_FALSE(watch.IsRaised('A'));
}

}  // namespace
}  // namespace orvik
