// The own ship's track: recording changes of course and speed, the leg in force at a time,
// and her dead-reckoned position, worked by hand leg by leg (minutes times knots over 60).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/own_track.h"
#include "model/settings_text.h"
#include "solution/dead_reckoning.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;

struct Change {
    double time, course, speed;
};

// The start state with the own ship on her first course and speed, then the changes.
PlotState Steered(double course, double speed, const std::vector<Change>& changes) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = course;
    state.OwnSOG = speed;
    for (const Change& c : changes) {
        EXPECT_TRUE(StartOwnLeg(state, c.time, c.course, c.speed));
    }
    return state;
}

struct PositionCase {
    std::string name;
    double course, speed;  // the first leg
    std::vector<Change> changes;
    double reference, time;
    double east, north;  // worked by hand
};

class OwnPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(OwnPositionTest, FollowsTheTrackLegByLeg) {
    const PositionCase& c = GetParam();
    const PlotState state = Steered(c.course, c.speed, c.changes);
    const PlaneVector at = OwnPositionNm(state, c.reference, c.time);
    EXPECT_NEAR(at.East, c.east, 1e-9);
    EXPECT_NEAR(at.North, c.north, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, OwnPositionTest,
    testing::Values(
        // 30 minutes north at 10 kn: 5 miles.
        PositionCase{"one_leg_throughout", 0, 10, {}, At(10, 0), At(10, 30), 0, 5},
        PositionCase{"one_leg_backwards", 90, 12, {}, At(10, 30), At(10, 0), -6, 0},
        // 6 minutes north at 10 kn, then 6 minutes east at 12 kn.
        PositionCase{
            "two_legs_after_the_change", 0, 10, {{At(10, 6), 90, 12}}, At(10, 0), At(10, 12), 1.2, 1.0},
        PositionCase{
            "two_legs_before_the_change", 0, 10, {{At(10, 6), 90, 12}}, At(10, 0), At(9, 54), 0, -1.0},
        PositionCase{
            "two_legs_from_the_later_leg", 0, 10, {{At(10, 6), 90, 12}}, At(10, 12), At(10, 0), -1.2, -1.0},
        PositionCase{
            "both_times_on_the_later_leg", 0, 10, {{At(10, 6), 90, 12}}, At(10, 12), At(10, 18), 1.2, 0},
        // 6 minutes west at 6 kn before midnight, 6 minutes south at 20 kn after it.
        PositionCase{"across_midnight", 270, 6, {{At(0, 3), 180, 20}}, At(23, 57), At(0, 9), -0.6, -2.0},
        // 045 at 10 kn for 12 minutes: 2 miles; then 180 at 15 kn for 4 minutes: 1 mile;
        // then stopped.
        PositionCase{"three_legs_and_a_stop",
                     45,
                     10,
                     {{At(8, 12), 180, 15}, {At(8, 16), 0, 0}},
                     At(8, 0),
                     At(9, 0),
                     2 * 0.70710678118654752,
                     2 * 0.70710678118654752 - 1.0},
        // The change typed late, between two held changes, still counts in its place: 000 at
        // 10 kn for 6 minutes, 090 for 6, 000 again for 6, then 180 for 6.
        PositionCase{"change_typed_late",
                     0,
                     10,
                     {{At(10, 6), 90, 10}, {At(10, 18), 180, 10}, {At(10, 12), 0, 10}},
                     At(10, 0),
                     At(10, 24),
                     1.0,
                     1.0}),
    [](const testing::TestParamInfo<PositionCase>& i) { return i.param.name; });

struct LegAtCase {
    std::string name;
    double time;
    double course;  // in force then
};

class OwnLegAtTest : public testing::TestWithParam<LegAtCase> {};

// 350 until 23:50, 010 from 23:50, 030 from 00:10, across midnight.
TEST_P(OwnLegAtTest, GivesTheCourseInForce) {
    const PlotState state = Steered(350, 12, {{At(23, 50), 10, 12}, {At(0, 10), 30, 14}});
    EXPECT_EQ(OwnLegAt(state, GetParam().time).CourseDeg, GetParam().course);
}

INSTANTIATE_TEST_SUITE_P(Times, OwnLegAtTest,
                         testing::Values(LegAtCase{"long_before", At(20, 0), 350},
                                         LegAtCase{"just_before_the_first_change", At(23, 49, 59), 350},
                                         LegAtCase{"at_the_first_change", At(23, 50), 10},
                                         LegAtCase{"at_midnight", At(0, 0), 10},
                                         LegAtCase{"at_the_second_change", At(0, 10), 30},
                                         LegAtCase{"long_after", At(3, 0), 30}),
                         [](const testing::TestParamInfo<LegAtCase>& i) { return i.param.name; });

TEST(OwnTrackTest, WithoutAChangeTheShipHeldHerPresentCourseThroughout) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 123;
    state.OwnSOG = 9;
    EXPECT_TRUE(HeldOneLeg(state));
    ASSERT_EQ(OwnLegs(state).size(), 1u);
    EXPECT_EQ(OwnLegs(state)[0].CourseDeg, 123);
    EXPECT_EQ(OwnLegs(state)[0].SpeedKn, 9);
    EXPECT_EQ(PlotsBeforePresentLeg(state, state.Current()), 0);
}

TEST(OwnTrackTest, TheFirstChangeRecordsTheCourseHeldUntilThen) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 10}});
    ASSERT_EQ(state.OwnTrack.size(), 2u);
    EXPECT_EQ(state.OwnTrack[0].CourseDeg, 0);
    EXPECT_EQ(state.OwnTrack[0].SpeedKn, 10);
    EXPECT_EQ(state.OwnTrack[1], (OwnLeg{At(10, 6), 45, 10}));
    EXPECT_EQ(state.OwnCOG, 45);
    EXPECT_EQ(state.OwnSOG, 10);
    EXPECT_FALSE(HeldOneLeg(state));
}

TEST(OwnTrackTest, AChangeAtTheSameTimeCorrectsIt) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 10}, {At(10, 6), 50, 11}});
    ASSERT_EQ(state.OwnTrack.size(), 2u);
    EXPECT_EQ(state.OwnTrack[1], (OwnLeg{At(10, 6), 50, 11}));
    EXPECT_EQ(state.OwnCOG, 50);
    EXPECT_EQ(state.OwnSOG, 11);
}

TEST(OwnTrackTest, AChangeTypedLateLeavesThePresentCourse) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 10}, {At(10, 30), 90, 12}, {At(10, 18), 60, 8}});
    ASSERT_EQ(state.OwnTrack.size(), 4u);
    EXPECT_EQ(state.OwnTrack[2], (OwnLeg{At(10, 18), 60, 8}));
    EXPECT_EQ(state.OwnCOG, 90);
    EXPECT_EQ(state.OwnSOG, 12);
}

TEST(OwnTrackTest, ThePresentCourseTypedDirectlyCorrectsThePresentLeg) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 10}});
    state.OwnCOG = 47;
    state.OwnSOG = 9.5;
    const std::vector<OwnLeg> legs = OwnLegs(state);
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[1], (OwnLeg{At(10, 6), 47, 9.5}));
    // And a further change keeps the correction in the leg it ends.
    ASSERT_TRUE(StartOwnLeg(state, At(10, 20), 90, 10));
    EXPECT_EQ(state.OwnTrack[1], (OwnLeg{At(10, 6), 47, 9.5}));
}

TEST(OwnTrackTest, ValuesOutsideTheirLimitsAreRefused) {
    PlotState state = Steered(0, 10, {});
    const PlotState before = state;
    EXPECT_FALSE(StartOwnLeg(state, At(10, 0), 360, 10));
    EXPECT_FALSE(StartOwnLeg(state, At(10, 0), -1, 10));
    EXPECT_FALSE(StartOwnLeg(state, At(10, 0), 10, 50.5));
    EXPECT_FALSE(StartOwnLeg(state, At(10, 0), 10, -0.1));
    EXPECT_FALSE(StartOwnLeg(state, 1.0, 10, 10));
    EXPECT_EQ(state, before);
}

TEST(OwnTrackTest, RemovingTheLastChangeMakesTheLegBeforeItPresent) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 12}, {At(10, 30), 90, 14}});
    ASSERT_TRUE(RemoveOwnLeg(state, 2));
    EXPECT_EQ(state.OwnCOG, 45);
    EXPECT_EQ(state.OwnSOG, 12);
    ASSERT_TRUE(RemoveOwnLeg(state, 1));
    EXPECT_EQ(state.OwnCOG, 0);
    EXPECT_EQ(state.OwnSOG, 10);
    EXPECT_TRUE(HeldOneLeg(state));
    // One leg left is no track at all: the course held throughout.
    EXPECT_TRUE(state.OwnTrack.empty());
    EXPECT_FALSE(RemoveOwnLeg(state, 0));
    EXPECT_FALSE(RemoveOwnLeg(state, 1));
}

TEST(OwnTrackTest, CountsThePlotsTakenBeforeThePresentLeg) {
    PlotState state = Steered(0, 10, {{At(0, 3), 45, 10}});
    for (const double t : {At(23, 51), At(23, 57), At(0, 3), At(0, 9)}) {
        PlacePlot(state, TPlot{t, 10, 5});
    }
    // 23:51 and 23:57 were taken on the first leg; 00:03 at the change already on the present one.
    EXPECT_EQ(PlotsBeforePresentLeg(state, state.Current()), 2);
    ASSERT_TRUE(StartOwnLeg(state, At(0, 10), 90, 10));
    EXPECT_EQ(PlotsBeforePresentLeg(state, state.Current()), 4);
}

TEST(OwnTrackTest, HoldsAtMostItsLimitOfLegs) {
    PlotState state = Steered(0, 10, {});
    for (int k = 1; k < MaxOwnLegs; ++k) {
        ASSERT_TRUE(StartOwnLeg(state, At(10, k), k, 10));
    }
    ASSERT_EQ(state.OwnTrack.size(), static_cast<std::size_t>(MaxOwnLegs));
    const PlotState full = state;
    EXPECT_FALSE(StartOwnLeg(state, At(11, 0), 5, 10));
    EXPECT_EQ(state, full);
    // A held change may still be corrected.
    EXPECT_TRUE(StartOwnLeg(state, At(10, 5), 6, 10));
    EXPECT_EQ(state.OwnTrack[5].CourseDeg, 6);
}

TEST(OwnTrackTest, StartValuesClearTheTrack) {
    PlotState state = Steered(0, 10, {{At(10, 6), 45, 10}});
    SetStartValues(state);
    EXPECT_TRUE(state.OwnTrack.empty());
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// The picture's corner note tells when the own ship last altered: the plots before it are
// the hollow ones.
TEST(OwnTrackTest, TheCornerNoteTellsTheLastChange) {
    PlotState state = test::StateAt(405);
    EXPECT_EQ(CornerNote(state, LocaleFacts{}), "");
    ASSERT_TRUE(StartOwnLeg(state, test::At(10, 6), 45, 10));
    ASSERT_TRUE(StartOwnLeg(state, test::At(10, 12), 90, 10));
    state.Solve = SolveMode::Observations;
    EXPECT_EQ(CornerNote(state, LocaleFacts{}),
              "Solved from: observations (exact)\nOwn ship altered 10:12:00");
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// A course corrected from before the first observation holds for every observation: none is
// taken before the present leg, none is drawn hollow.
TEST(OwnTrackTest, AChangeFromBeforeTheFirstObservationCorrectsTheCourseForAll) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 0;
    state.OwnSOG = 10;
    AddPlot(state, TPlot{test::At(10, 0), 45, 6});
    AddPlot(state, TPlot{test::At(10, 6), 45, 5});
    ASSERT_TRUE(StartOwnLeg(state, test::At(9, 59), 90, 10));
    EXPECT_EQ(OwnLegAt(state, test::At(10, 0)).CourseDeg, 90);
    EXPECT_EQ(PlotsBeforePresentLeg(state, state.Current()), 0);
    EXPECT_EQ(FirstSolidPlot(state, state.Current()), 0);
}

}  // namespace
}  // namespace orvik
