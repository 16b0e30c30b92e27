// Avoiding action: the course to starboard, the course to port and the speed on the present
// course that pass a target at a required CPA, against the worked plotting answer, against a
// search of courses and speeds made here with both ships moved over the ground, and fed back
// into the trial manoeuvre.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sea_geometry.h"
#include "solution/avoiding_action.h"

namespace orvik {
namespace {

using test::At;
using test::Obs;
using test::Picture;
using test::Polar;
using test::Xy;

// On a collision course: bearing 153 steady, 10.0 then 8.35 NM six minutes later, the own ship
// on 190 at 12 kn.
const std::vector<Obs> ClosingA{{At(17, 30), 153, 10.0}, {At(17, 36), 153, 8.35}};

ManoeuvreStart After(double minutes) {
    return {ManoeuvreTrigger::Delay, 0, minutes, 0};
}
ManoeuvreStart Within(double rangeNm) {
    return {ManoeuvreTrigger::TargetRange, 0, 0, rangeNm};
}

const DangerLimits Limits{1.0, 20};

TEST(AvoidingExampleTest, CpaOf1_5MilesWhenTheTargetIsAt6_5) {
    const auto state = Picture(190, 12, {ClosingA});
    const AvoidingAction a = FindAvoidingAction(state, state.Records, 0, Within(6.5), 1.5, Limits);
    ASSERT_TRUE(a.Time.Valid());
    // 1.85 NM at 16.5 kn after 17:36.
    EXPECT_NEAR(a.Time.ClockTime, At(17, 36) + 1.85 / 16.5 / 24, 1e-9);

    // The worked answers: about 212 to starboard, about 167 to port, or about 7.0 kn on 190.
    ASSERT_TRUE(a.Starboard.Found());
    EXPECT_NEAR(a.Starboard.CourseDeg, 212, 1);
    EXPECT_NEAR(a.Starboard.AlterationDeg, 22, 1);
    EXPECT_EQ(a.Starboard.SpeedKn, 12);
    ASSERT_TRUE(a.Port.Found());
    EXPECT_NEAR(a.Port.CourseDeg, 167, 1);
    EXPECT_NEAR(a.Port.AlterationDeg, -23, 1);
    EXPECT_EQ(a.Port.SpeedKn, 12);
    ASSERT_TRUE(a.Slower.Found());
    EXPECT_NEAR(a.Slower.SpeedKn, 7.0, 0.2);
    EXPECT_NEAR(a.Slower.SpeedChangeKn, -5.0, 0.2);
    EXPECT_EQ(a.Slower.CourseDeg, 190);

    // Turning away to starboard, the target passes down the own ship's port side on 076 and
    // crosses astern; turning toward it, to port, the own ship passes under its stern: it
    // crosses ahead and passes on the starboard bow. Slowing, the own ship lets it cross ahead.
    EXPECT_NEAR(a.Starboard.Trial.CpaBearingDeg, 76, 3);
    EXPECT_EQ(a.Starboard.Trial.Crossing, TrialCrossing::Astern);
    EXPECT_GT(a.Starboard.Trial.CpaRelativeBearingDeg, 180);
    EXPECT_EQ(a.Port.Trial.Crossing, TrialCrossing::Ahead);
    EXPECT_LT(a.Port.Trial.CpaRelativeBearingDeg, 180);
    EXPECT_EQ(a.Slower.Trial.Crossing, TrialCrossing::Ahead);
    for (const AvoidingAnswer* answer : {&a.Starboard, &a.Port, &a.Slower}) {
        EXPECT_NEAR(answer->Trial.CpaNm, 1.5, 1e-6);
        EXPECT_GT(answer->Trial.TcpaMin, 0);
    }
}

TEST(AvoidingExampleTest, EachAnswerFedBackIntoTheTrialGivesTheRequiredCpa) {
    const auto state = Picture(190, 12, {ClosingA});
    const AvoidingAction a = FindAvoidingAction(state, state.Records, 0, Within(6.5), 1.5, Limits);
    int found = 0;
    for (const AvoidingAnswer* answer : {&a.Starboard, &a.Port, &a.Slower, &a.Faster}) {
        if (!answer->Found()) {
            continue;
        }
        ++found;
        const TrialResult r = RunTrialManoeuvre(state, state.Records, Within(6.5),
                                                {answer->CourseDeg, answer->SpeedKn}, Limits);
        ASSERT_EQ(r.Failure, TrialFailure::None);
        EXPECT_NEAR(r.Targets.at(0).CpaNm, 1.5, 0.01) << answer->CourseDeg << " " << answer->SpeedKn;
        EXPECT_GT(r.Targets.at(0).TcpaMin, 0);
    }
    EXPECT_EQ(found, 4);
}

// --- Against a search made here -----------------------------------------------------------

struct SearchCase {
    std::string name;
    double ownCourse, ownSpeed;
    std::vector<Obs> obs;
    double delayMin;
    double requiredCpaNm;
};

// The target's place and true velocity at the manoeuvre, over the ground.
struct Situation {
    Xy targetAt;  // from the own ship
    Xy targetVel;
};

Situation SituationOf(const SearchCase& c) {
    const test::GroundTracks g = test::Ground(c.ownCourse, c.ownSpeed, c.obs.front(), c.obs.back());
    const double hours = test::HoursBetween(c.obs.front().time, c.obs.back().time) + c.delayMin / 60;
    return {g.Target(hours) - g.Own(hours), g.targetVel};
}

// True when the own ship on this velocity passes the target at the required CPA or more from
// the manoeuvre on.
bool Clears(const Situation& s, Xy ownVel, double requiredCpaNm) {
    return test::FutureCpa(s.targetAt, s.targetVel - ownVel) >= requiredCpaNm;
}

// The first value from `from` in the direction of `step`, up to `limit` away, at which
// clears(value) holds: walked in steps, then halved down to the edge.
template <class F>
std::optional<double> FirstClear(F clears, double from, double step, double limit) {
    const int steps = static_cast<int>(std::abs(limit / step));
    for (int k = 1; k <= steps; ++k) {
        if (clears(from + k * step)) {
            double lo = from + (k - 1) * step, hi = from + k * step;
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (clears(mid) ? hi : lo) = mid;
            }
            return hi;
        }
    }
    return std::nullopt;
}

class AvoidingSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(AvoidingSearchTest, AgreesWithTheFirstClearCourseAndSpeedFoundBySearch) {
    const SearchCase& c = GetParam();
    const auto state = Picture(c.ownCourse, c.ownSpeed, {c.obs});
    const AvoidingAction a =
        FindAvoidingAction(state, state.Records, 0, After(c.delayMin), c.requiredCpaNm, Limits);
    ASSERT_TRUE(a.Time.Valid());
    const Situation s = SituationOf(c);
    ASSERT_FALSE(Clears(s, Polar(c.ownCourse, c.ownSpeed), c.requiredCpaNm)) << "the row needs a danger";

    const auto onCourse = [&](double course) {
        return Clears(s, Polar(course, c.ownSpeed), c.requiredCpaNm);
    };
    const auto atSpeed = [&](double speed) { return Clears(s, Polar(c.ownCourse, speed), c.requiredCpaNm); };
    const std::optional<double> starboard = FirstClear(onCourse, c.ownCourse, 0.05, 180);
    const std::optional<double> port = FirstClear(onCourse, c.ownCourse, -0.05, 180);
    const std::optional<double> slower = FirstClear(atSpeed, c.ownSpeed, -0.005, c.ownSpeed);
    const std::optional<double> faster = FirstClear(atSpeed, c.ownSpeed, 0.005, 50 - c.ownSpeed);

    const auto check = [&](const AvoidingAnswer& answer, std::optional<double> expected, bool isCourse,
                           const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(answer.Found(), expected.has_value()) << static_cast<int>(answer.Failure);
        if (!expected) {
            return;
        }
        if (isCourse) {
            EXPECT_NEAR(test::AngleDiff(answer.CourseDeg, *expected), 0, 1e-6);
            EXPECT_NEAR(answer.AlterationDeg, *expected - c.ownCourse, 1e-6);
            EXPECT_EQ(answer.SpeedKn, c.ownSpeed);
        } else {
            EXPECT_NEAR(answer.SpeedKn, *expected, 1e-6);
            EXPECT_NEAR(answer.SpeedChangeKn, *expected - c.ownSpeed, 1e-6);
            EXPECT_EQ(answer.CourseDeg, c.ownCourse);
        }
        // The passing it gives, over the ground.
        const Xy ownVel = Polar(answer.CourseDeg, answer.SpeedKn);
        const test::Passing p = test::Simulate({}, ownVel, s.targetAt, s.targetVel);
        EXPECT_NEAR(p.cpaNm, c.requiredCpaNm, 1e-5);
        EXPECT_GT(p.tcpaHours, 0);
        EXPECT_NEAR(answer.Trial.CpaNm, p.cpaNm, 1e-5);
        EXPECT_NEAR(test::AngleDiff(answer.Trial.CpaBearingDeg, test::Compass(p.cpaPoint)), 0, 1e-3);
        const int side = test::CrossingSide(s.targetAt, s.targetVel - ownVel, answer.CourseDeg);
        EXPECT_EQ(answer.Trial.Crossing, side == 0  ? TrialCrossing::None
                                         : side > 0 ? TrialCrossing::Ahead
                                                    : TrialCrossing::Astern);
        // Fed back into the trial.
        const TrialResult r = RunTrialManoeuvre(state, state.Records, After(c.delayMin),
                                                {answer.CourseDeg, answer.SpeedKn}, Limits);
        ASSERT_EQ(r.Failure, TrialFailure::None);
        EXPECT_NEAR(r.Targets.at(0).CpaNm, c.requiredCpaNm, 0.01);
        EXPECT_NEAR(r.Targets.at(0).CpaNm, c.requiredCpaNm, 1e-6);
    };
    check(a.Starboard, starboard, true, "starboard");
    check(a.Port, port, true, "port");
    check(a.Slower, slower, false, "slower");
    check(a.Faster, faster, false, "faster");

    // Shown rounded to the safe side: a whole degree on past the exact course in the direction
    // of the turn, a tenth of a knot beyond the exact speed. The rounded answer clears, by the
    // passing worked out here; the next rounded value back toward the danger does not.
    struct Rounded {
        const AvoidingAnswer& answer;
        bool isCourse;
        double step;  // toward safety
        const char* what;
    };
    for (const Rounded& r :
         {Rounded{a.Starboard, true, 1.0, "starboard"}, Rounded{a.Port, true, -1.0, "port"},
          Rounded{a.Slower, false, -0.1, "slower"}, Rounded{a.Faster, false, 0.1, "faster"}}) {
        SCOPED_TRACE(r.what);
        if (!r.answer.Found()) {
            continue;
        }
        const double exact = r.isCourse ? r.answer.CourseDeg : r.answer.SpeedKn;
        const double shown = r.isCourse ? r.answer.ShownCourseDeg : r.answer.ShownSpeedKn;
        const double units = shown / std::abs(r.step);
        EXPECT_NEAR(units, std::round(units), 1e-9) << shown;
        const double past = r.isCourse ? test::AngleDiff(shown, exact) : shown - exact;
        EXPECT_GE(past * r.step, -1e-9) << exact << " shown as " << shown;
        EXPECT_LT(std::abs(past), std::abs(r.step) + 1e-9) << exact << " shown as " << shown;
        const auto velocity = [&](double v) {
            return r.isCourse ? Polar(v, c.ownSpeed) : Polar(c.ownCourse, v);
        };
        EXPECT_TRUE(Clears(s, velocity(shown), c.requiredCpaNm)) << shown;
        EXPECT_FALSE(Clears(s, velocity(shown - r.step), c.requiredCpaNm)) << shown - r.step;
        EXPECT_GE(r.answer.ShownTrial.CpaNm, c.requiredCpaNm);
        EXPECT_NEAR(r.answer.ShownTrial.CpaNm, test::FutureCpa(s.targetAt, s.targetVel - velocity(shown)),
                    1e-6);
    }
}

// Crossing from starboard: 8 NM on 045 at 09:06, on 270 at 12 kn; the own ship on 000 at 15.
const std::vector<Obs> CrossingFromStarboard =
    test::Observations(0, 15, Polar(45, 8), At(9, 6), Polar(270, 12), {At(9, 0), At(9, 3), At(9, 6)});
// Head-on: 9 NM dead ahead, on 182 at 14 kn; the own ship on 000 at 12.
const std::vector<Obs> HeadOn =
    test::Observations(0, 12, Polar(1, 9), At(6, 6), Polar(182, 14), {At(6, 0), At(6, 6)});
// Overtaking from the starboard quarter: 4 NM on 200, on 010 at 18 kn; the own ship on 000 at 10.
const std::vector<Obs> Overtaking =
    test::Observations(0, 10, Polar(200, 4), At(14, 0), Polar(10, 18), {At(13, 54), At(14, 0)});
// A slow target 6 NM to the north, on 180 at 4.9 kn, for an own ship on 100 at 5 kn that wants
// it 5.9 NM off: almost every course keeps it closer; to port none within half a circle.
const std::vector<Obs> SlowAhead =
    test::Observations(100, 5, Polar(0, 6), At(12, 6), Polar(180, 4.9), {At(12, 0), At(12, 6)});
// Closing on the port bow across midnight: 7 NM on 320 at 23:58, on 110 at 16 kn; own ship 020 at 11.
const std::vector<Obs> PortBow =
    test::Observations(20, 11, Polar(320, 7), At(23, 58), Polar(110, 16), {At(23, 52), At(23, 58)});

INSTANTIATE_TEST_SUITE_P(Cases, AvoidingSearchTest,
                         testing::Values(SearchCase{"example_at_6_5_nm", 190, 12, ClosingA, 6.727, 1.5},
                                         SearchCase{"example_early_for_2_nm", 190, 12, ClosingA, 0, 2.0},
                                         SearchCase{"crossing_from_starboard_for_2_nm", 0, 15,
                                                    CrossingFromStarboard, 2, 2.0},
                                         SearchCase{"head_on_for_1_nm", 0, 12, HeadOn, 3, 1.0},
                                         SearchCase{"overtaking_for_1_nm", 0, 10, Overtaking, 0, 1.0},
                                         SearchCase{"slow_target_far_off", 100, 5, SlowAhead, 0, 5.9},
                                         SearchCase{"port_bow_across_midnight", 20, 11, PortBow, 4, 1.5}),
                         [](const auto& i) { return i.param.name; });

// --- No answer ------------------------------------------------------------------------------

struct NoAnswerCase {
    std::string name;
    double ownCourse, ownSpeed;
    std::vector<std::vector<Obs>> targets;
    int targetIndex;
    ManoeuvreStart start;
    double requiredCpaNm;
    AvoidingFailure starboard, port, slower, faster;
};

class AvoidingNoAnswerTest : public testing::TestWithParam<NoAnswerCase> {};

TEST_P(AvoidingNoAnswerTest, SaysWhyWithoutAFigure) {
    const NoAnswerCase& c = GetParam();
    const auto state = Picture(c.ownCourse, c.ownSpeed, c.targets);
    const AvoidingAction a =
        FindAvoidingAction(state, state.Records, c.targetIndex, c.start, c.requiredCpaNm, Limits);
    EXPECT_EQ(a.Starboard.Failure, c.starboard);
    EXPECT_EQ(a.Port.Failure, c.port);
    EXPECT_EQ(a.Slower.Failure, c.slower);
    EXPECT_EQ(a.Faster.Failure, c.faster);
    for (const AvoidingAnswer* answer : {&a.Starboard, &a.Port, &a.Slower, &a.Faster}) {
        if (!answer->Found()) {
            EXPECT_EQ(answer->CourseDeg, 0);
            EXPECT_EQ(answer->SpeedKn, 0);
            EXPECT_EQ(answer->AlterationDeg, 0);
            EXPECT_EQ(answer->SpeedChangeKn, 0);
            EXPECT_EQ(answer->Trial.CpaNm, 0);
        }
        for (double v : {answer->CourseDeg, answer->SpeedKn, answer->AlterationDeg, answer->SpeedChangeKn,
                         answer->Trial.CpaNm, answer->Trial.TcpaMin}) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
}

constexpr auto R = AvoidingFailure::RequiredCpaNotInsideRange;
constexpr auto P = AvoidingFailure::RequiredCpaNotPositive;
constexpr auto Clear = AvoidingFailure::AlreadyClear;
constexpr auto Stopped = AvoidingFailure::OwnShipStopped;
constexpr auto Low = AvoidingFailure::OwnSpeedTooLow;
constexpr auto NoTarget = AvoidingFailure::NoTargetSolution;
constexpr auto Found = AvoidingFailure::None;

// Passing 2 NM east, relative motion due south.
const std::vector<Obs> PassingB{{At(17, 30), std::atan2(2.0, 10.0) / test::RadPerDeg, std::sqrt(104.0)},
                                {At(17, 36), std::atan2(2.0, 8.35) / test::RadPerDeg, std::hypot(2.0, 8.35)}};
// Opening on bearing 100.
const std::vector<Obs> OpeningC{{At(17, 30), 100, 3.0}, {At(17, 36), 100, 4.0}};
// A stopped own ship, a target closing straight on from 045 at 10 kn.
const std::vector<Obs> OnStoppedShip{{At(10, 0), 45, 6.0}, {At(10, 6), 45, 5.0}};
// A fast target coming straight on from 045 at 20 kn for an own ship on 000 at 3 kn: no course
// at 3 kn keeps it 2 NM off, nor does stopping; only much more speed on 000 would.
const std::vector<Obs> FastOnSlowShip =
    test::Observations(0, 3, Polar(45, 6), At(10, 6), Polar(225, 20), {At(10, 0), At(10, 6)});

INSTANTIATE_TEST_SUITE_P(
    Cases, AvoidingNoAnswerTest,
    testing::Values(
        NoAnswerCase{"required_7_nm_at_6_5", 190, 12, {ClosingA}, 0, Within(6.5), 7.0, R, R, R, R},
        NoAnswerCase{"required_6_6_nm_at_6_5", 190, 12, {ClosingA}, 0, Within(6.5), 6.6, R, R, R, R},
        NoAnswerCase{"too_late_the_collision_comes_first",
                     190,
                     12,
                     {ClosingA},
                     0,
                     After(35),
                     1.0,
                     AvoidingFailure::TooLate,
                     AvoidingFailure::TooLate,
                     AvoidingFailure::TooLate,
                     AvoidingFailure::TooLate},
        NoAnswerCase{"required_0", 190, 12, {ClosingA}, 0, Within(6.5), 0, P, P, P, P},
        NoAnswerCase{"required_negative", 190, 12, {ClosingA}, 0, Within(6.5), -1, P, P, P, P},
        NoAnswerCase{"required_not_a_number",
                     190,
                     12,
                     {ClosingA},
                     0,
                     Within(6.5),
                     std::numeric_limits<double>::quiet_NaN(),
                     P,
                     P,
                     P,
                     P},
        NoAnswerCase{"own_ship_stopped",
                     190,
                     0,
                     {OnStoppedShip},
                     0,
                     After(0),
                     1.0,
                     Stopped,
                     Stopped,
                     Stopped,
                     Stopped},
        NoAnswerCase{
            "already_passing_2_nm_off", 190, 12, {PassingB}, 0, After(0), 1.0, Clear, Clear, Clear, Clear},
        NoAnswerCase{"already_passing_exactly_at_the_cpa",
                     190,
                     12,
                     {PassingB},
                     0,
                     After(0),
                     2.0,
                     Clear,
                     Clear,
                     Clear,
                     Clear},
        NoAnswerCase{"opening", 190, 12, {OpeningC}, 0, After(0), 3.5, Clear, Clear, Clear, Clear},
        NoAnswerCase{"own_speed_too_low",
                     0,
                     3,
                     {FastOnSlowShip},
                     0,
                     After(0),
                     2.0,
                     Low,
                     Low,
                     AvoidingFailure::NoSlowerSpeed,
                     Found},
        NoAnswerCase{"head_on_neither_stopping_nor_more_speed",
                     0,
                     12,
                     {HeadOn},
                     0,
                     After(3),
                     1.0,
                     Found,
                     Found,
                     AvoidingFailure::NoSlowerSpeed,
                     AvoidingFailure::NoFasterSpeed},
        NoAnswerCase{"overtaking_stopping_not_enough",
                     0,
                     10,
                     {Overtaking},
                     0,
                     After(0),
                     1.0,
                     Found,
                     Found,
                     AvoidingFailure::NoSlowerSpeed,
                     Found},
        NoAnswerCase{"no_port_turn_within_half_a_circle",
                     100,
                     5,
                     {SlowAhead},
                     0,
                     After(0),
                     5.9,
                     Found,
                     AvoidingFailure::TurnBeyondHalfCircle,
                     AvoidingFailure::NoSlowerSpeed,
                     Found},
        NoAnswerCase{"target_with_one_plot",
                     190,
                     12,
                     {ClosingA, {{At(17, 30), 40, 5}}},
                     1,
                     After(0),
                     1.0,
                     NoTarget,
                     NoTarget,
                     NoTarget,
                     NoTarget},
        NoAnswerCase{
            "no_such_target", 190, 12, {ClosingA}, 3, After(0), 1.0, NoTarget, NoTarget, NoTarget, NoTarget},
        NoAnswerCase{"moment_refused",
                     190,
                     12,
                     {ClosingA},
                     0,
                     After(-1),
                     1.0,
                     AvoidingFailure::ManoeuvreTime,
                     AvoidingFailure::ManoeuvreTime,
                     AvoidingFailure::ManoeuvreTime,
                     AvoidingFailure::ManoeuvreTime}),
    [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
