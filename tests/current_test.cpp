// The current between the own ship's motion over the ground and through the water: the
// hand-worked case (heading 000 at 10 kn, current 090 at 2 kn), any two of the three giving the
// third, a fixed object giving the current, and its text.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "solution/current.h"

namespace orvik {
namespace {

// The difference of two courses, -180 up to 180.
double CourseDiff(double a, double b) {
    return std::remainder(a - b, 360.0);
}

TEST(CurrentTest, HeadingNorthAtTenKnotsInACurrentSettingEastAtTwo) {
    const Motion water{0, 10};
    const Motion current{90, 2};
    // Over the ground: 2 kn east and 10 kn north, 11.31 degrees east of north at 10.20 kn.
    const Motion ground = GroundOf(water, current);
    EXPECT_NEAR(ground.CourseDeg, std::atan2(2.0, 10.0) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(ground.SpeedKn, std::sqrt(104.0), 1e-9);
    const Motion back = CurrentOf(ground, water);
    EXPECT_NEAR(back.CourseDeg, 90, 1e-9);
    EXPECT_NEAR(back.SpeedKn, 2, 1e-9);
    const Motion through = WaterOf(ground, current);
    EXPECT_NEAR(CourseDiff(through.CourseDeg, 0), 0, 1e-9);
    EXPECT_NEAR(through.SpeedKn, 10, 1e-9);
}

struct ThreeMotions {
    Motion ground, water;
};

class AnyTwoTest : public testing::TestWithParam<ThreeMotions> {};

TEST_P(AnyTwoTest, GiveTheThird) {
    const ThreeMotions& c = GetParam();
    const Motion current = CurrentOf(c.ground, c.water);
    const Motion ground = GroundOf(c.water, current);
    const Motion water = WaterOf(c.ground, current);
    EXPECT_NEAR(CourseDiff(ground.CourseDeg, c.ground.CourseDeg), 0, 1e-9);
    EXPECT_NEAR(ground.SpeedKn, c.ground.SpeedKn, 1e-9);
    EXPECT_NEAR(CourseDiff(water.CourseDeg, c.water.CourseDeg), 0, 1e-9);
    EXPECT_NEAR(water.SpeedKn, c.water.SpeedKn, 1e-9);
    EXPECT_GE(current.CourseDeg, 0.0);
    EXPECT_LT(current.CourseDeg, 360.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnyTwoTest,
                         testing::Values(ThreeMotions{{11.31, 10.2}, {0, 10}},
                                         ThreeMotions{{350, 12}, {20, 11.5}},  // across north
                                         ThreeMotions{{180, 4}, {0, 3}},       // stemming a foul tide
                                         ThreeMotions{{45, 9}, {45, 9}}));     // no current

TEST(CurrentTest, AFixedObjectGivesTheCurrent) {
    // The own ship makes 2 kn east and 10 kn north over the ground: a buoy closes at the
    // reverse of that on the relative plot.
    const Motion current = CurrentFromFixedObject({-2.0, -10.0}, {0, 10});
    EXPECT_NEAR(current.CourseDeg, 90, 1e-9);
    EXPECT_NEAR(current.SpeedKn, 2, 1e-9);
}

TEST(CurrentTest, ReadsAsSetAndDrift) {
    EXPECT_EQ(SetAndDriftText({90, 2}, LocaleFacts{}), "Set 090\u00B0, drift 2.0 kn");
    EXPECT_EQ(SetAndDriftText({359.7, 1.24}, LocaleFacts{}), "Set 000\u00B0, drift 1.2 kn");
    EXPECT_EQ(SetAndDriftText({135, 0.04}, LocaleFacts{}), "No current");
    EXPECT_EQ(SetAndDriftText(CurrentOf({45, 9}, {45, 9}), LocaleFacts{}), "No current");
}

}  // namespace
}  // namespace orvik
