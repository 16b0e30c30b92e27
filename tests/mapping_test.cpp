// The one mapping from a bearing and a distance to a pixel, and its rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::StateAt;

// Checks the rounding to 32-bit integers on its own and then the pixels that are built on it.
// Tables of named rows feed the parameterised tests, where a PlotState from StateAt supplies the
// picture's radius, centre and range. Two further tests change the scale to show sub-pixel offsets
// and sweep the bearings against plain trigonometry.
struct RoundingCase {
    const char* name;
    double value;
    int floor;
    int trunc;
};

class RoundingTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTest, FloorsTowardMinusInfinityAndTruncatesTowardZero) {
    EXPECT_EQ(Floor32(GetParam().value), GetParam().floor);
    EXPECT_EQ(Trunc32(GetParam().value), GetParam().trunc);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundingTest,
    testing::Values(RoundingCase{"minus_0_2", -0.2, -1, 0}, RoundingCase{"plus_59_9", 59.9, 59, 59},
                    RoundingCase{"minus_0_8", -0.8, -1, 0}, RoundingCase{"minus_27_8", -27.8, -28, -27},
                    RoundingCase{"whole_minus_3", -3.0, -3, -3},
                    RoundingCase{"int_max", 2147483647.0, 2147483647, 2147483647},
                    RoundingCase{"int_min", -2147483648.0, -2147483648, -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundingTest, ValuesBeyondThirtyTwoBitsAreInvalidOperations) {
    // The first two values lie one beyond the greatest and the least int. NaN needs its own row
    // because it compares false with every bound, so a check written as "too great or too small"
    // would let it pass.
    for (double v : {2147483648.0, -2147483649.0, 1e300, std::nan("")}) {
        EXPECT_THROW(Floor32(v), FloatError) << v;
        EXPECT_THROW(Trunc32(v), FloatError) << v;
    }
}

struct MappingCase {
    const char* name;
    // Positive is south and east; north and west are the negative values, as in the rows named for
    // them.
    double southNm, eastNm, bearingDeg, distanceNm;
    ScreenPoint expected;
};

class PlotToScreenTest : public testing::TestWithParam<MappingCase> {};

// Window 480 pixels high: RadiusPx 167, centre (202, 202), range 6.
TEST_P(PlotToScreenTest, MapsBearingAndDistanceToAPixel) {
    const PlotState state = StateAt(405);
    const MappingCase& c = GetParam();
    EXPECT_EQ(PlotToScreen(state, c.southNm, c.eastNm, c.bearingDeg, c.distanceNm), c.expected);
}

// The sign is applied before the floor. For 225 degrees at 1.5 miles r = 167 * 1.5 / 6 = 41.75, so
// the offsets are floor(-29.52) = -30 across and floor(29.52) = 29 down, giving (172, 231).
INSTANTIATE_TEST_SUITE_P(Points, PlotToScreenTest,
                         testing::Values(
                             // r = 83.5: offsets floor(59.04) = 59 and floor(-59.04) = -60.
                             MappingCase{"bearing_045_at_3nm", 0, 0, 45, 3, {261, 142}},
                             MappingCase{"bearing_225_at_1_5nm", 0, 0, 225, 1.5, {172, 231}},
                             MappingCase{"bearing_090_at_6nm_on_the_rim", 0, 0, 90, 6, {369, 202}},
                             // 167 / 6 = 27.83 pixels a mile, truncated either way.
                             MappingCase{"south_offset_1nm", 1, 0, 90, 0, {202, 229}},
                             MappingCase{"north_offset_1nm", -1, 0, 90, 0, {202, 175}},
                             MappingCase{"west_offset_1nm", 0, -1, 90, 0, {175, 202}},
                             // Beyond the range: outside the rim, nothing clamps it.
                             MappingCase{"bearing_270_at_48nm", 0, 0, 270, 48, {202 - 1336, 202}},
                             MappingCase{"bearing_030_at_5nm", 0, 0, 30, 5, {271, 81}},
                             MappingCase{"bearing_035_at_4nm", 0, 0, 35, 4, {265, 110}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotToScreenTest, OffsetsLeftOfOrAboveTheCentreFloorAwayFromZero) {
    // 0.3 pixel left of the centre is drawn one pixel left of it.
    PlotState state = StateAt(405);
    state.RangeNM = 167;  // one pixel a mile
    // PlotOffset gives the offset from the centre, not a pixel of the window. Here x is -0.3,
    // which floors to -1; truncation would give 0 and draw the point on the centre itself.
    EXPECT_EQ(PlotOffset(state, 270, 0.3), (ScreenPoint{-1, 0}));
    EXPECT_EQ(PlotOffset(state, 0, 0.3), (ScreenPoint{0, -1}));
}

TEST(PlotToScreenTest, MatchesExactGeometryWithinOnePixelAllRound) {
    // Independent check: r sin b to the right and r cos b above, floored.
    const PlotState state = StateAt(1005);
    // Counting in whole tenths keeps rounding errors from adding up over the 515 bearings.
    for (int tenth = 0; tenth < 3600; tenth += 7) {
        const double bearing = tenth / 10.0;
        // The 6 is the range in miles that StateAt sets, and must follow it.
        const double r = state.RadiusPx * 4.2 / 6;
        const ScreenPoint p = PlotToScreen(state, 0, 0, bearing, 4.2);
        const double b = bearing * std::acos(-1.0) / 180;
        // One pixel of slack, since a product that falls almost on a whole number may floor to
        // either side of it in the two calculations.
        EXPECT_NEAR(p.X, state.CenterX + std::floor(r * std::sin(b)), 1) << bearing;
        EXPECT_NEAR(p.Y, state.CenterY + std::floor(-r * std::cos(b)), 1) << bearing;
    }
}

}  // namespace
}  // namespace orvik
