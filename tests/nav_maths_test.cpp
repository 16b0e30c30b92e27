// The shared arithmetic of angles and clock times: angles round the compass card, whole
// degrees, day fractions round the clock, hours added across midnight and hours between two
// times of day. Each expected figure is worked by hand in its row.
#include "platform/nav_maths.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/number_text.h"
#include "platform/time_text.h"

namespace orvik {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// The greatest double below 360: 360 less one step of its binade (2^-44 between 256 and 512).
constexpr double JustBelow360 = 360.0 - 0x1p-44;

// Hours and minutes as a fraction of a day.
constexpr double Clock(int hours, int minutes) {
    return (hours * 60.0 + minutes) / 1440.0;
}

// The same double to the bit, or both NaN: the sign of a zero counts.
void ExpectSameDouble(double actual, double expected) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
}

struct AngleCase {
    const char* name;
    double degrees;
    double expected;
};

class NormalDegTest : public testing::TestWithParam<AngleCase> {};

TEST_P(NormalDegTest, BringsTheAngleOntoTheCard) {
    ExpectSameDouble(NormalDeg(GetParam().degrees), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, NormalDegTest,
    testing::Values(AngleCase{"north", 0.0, 0.0}, AngleCase{"on_the_card", 123.25, 123.25},
                    // fmod keeps the sign of a zero: a negative zero is already on the card.
                    AngleCase{"negative_zero_kept", -0.0, -0.0},
                    AngleCase{"just_below_360_kept", JustBelow360, JustBelow360},
                    AngleCase{"full_circle_is_north", 360.0, 0.0}, AngleCase{"two_circles", 720.0, 0.0},
                    AngleCase{"past_a_circle", 370.5, 10.5}, AngleCase{"west_as_negative", -90.0, 270.0},
                    AngleCase{"negative_past_a_circle", -370.0, 350.0},
                    // fmod(-360, 360) is -0.0, which is not below zero.
                    AngleCase{"negative_full_circle", -360.0, -0.0},
                    // -1e-14 + 360 lies within half a step (2^-45, about 2.8e-14) of 360 and
                    // rounds to it: north, never 360 itself.
                    AngleCase{"tiny_negative_is_north", -1e-14, 0.0},
                    // One step below zero at 360's scale lands on the step below 360.
                    AngleCase{"one_step_negative", -0x1p-44, JustBelow360},
                    // 10^20 is exact in a double. 10^20 = 0 mod 8, 1 mod 9 (10 = 1 mod 9) and
                    // 0 mod 5: of 0, 40, ..., 320 the one that is 1 mod 9 is 280.
                    AngleCase{"ten_to_the_twenty", 1e20, 280.0},
                    AngleCase{"minus_ten_to_the_twenty", -1e20, 80.0},
                    // 2^60 = 0 mod 8; 2^6 = 1 mod 9 and 2^4 = 1 mod 5, so 2^60 = 1 mod 45:
                    // 8 * 17 = 136 = 135 + 1.
                    AngleCase{"two_to_the_sixty", 0x1p60, 136.0}, AngleCase{"not_a_number", NaN, NaN},
                    AngleCase{"infinite", Inf, NaN}, AngleCase{"minus_infinite", -Inf, NaN}),
    [](const auto& i) { return std::string(i.param.name); });

class WholeDegTest : public testing::TestWithParam<AngleCase> {};

TEST_P(WholeDegTest, RoundsToADegreeOfTheCard) {
    ExpectSameDouble(WholeDeg(GetParam().degrees), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, WholeDegTest,
                         testing::Values(AngleCase{"down", 359.49, 359.0}, AngleCase{"half_up", 0.5, 1.0},
                                         AngleCase{"rounds_up_to_north", 359.5, 0.0},
                                         // -0.4 is 359.6 on the card, which rounds to 360: north.
                                         AngleCase{"small_negative_to_north", -0.4, 0.0},
                                         AngleCase{"negative_to_359", -0.6, 359.0},
                                         AngleCase{"past_two_circles", 725.2, 5.0},
                                         AngleCase{"just_below_360", JustBelow360, 0.0},
                                         // round keeps the sign of a zero, as the card did.
                                         AngleCase{"negative_zero", -0.0, -0.0}),
                         [](const auto& i) { return std::string(i.param.name); });

struct DayCase {
    const char* name;
    double dayFraction;
    double expected;
};

class WrapDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(WrapDayTest, BringsTheFractionRoundTheClock) {
    ExpectSameDouble(WrapDay(GetParam().dayFraction), GetParam().expected);
}

// Quarters and eighths are exact in binary, so these rows hold to the bit.
INSTANTIATE_TEST_SUITE_P(
    Days, WrapDayTest,
    testing::Values(DayCase{"midnight", 0.0, 0.0}, DayCase{"six_in_the_morning", 0.25, 0.25},
                    DayCase{"next_day_at_six", 1.25, 0.25}, DayCase{"day_before_at_eighteen", -0.25, 0.75},
                    DayCase{"two_days_before_at_three", -1.875, 0.125},
                    DayCase{"whole_day_is_midnight", 1.0, 0.0},
                    // -1 - floor(-1) = -1 + 1 = +0: midnight without a sign.
                    DayCase{"whole_day_before", -1.0, 0.0}, DayCase{"negative_zero", -0.0, 0.0},
                    // 1 - 1e-20 rounds to 1: midnight, never 1 itself.
                    DayCase{"tiny_negative_is_midnight", -1e-20, 0.0},
                    // 10^15 + 0.5 is exact (steps of 1/8 at that size).
                    DayCase{"far_future", 1e15 + 0.5, 0.5}, DayCase{"not_a_number", NaN, NaN}),
    [](const auto& i) { return std::string(i.param.name); });

struct HoursCase {
    const char* name;
    double timeOfDay;
    double hours;
    double expected;
};

class TimeOfDayAfterTest : public testing::TestWithParam<HoursCase> {};

TEST_P(TimeOfDayAfterTest, AddsHoursAcrossMidnight) {
    const HoursCase& c = GetParam();
    const double after = TimeOfDayAfter(c.timeOfDay, c.hours);
    EXPECT_NEAR(after, c.expected, 1e-12);
    EXPECT_GE(after, 0.0);
    EXPECT_LT(after, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Hours, TimeOfDayAfterTest,
                         testing::Values(HoursCase{"none", Clock(12, 0), 0.0, Clock(12, 0)},
                                         HoursCase{"within_the_day", Clock(9, 40), 2.5, Clock(12, 10)},
                                         HoursCase{"across_midnight", Clock(23, 30), 1.0, Clock(0, 30)},
                                         HoursCase{"back_across_midnight", Clock(0, 15), -0.5, Clock(23, 45)},
                                         HoursCase{"over_a_day_on", Clock(22, 0), 27.0, Clock(1, 0)},
                                         HoursCase{"over_a_day_back", Clock(3, 0), -50.0, Clock(1, 0)},
                                         HoursCase{"to_midnight_exactly", Clock(18, 0), 6.0, 0.0},
                                         HoursCase{"minutes_before_midnight", Clock(23, 50), 0.1,
                                                   Clock(23, 56)}),
                         [](const auto& i) { return std::string(i.param.name); });

// 06:00 less 30 hours is 0.25 - 1.25 = -1 exactly, and 18:00 and 12 hours 0.75 + 0.5 = 1.25:
// binary fractions, so the answers hold to the bit, midnight without a sign.
TEST(TimeOfDayAfterTest, ExactFractionsHoldToTheBit) {
    ExpectSameDouble(TimeOfDayAfter(0.25, -30.0), 0.0);
    ExpectSameDouble(TimeOfDayAfter(0.75, 12.0), 0.25);
    ExpectSameDouble(TimeOfDayAfter(-0.0, 0.0), 0.0);
}

struct ElapsedCase {
    const char* name;
    double first;
    double last;
    double hours;
};

class ElapsedHoursTest : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedHoursTest, TakesTheShorterWayRoundTheClock) {
    EXPECT_NEAR(ElapsedHours(GetParam().first, GetParam().last), GetParam().hours, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ElapsedHoursTest,
    testing::Values(ElapsedCase{"six_minutes_on", Clock(10, 0), Clock(10, 6), 0.1},
                    ElapsedCase{"across_midnight", Clock(23, 58), Clock(0, 4), 0.1},
                    ElapsedCase{"back_across_midnight", Clock(0, 2), Clock(23, 56), -0.1},
                    ElapsedCase{"twelve_hours_on_stays_on", Clock(0, 0), Clock(12, 0), 12.0},
                    // One tie rule: exactly twelve hours apart is later, whichever comes first.
                    ElapsedCase{"six_to_eighteen_is_twelve_on", Clock(6, 0), Clock(18, 0), 12.0},
                    ElapsedCase{"eighteen_to_six_is_twelve_on", Clock(18, 0), Clock(6, 0), 12.0},
                    ElapsedCase{"noon_to_midnight_is_twelve_on", Clock(12, 0), Clock(0, 0), 12.0},
                    ElapsedCase{"a_minute_past_half_a_day_goes_back", Clock(0, 0), Clock(12, 1),
                                -(11 + 59.0 / 60)}),
    [](const auto& i) { return std::string(i.param.name); });

// Days and hours are the one wrap: the order of observations, of the own ship's legs and every
// elapsed time agree, ties included.
TEST(DaysAfterTest, IsElapsedHoursInDays) {
    for (const auto& [from, time] :
         {std::pair{Clock(6, 0), Clock(18, 0)}, std::pair{Clock(18, 0), Clock(6, 0)},
          std::pair{Clock(23, 58), Clock(0, 4)}, std::pair{Clock(0, 2), Clock(23, 56)},
          std::pair{Clock(10, 0), Clock(22, 1)}}) {
        EXPECT_NEAR(DaysAfter(from, time) * 24.0, ElapsedHours(from, time), 1e-12);
        EXPECT_GT(DaysAfter(from, time), -0.5);
        EXPECT_LE(DaysAfter(from, time), 0.5);
    }
}

// With one decimal, a distance just short of ShownAtOwnShipNm is written 0.0 M and the figure
// itself 0.1 M: the bound is where a CPA stops showing at the own ship.
TEST(OwnShipLengths, ShownAtOwnShipIsWhereOneDecimalLeavesZero) {
    EXPECT_EQ(FormatFloat("0.0 M", 0.0499, LocaleFacts{}), "0.0 M");
    EXPECT_EQ(FormatFloat("0.0 M", ShownAtOwnShipNm, LocaleFacts{}), "0.1 M");
    // The numerical zero is far inside what one decimal can show.
    EXPECT_EQ(FormatFloat("0.0000 M", ZeroLengthNm, LocaleFacts{}), "0.0000 M");
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

struct TwoAnglesCase {
    const char* name;
    double a, b;
    double signedDeg;  // a - b the short way round
};

class AngleDifferenceTest : public testing::TestWithParam<TwoAnglesCase> {};

// One home for the angle between two directions: signed the short way round, and unsigned.
TEST_P(AngleDifferenceTest, GoesTheShortWayRoundTheCard) {
    const TwoAnglesCase& c = GetParam();
    EXPECT_NEAR(SignedAngleDeg(c.a, c.b), c.signedDeg, 1e-12);
    EXPECT_NEAR(AngleApartDeg(c.a, c.b), std::abs(c.signedDeg), 1e-12);
    EXPECT_NEAR(AngleApartDeg(c.b, c.a), std::abs(c.signedDeg), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleDifferenceTest,
                         testing::Values(TwoAnglesCase{"ten_clockwise", 40, 30, 10},
                                         TwoAnglesCase{"ten_back", 30, 40, -10},
                                         TwoAnglesCase{"across_north", 5, 355, 10},
                                         TwoAnglesCase{"back_across_north", 355, 5, -10},
                                         TwoAnglesCase{"opposite_is_plus_180", 180, 0, 180},
                                         TwoAnglesCase{"opposite_the_other_way", 0, 180, 180},
                                         TwoAnglesCase{"same", 123.4, 123.4, 0},
                                         TwoAnglesCase{"beyond_the_card", 725, -10, 15}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ClockMinutesTextTest, IsTheTwentyFourHourClockToTheMinute) {
    EXPECT_EQ(ClockMinutesText(Clock(8, 34), LocaleFacts{}), "08:34");
    EXPECT_EQ(ClockMinutesText(Clock(23, 59) + 40.0 / 86400, LocaleFacts{}), "00:00");
    EXPECT_EQ(ClockMinutesText(Clock(0, 0), LocaleFacts{}), "00:00");
    LocaleFacts dots;
    dots.TimeSeparator = ".";
    EXPECT_EQ(ClockMinutesText(Clock(14, 5), dots), "14.05");
}

}  // namespace
}  // namespace orvik
