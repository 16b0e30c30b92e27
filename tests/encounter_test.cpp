// The situation of a target under the Rules, at every boundary: head-on within 6 degrees of
// reciprocal courses and of the bow, overtaking from more than 22.5 degrees abaft the beam,
// crossing on either side, dead ahead and dead astern; and the advice in restricted visibility.
#include <gtest/gtest.h>

#include <string>

#include "solution/encounter.h"

namespace orvik {
namespace {

// Table-driven checks of how two courses and a bearing become an encounter, and of the wording
// built from it. Each row of the first table goes through EncounterOf, and the encounter found
// there, not the expected one, is handed on to the advice for restricted visibility. The trial
// advice is tested apart from that classification: its rows name the encounter directly, so an
// error in the angles cannot show up there.
struct EncounterCase {
    const char* name;
    // Degrees, all as compass directions: the bearing is that of the target from the own ship, not
    // relative to the bow.
    double ownCourse, targetCourse, targetBearing;
    Encounter expected;
    const char* restricted;  // the advice of Rule 19(d)
};

class EncounterTest : public testing::TestWithParam<EncounterCase> {};

TEST_P(EncounterTest, FollowsTheRules) {
    const EncounterCase& c = GetParam();
    const Encounter e = EncounterOf(c.ownCourse, c.targetCourse, c.targetBearing);
    // Compared as text, so that a mismatch prints the two phrases instead of bare enum values.
    EXPECT_EQ(EncounterText(e, true), EncounterText(c.expected, true));
    EXPECT_EQ(RestrictedVisibilityAdvice(c.ownCourse, c.targetBearing, e), c.restricted);
}

// Expected for a target forward of the beam on either side, such as relative bearings 45 and
// 292.5.
constexpr const char* Port = "avoid altering to port (Rule 19(d))";
// Expected from the beam aft: a target at exactly 90 already gets this one.
constexpr const char* Towards = "avoid altering towards it (Rule 19(d))";

// The limits belong to the milder side: 6 degrees is still head-on, 22.5 abaft the beam still
// crossing. For overtaking, the angle is taken at the target: bearing 292.6 puts the own ship at
// 112.6 from a target steering 0, just past 90 + 22.5. Dead ahead counts as starboard, so a
// crossing target there means give way. Rows across north, such as course 350 with bearing 355,
// fail if angles are subtracted without wrapping.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EncounterTest,
    testing::Values(
        EncounterCase{"head_on_dead_ahead", 0, 180, 0, Encounter::HeadOn, Port},
        EncounterCase{"head_on_at_both_six_degrees", 0, 186, 6, Encounter::HeadOn, Port},
        EncounterCase{"head_on_six_to_port", 0, 174, 354, Encounter::HeadOn, Port},
        EncounterCase{"courses_past_six_is_crossing_ahead", 0, 186.5, 0, Encounter::CrossingGiveWay, Port},
        EncounterCase{"bearing_past_six_to_starboard", 0, 180, 6.5, Encounter::CrossingGiveWay, Port},
        EncounterCase{"bearing_past_six_to_port", 0, 180, 353.5, Encounter::CrossingStandOn, Port},
        EncounterCase{"head_on_across_north", 350, 170, 355, Encounter::HeadOn, Port},
        EncounterCase{"overtaking_dead_astern_of_it", 0, 0, 0, Encounter::Overtaking, ""},
        EncounterCase{"overtaking_just_past_22_5", 0, 0, 292.6, Encounter::Overtaking, ""},
        EncounterCase{"at_22_5_abaft_its_beam_is_crossing", 0, 0, 292.5, Encounter::CrossingStandOn, Port},
        EncounterCase{"being_overtaken_dead_astern", 0, 0, 180, Encounter::BeingOvertaken, Towards},
        EncounterCase{"being_overtaken_just_past_22_5", 0, 0, 112.6, Encounter::BeingOvertaken, Towards},
        EncounterCase{"at_22_5_abaft_our_beam_is_crossing", 0, 0, 112.5, Encounter::CrossingGiveWay, Towards},
        EncounterCase{"crossing_dead_ahead_gives_way", 0, 90, 0, Encounter::CrossingGiveWay, Port},
        EncounterCase{"crossing_from_starboard", 0, 270, 45, Encounter::CrossingGiveWay, Port},
        EncounterCase{"crossing_abeam_to_starboard", 0, 300, 90, Encounter::CrossingGiveWay, Towards},
        EncounterCase{"crossing_from_port", 0, 45, 300, Encounter::CrossingStandOn, Port},
        EncounterCase{"crossing_from_port_across_north", 20, 110, 320, Encounter::CrossingStandOn, Port}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncounterTextTest, NamesTheRuleAndSaysWhenThereIsNoRisk) {
    EXPECT_EQ(EncounterText(Encounter::HeadOn, true), "Head-on (Rule 14)");
    EXPECT_EQ(EncounterText(Encounter::Overtaking, true), "Overtaking (Rule 13)");
    EXPECT_EQ(EncounterText(Encounter::BeingOvertaken, true), "Being overtaken (Rule 13)");
    EXPECT_EQ(EncounterText(Encounter::CrossingGiveWay, true), "Crossing, give way (Rule 15)");
    // Without risk the rule is still named, and the ending is added to it.
    EXPECT_EQ(EncounterText(Encounter::CrossingStandOn, false), "Crossing, stand on (Rule 17), no risk");
    // In a word for the narrow column of the Targets panel.
    EXPECT_EQ(EncounterWord(Encounter::Overtaking, true), "Overtakes");
    // One letter apart from the word for the opposite case, where the own ship is the one
    // overtaking.
    EXPECT_EQ(EncounterWord(Encounter::BeingOvertaken, true), "Overtaken");
    EXPECT_EQ(EncounterWord(Encounter::CrossingGiveWay, false), "Give way, clear");
}

struct AdviceCase {
    const char* name;
    Encounter before;
    bool risk;
    // The turn is signed, negative to port, and judged by its size; the speeds are judged by their
    // ratio.
    double turnDeg, speedBefore, speedAfter;
    const char* advice;
};

class TrialAdviceTest : public testing::TestWithParam<AdviceCase> {};

TEST_P(TrialAdviceTest, JudgesTheTrialAgainstRules8And17) {
    const AdviceCase& c = GetParam();
    EXPECT_EQ(TrialAdvice(c.before, c.risk, c.turnDeg, c.speedBefore, c.speedAfter), c.advice);
}

// Expected when something changes but the turn is under 30 degrees and more than half the speed
// remains: 12 to 6.1 gets it, 12 to 6 does not.
constexpr const char* Small = "may not be readily apparent (Rule 8)";
// Needs both a risk and a change; holding course and speed gives no advice.
constexpr const char* StandOn = "stand-on: keep course and speed (Rule 17)";

// Both remarks can apply at once: a stand-on vessel turning 10 degrees gets the stand-on one
// first, then the other after a semicolon. At 40 degrees only the first remains, and without risk
// neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrialAdviceTest,
    testing::Values(
        AdviceCase{"no_change_says_nothing", Encounter::CrossingStandOn, true, 0, 12, 12, ""},
        AdviceCase{"thirty_degrees_is_apparent", Encounter::CrossingGiveWay, true, 30, 12, 12, ""},
        AdviceCase{"under_thirty_is_not", Encounter::CrossingGiveWay, true, 29.9, 12, 12, Small},
        AdviceCase{"to_port_alike", Encounter::HeadOn, true, -20, 12, 12, Small},
        AdviceCase{"half_the_speed_is_apparent", Encounter::CrossingGiveWay, true, 0, 12, 6, ""},
        AdviceCase{"less_than_half_is_not", Encounter::CrossingGiveWay, true, 0, 12, 6.1, Small},
        AdviceCase{"a_stand_on_vessel_keeps_on", Encounter::CrossingStandOn, true, 40, 12, 12, StandOn},
        AdviceCase{"both", Encounter::CrossingStandOn, true, 10, 12, 12,
                   "stand-on: keep course and speed (Rule 17); may not be readily apparent (Rule 8)"},
        AdviceCase{"no_risk_no_stand_on_advice", Encounter::CrossingStandOn, false, 40, 12, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
