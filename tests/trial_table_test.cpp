// The texts of the trial manoeuvre and the avoiding action: what a typed trial is taken as or
// why it is refused, the rows of the alteration example, and plain words, never "nan", where
// there is no answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sea_geometry.h"
#include "solution/trial_table.h"

namespace orvik {
namespace {

using test::At;
using test::Obs;
using test::Picture;

// On a collision course: bearing 153 steady, 10.0 then 8.35 miles six minutes later, the own
// ship on 190 at 12 kn.
const std::vector<Obs> ClosingA{{At(17, 30), 153, 10.0}, {At(17, 36), 153, 8.35}};

bool Plain(const std::string& text) {
    return !text.empty() && text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

struct Refusal {
    const char* name;
    const char* course;
    const char* speed;
    ManoeuvreTrigger trigger;
    const char* when;
    const char* startOfMessage;
};

class TrialEntryRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(TrialEntryRefusalTest, GivesAMessageAndNoTrial) {
    const Refusal& r = GetParam();
    const TrialEntry entry = ReadTrialEntry(r.course, r.speed, r.trigger, r.when, LocaleFacts{});
    EXPECT_FALSE(entry.Request);
    EXPECT_EQ(entry.Message.rfind(r.startOfMessage, 0), 0u) << entry.Message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrialEntryRefusalTest,
    testing::Values(Refusal{"course_360", "360", "12", ManoeuvreTrigger::Delay, "0", "New course"},
                    Refusal{"course_negative", "-1", "12", ManoeuvreTrigger::Delay, "0", "New course"},
                    Refusal{"course_words", "west", "12", ManoeuvreTrigger::Delay, "0", "New course"},
                    Refusal{"speed_51", "212", "51", ManoeuvreTrigger::Delay, "0", "New speed"},
                    Refusal{"speed_negative", "212", "-0.5", ManoeuvreTrigger::Delay, "0", "New speed"},
                    Refusal{"delay_negative", "212", "12", ManoeuvreTrigger::Delay, "-3", "Delay"},
                    Refusal{"delay_empty", "212", "12", ManoeuvreTrigger::Delay, "", "Delay"},
                    Refusal{"range_0", "212", "12", ManoeuvreTrigger::TargetRange, "0", "Range"},
                    Refusal{"range_49", "212", "12", ManoeuvreTrigger::TargetRange, "49", "Range"},
                    Refusal{"clock_25h", "212", "12", ManoeuvreTrigger::ClockTime, "25:00", "Clock time"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(TrialEntryTest, TakesTheTypedFigures) {
    const TrialEntry entry = ReadTrialEntry("212", "12", ManoeuvreTrigger::TargetRange, "6.5", LocaleFacts{});
    ASSERT_TRUE(entry.Request) << entry.Message;
    EXPECT_EQ(entry.Request->Alteration, (OwnAlteration{212, 12}));
    EXPECT_EQ(entry.Request->Start.Trigger, ManoeuvreTrigger::TargetRange);
    EXPECT_EQ(entry.Request->Start.RangeNm, 6.5);
    const TrialEntry clock = ReadTrialEntry("0", "0", ManoeuvreTrigger::ClockTime, "17:45", LocaleFacts{});
    ASSERT_TRUE(clock.Request) << clock.Message;
    EXPECT_NEAR(clock.Request->Start.ClockTime, At(17, 45), 1e-12);
    // The bridge's digits: 17:45:30.
    const TrialEntry bridge = ReadTrialEntry("0", "0", ManoeuvreTrigger::ClockTime, "174530", LocaleFacts{});
    ASSERT_TRUE(bridge.Request) << bridge.Message;
    EXPECT_NEAR(bridge.Request->Start.ClockTime, At(17, 45, 30), 1e-12);
}

TEST(TrialRowsTest, AlteringTo212WhenTheTargetIsAt6_5) {
    auto state = Picture(190, 12, {ClosingA});
    state.Trial = TrialRequest{{ManoeuvreTrigger::TargetRange, 0, 0, 6.5}, {212, 12}};
    const std::optional<TrialResult> trial = TrialOfState(state, state.Records);
    ASSERT_TRUE(trial);
    const std::vector<TrialRow> rows = TrialRows(*trial, LocaleFacts{});
    ASSERT_EQ(rows.size(), 1u);
    // CPA 1.5 M (±0.1) bearing 076° (±3°), 28 min (±1) after the manoeuvre.
    EXPECT_TRUE(rows[0].Cpa == "1.4 M" || rows[0].Cpa == "1.5 M" || rows[0].Cpa == "1.6 M") << rows[0].Cpa;
    const int bearing = std::stoi(rows[0].CpaBearing);
    EXPECT_NEAR(bearing, 76, 3) << rows[0].CpaBearing;
    EXPECT_NEAR(std::stod(rows[0].Tcpa), 28, 1) << rows[0].Tcpa;
    EXPECT_EQ(rows[0].Tcpa.substr(rows[0].Tcpa.size() - 4), " min");
    // At 2.0 M / 30 min the limits still call a CPA of 1.5 M in 28 minutes dangerous.
    EXPECT_EQ(rows[0].State, "DANGER");
    EXPECT_TRUE(rows[0].Dangerous);
    // The closing speed is 16.5 kn: 1.85 miles from 8.35 take 6.73 minutes after 17:36.
    EXPECT_EQ(ManoeuvreText(*trial, LocaleFacts{}).rfind("Alters at 17:42:4", 0), 0u)
        << ManoeuvreText(*trial, LocaleFacts{});
}

// The course and speed held, the trial alters nothing: the target of ClosingA keeps closing
// at 16.5 kn (1.65 M in six minutes) and hits the own ship 8.35 / 16.5 h = 30.3636 min, that
// is 30 min 21.8 s, after the last observation, whenever the manoeuvre falls. The clock times
// are worked from that unrounded and written to the second.
struct TrialClockCase {
    const char* name;
    int hour, minute;  // the last observation; the first one is six minutes before
    double delayMin;   // from the last observation to the manoeuvre
    const char* altersAt;
    const char* cpaAt;
};

class TrialClockTest : public testing::TestWithParam<TrialClockCase> {};

TEST_P(TrialClockTest, ClockTimesAreToTheSecond) {
    const TrialClockCase& c = GetParam();
    const double last = At(c.hour, c.minute);
    auto state = Picture(190, 12, {{{last - At(0, 6), 153, 10.0}, {last, 153, 8.35}}});
    state.Solve = SolveMode::Observations;
    state.SolveAgain();
    state.Trial = TrialRequest{{ManoeuvreTrigger::Delay, 0, c.delayMin, 0}, {190, 12}};
    const std::optional<TrialResult> trial = TrialOfState(state, state.Records);
    ASSERT_TRUE(trial);
    const std::vector<TrialRow> rows = TrialRows(*trial, LocaleFacts{});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TcpaClock, c.cpaAt);
    EXPECT_EQ(ManoeuvreText(*trial, LocaleFacts{}).rfind(std::string("Alters at ") + c.altersAt + ", ", 0),
              0u)
        << ManoeuvreText(*trial, LocaleFacts{});
}

INSTANTIATE_TEST_SUITE_P(Trial, TrialClockTest,
                         testing::Values(
                             // 17:36:00 + 30:21.8 is 18:06:21.8.
                             TrialClockCase{"at_once", 17, 36, 0, "17:36:00", "18:06:22"},
                             // 2.75 min is 2 min 45 s.
                             TrialClockCase{"after_2_75_min", 17, 36, 2.75, "17:38:45", "18:06:22"},
                             // 1.2583 min is 1 min 15.498 s: down to 15 s.
                             TrialClockCase{"after_1_2583_min", 17, 36, 1.2583, "17:37:15", "18:06:22"},
                             // 0.995 min is 59.7 s: up to the next minute.
                             TrialClockCase{"after_0_995_min", 17, 36, 0.995, "17:37:00", "18:06:22"},
                             // 23:46:00 + 30:21.8 is 00:16:21.8; 17.25 min after 23:46:00 is 00:03:15.
                             TrialClockCase{"across_midnight", 23, 46, 17.25, "00:03:15", "00:16:22"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(AvoidingTextTest, ARequiredCpaBeyondTheRangeHasNoSolutionOnAnyLine) {
    const auto state = Picture(190, 12, {ClosingA});
    const AvoidingAction action = FindAvoidingAction(
        state, state.Records, 0, {ManoeuvreTrigger::TargetRange, 0, 0, 6.5}, 7, LimitsOf(state));
    for (AvoidingKind kind :
         {AvoidingKind::Starboard, AvoidingKind::Port, AvoidingKind::Slower, AvoidingKind::Faster}) {
        const std::string text = AvoidingText(action, kind, LocaleFacts{});
        EXPECT_EQ(text.rfind("No solution: ", 0), 0u) << text;
        EXPECT_TRUE(Plain(text)) << text;
    }
}

TEST(AvoidingTextTest, AStoppedOwnShipHasNoSpeedToChange) {
    const auto state = Picture(190, 0, {{{At(17, 30), 153, 10.0}, {At(17, 36), 153, 8.35}}});
    const AvoidingAction action =
        FindAvoidingAction(state, state.Records, 0, {ManoeuvreTrigger::Delay, 0, 0, 0}, 1.5, LimitsOf(state));
    EXPECT_EQ(AvoidingText(action, AvoidingKind::Slower, LocaleFacts{}),
              "No solution: the own ship is stopped.");
    EXPECT_FALSE(SpeedAnswer(action).Found());
}

TEST(AvoidingTextTest, TheExampleAnswersReadAsCoursesAndASpeed) {
    const auto state = Picture(190, 12, {ClosingA});
    const AvoidingAction action = FindAvoidingAction(
        state, state.Records, 0, {ManoeuvreTrigger::TargetRange, 0, 0, 6.5}, 1.5, LimitsOf(state));
    const std::string starboard = AvoidingText(action, AvoidingKind::Starboard, LocaleFacts{});
    const std::string port = AvoidingText(action, AvoidingKind::Port, LocaleFacts{});
    const std::string speed = AvoidingText(action, AvoidingKind::Slower, LocaleFacts{});
    EXPECT_NEAR(std::stoi(starboard), 212, 1) << starboard;
    EXPECT_NE(starboard.find("to starboard)"), std::string::npos) << starboard;
    EXPECT_NEAR(std::stoi(port), 167, 1) << port;
    EXPECT_NE(port.find("to port)"), std::string::npos) << port;
    EXPECT_NEAR(std::stod(speed), 7.0, 0.2) << speed;
    EXPECT_NE(speed.find(" kn ("), std::string::npos) << speed;
    EXPECT_NE(speed.find("slower)"), std::string::npos) << speed;
    // They read as rounded to the safe side, not to the nearest figure.
    EXPECT_EQ(std::stoi(starboard), std::lround(action.Starboard.ShownCourseDeg)) << starboard;
    EXPECT_EQ(std::stoi(port), std::lround(action.Port.ShownCourseDeg)) << port;
    EXPECT_EQ(std::lround(std::stod(speed) * 10), std::lround(action.Slower.ShownSpeedKn * 10)) << speed;
    EXPECT_GT(action.Starboard.ShownCourseDeg, action.Starboard.CourseDeg);
    EXPECT_LT(action.Port.ShownCourseDeg, action.Port.CourseDeg);
    EXPECT_LT(action.Slower.ShownSpeedKn, action.Slower.SpeedKn);
}

// A on the port bow, on 287 and closing to nothing: a crossing in which the own ship stands
// on. Turning 22 degrees to starboard is flagged twice; 60 degrees only as the stand-on's.
TEST(TrialRowsTest, JudgeTheTrialAgainstTheRules) {
    const auto state = Picture(190, 12, {ClosingA});
    const ManoeuvreStart within{ManoeuvreTrigger::TargetRange, 0, 0, 6.5};
    const TrialResult small = RunTrialManoeuvre(state, state.Records, within, {212, 12}, LimitsOf(state));
    ASSERT_EQ(small.Failure, TrialFailure::None);
    ASSERT_TRUE(small.Targets.at(0).Before);
    EXPECT_EQ(*small.Targets.at(0).Before, Encounter::CrossingStandOn);
    EXPECT_TRUE(small.Targets.at(0).RiskBefore);
    EXPECT_EQ(TrialRows(small, LocaleFacts{}).at(0).Advice,
              "stand-on: keep course and speed (Rule 17); may not be readily apparent (Rule 8)");
    const TrialResult large = RunTrialManoeuvre(state, state.Records, within, {250, 12}, LimitsOf(state));
    EXPECT_EQ(TrialRows(large, LocaleFacts{}).at(0).Advice, "stand-on: keep course and speed (Rule 17)");
    const TrialResult none = RunTrialManoeuvre(state, state.Records, within, {190, 12}, LimitsOf(state));
    EXPECT_EQ(TrialRows(none, LocaleFacts{}).at(0).Advice, "");
}

TEST(AvoidingTextTest, EveryReasonReadsAsPlainWords) {
    const AvoidingAction none;
    for (int f = static_cast<int>(AvoidingFailure::ManoeuvreTime);
         f <= static_cast<int>(AvoidingFailure::CheckFailed); ++f) {
        EXPECT_TRUE(Plain(AvoidingFailureText(static_cast<AvoidingFailure>(f), none))) << f;
    }
    for (int f = static_cast<int>(StartFailure::NoTargetMotion);
         f <= static_cast<int>(StartFailure::CurrentTargetNeverWithin); ++f) {
        TrialResult trial;
        trial.Failure = TrialFailure::ManoeuvreTime;
        trial.Time.Failure = static_cast<StartFailure>(f);
        EXPECT_TRUE(Plain(ManoeuvreText(trial, LocaleFacts{}))) << f;
    }
}

// No alteration at all, the collision course held: 8.35 M off at 16.5 kn (1.65 M in six
// minutes), the CPA at the own ship 8.35 / 16.5 h = 30.36 min after the manoeuvre, now.
struct StateCase {
    const char* name;
    double tcpaLimitMin;
    std::string state;
    bool dangerous;
    bool closing;
};

class TrialRowStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(TrialRowStateTest, ClosingIsWrittenOutAndIsNotDanger) {
    const StateCase& c = GetParam();
    auto state = Picture(190, 12, {ClosingA});
    state.TcpaLimitMin = c.tcpaLimitMin;
    state.Trial = TrialRequest{{ManoeuvreTrigger::Delay, 0, 0, 0}, {190, 12}};
    const std::optional<TrialResult> trial = TrialOfState(state, state.Records);
    ASSERT_TRUE(trial);
    const std::vector<TrialRow> rows = TrialRows(*trial, LocaleFacts{});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Cpa, "0.0 M");
    EXPECT_EQ(rows[0].Tcpa, "30.4 min");
    EXPECT_EQ(rows[0].State, c.state);
    EXPECT_EQ(rows[0].Dangerous, c.dangerous);
    EXPECT_EQ(rows[0].Closing, c.closing);
}

INSTANTIATE_TEST_SUITE_P(Limits, TrialRowStateTest,
                         testing::Values(StateCase{"beyond_a_30_min_limit", 30,
                                                   "Closing: CPA 0.0 M in 30.4 min, beyond the TCPA limit",
                                                   false, true},
                                         StateCase{"within_a_31_min_limit", 31, "DANGER", true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace orvik
