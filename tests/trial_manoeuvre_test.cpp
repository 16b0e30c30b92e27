// The trial manoeuvre: each target's present motion, the moment of the manoeuvre, and what
// every target does after the own ship's new course and speed, against worked plotting
// answers and against both ships moved over the ground in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "sea_geometry.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {
namespace {

using test::At;
using test::Obs;
using test::Picture;
using test::Polar;
using test::Xy;

// A target fine on the port bow of an own ship on 190 at 12 kn, holding its bearing 153 while
// it closes from 10.0 to 8.35 NM in six minutes: a collision course.
const std::vector<Obs> ClosingA{{At(17, 30), 153, 10.0}, {At(17, 36), 153, 8.35}};
// Relative motion due south at 16.5 kn, two miles east of the own ship: CPA 2.0 NM at 090.
const std::vector<Obs> PassingB{{At(17, 30), std::atan2(2.0, 10.0) / test::RadPerDeg, std::sqrt(104.0)},
                                {At(17, 36), std::atan2(2.0, 8.35) / test::RadPerDeg, std::hypot(2.0, 8.35)}};
// Opening on bearing 100, from 3 to 4 NM in six minutes.
const std::vector<Obs> OpeningC{{At(17, 30), 100, 3.0}, {At(17, 36), 100, 4.0}};

constexpr double MinutesPerDay = 1440.0;

void ExpectNear(Xy expected, PlaneVector actual, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual.East, expected.x, tolerance) << what << " east";
    EXPECT_NEAR(actual.North, expected.y, tolerance) << what << " north";
}

// Every figure of a record is a number, shown or not.
void ExpectAllFinite(const TrialTarget& t) {
    for (double v :
         {t.ManoeuvreClock, t.BearingDeg, t.RangeNm, t.StartNm.East, t.StartNm.North, t.RelVelocityKn.East,
          t.RelVelocityKn.North, t.RelCourseDeg, t.RelSpeedKn, t.TrueCourseDeg, t.TrueSpeedKn, t.CpaNm,
          t.CpaBearingDeg, t.CpaPointNm.East, t.CpaPointNm.North, t.CpaRelativeBearingDeg, t.TcpaMin,
          t.TcpaClock, t.CrossingRangeNm}) {
        EXPECT_TRUE(std::isfinite(v)) << "target " << t.Letter;
    }
}

// --- The present motion -------------------------------------------------------------------

TEST(TargetMotionTest, TwoPlotsGiveTheLastPlotAndTheMotionOverTheGround) {
    const auto state = Picture(190, 12, {ClosingA});
    const TargetMotion m = PresentMotion(state, state.Targets[0], state.Of(0));
    ASSERT_TRUE(m.Known());
    EXPECT_DOUBLE_EQ(m.LastTime, At(17, 36));
    ExpectNear(Polar(153, 8.35), m.PositionNm, 1e-9, "position");
    // 1.65 NM in 6 minutes straight toward the own ship: 16.5 kn on 333.
    ExpectNear(Polar(333, 16.5), m.RelVelocityKn, 1e-9, "relative velocity");
    const test::GroundTracks g = test::Ground(190, 12, ClosingA[0], ClosingA[1]);
    ExpectNear(g.targetVel, m.TrueVelocityKn, 1e-9, "true velocity");
    // The same true vector as the program's own solution shows.
    const Solution& s = state.Of(0);
    EXPECT_NEAR(test::Compass({m.TrueVelocityKn.East, m.TrueVelocityKn.North}), s.TrueCourse, 1e-9);
    EXPECT_NEAR(test::Len({m.TrueVelocityKn.East, m.TrueVelocityKn.North}), s.TrueSpeed, 1e-9);
}

TEST(TargetMotionTest, ScatteredPlotsGiveThePlaceOnTheFittedTrackNotTheLastPlot) {
    // The exact track: 5 NM on 040 at 10:06, moving 12 kn on 300 relative. The plots stand off
    // it by +0.1, -0.2, +0.1 NM across and +0.05, -0.1, +0.05 NM along: the first and last by the
    // same amount, so the run between them is the track's own.
    const Xy at = Polar(40, 5);
    const Xy rel = Polar(300, 12);
    const Xy across = Polar(30, 1);
    const Xy along = Polar(300, 1);
    const double off[3][2] = {{0.1, 0.05}, {-0.2, -0.1}, {0.1, 0.05}};
    const double minutes[3] = {-6, -3, 0};
    std::vector<Obs> obs;
    for (int i = 0; i < 3; ++i) {
        const Xy p = at + rel * (minutes[i] / 60) + across * off[i][0] + along * off[i][1];
        obs.push_back({At(10, 6) + minutes[i] / MinutesPerDay, test::Compass(p), test::Len(p)});
    }
    const auto state = Picture(0, 10, {obs});
    const TargetMotion m = PresentMotion(state, state.Targets[0], state.Of(0));
    ASSERT_TRUE(m.Known());
    ExpectNear(at, m.PositionNm, 1e-9, "position");
    ExpectNear(rel, m.RelVelocityKn, 1e-9, "relative velocity");
    // The last plot itself is 0.11 NM off.
    EXPECT_GT(std::hypot(m.PositionNm.East - Polar(obs[2].azimuth, obs[2].distance).x,
                         m.PositionNm.North - Polar(obs[2].azimuth, obs[2].distance).y),
              0.1);
}

TEST(TargetMotionTest, ObservationsEitherSideOfMidnight) {
    const std::vector<Obs> obs{{At(23, 57), 45, 6.0}, {At(0, 3), 45, 5.0}};
    const auto state = Picture(0, 0, {obs});
    const TargetMotion m = PresentMotion(state, state.Targets[0], state.Of(0));
    ASSERT_TRUE(m.Known());
    // 1 NM toward the own ship in 6 minutes: 10 kn on 225, the own ship stopped.
    ExpectNear(Polar(225, 10), m.RelVelocityKn, 1e-9, "relative velocity");
    ExpectNear(Polar(225, 10), m.TrueVelocityKn, 1e-9, "true velocity");
}

struct MotionFailureCase {
    std::string name;
    test::SolvedPlot (*make)();
    MotionFailure expected;
};

class MotionFailureTest : public testing::TestWithParam<MotionFailureCase> {};

TEST_P(MotionFailureTest, GivesTheReasonAndNoFigures) {
    const test::SolvedPlot state = GetParam().make();
    // The target under test is the last one; target A, if it is another, is sound.
    const Target& target = state.Targets.back();
    EXPECT_EQ(PresentMotion(state, target, state.Of(state.Targets.size() - 1)).Failure, GetParam().expected);

    ManoeuvreStart start;
    start.Trigger = ManoeuvreTrigger::Delay;
    start.DelayMin = 5;
    const TrialResult r = RunTrialManoeuvre(state, state.Records, start, {212, 12}, {1, 30});
    if (state.Targets.size() == 1) {
        // No target has a solution: there is no last observation to count from.
        EXPECT_EQ(r.Failure, TrialFailure::ManoeuvreTime);
        EXPECT_EQ(r.Time.Failure, StartFailure::NoTargetMotion);
        EXPECT_TRUE(r.Targets.empty());
        return;
    }
    ASSERT_EQ(r.Failure, TrialFailure::None);
    ASSERT_EQ(r.Targets.size(), state.Targets.size());
    EXPECT_TRUE(r.Targets[0].Solved());
    const TrialTarget& t = r.Targets.back();
    EXPECT_FALSE(t.Solved());
    EXPECT_EQ(t.Failure, GetParam().expected);
    EXPECT_EQ(t.Letter, target.Letter);
    ExpectAllFinite(t);
    EXPECT_EQ(t.CpaNm, 0.0);
    EXPECT_EQ(t.TcpaMin, 0.0);
    EXPECT_EQ(t.State, DangerState::Clear);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionFailureTest,
    testing::Values(
        MotionFailureCase{"one_plot",
                          [] {
                              return Picture(190, 12, {{{At(17, 30), 153, 10}}});
                          },
                          MotionFailure::TooFewPlots},
        MotionFailureCase{"no_plots_beside_a_sound_target",
                          [] {
                              return Picture(190, 12, {ClosingA, {}});
                          },
                          MotionFailure::TooFewPlots},
        MotionFailureCase{"equal_times_fault_in_the_solution",
                          [] {
                              return Picture(190, 12, {ClosingA, {{At(17, 30), 40, 5}, {At(17, 30), 41, 5}}});
                          },
                          MotionFailure::Fault},
        MotionFailureCase{"plots_on_one_mark",
                          [] {
                              return Picture(190, 12, {ClosingA, {{At(17, 30), 40, 5}, {At(17, 36), 40, 5}}});
                          },
                          MotionFailure::NoDirection},
        MotionFailureCase{"plots_added_after_the_solution_ran",
                          [] {
                              auto s = Picture(190, 12, {ClosingA, {{At(17, 30), 40, 5}}});
                              AddPlot(s.Targets[1], TPlot{At(17, 36), 42, 4});
                              return s;
                          },
                          MotionFailure::NotSolved},
        MotionFailureCase{
            "same_times_in_a_record_without_fault",
            [] {
                auto s = Picture(190, 12, {ClosingA, {{At(17, 30), 40, 5}, {At(17, 36), 42, 4}}});
                s.Targets[1].Plots[1].Time = At(17, 30);
                return s;
            },
            MotionFailure::SameTimes}),
    [](const auto& i) { return i.param.name; });

// --- The moment of the manoeuvre ------------------------------------------------------------

struct MomentCase {
    std::string name;
    std::vector<std::vector<Obs>> targets;
    int current;
    ManoeuvreStart start;
    StartFailure failure;
    double clock;  // expected when failure is None
    bool alreadyInside;
};

class MomentTest : public testing::TestWithParam<MomentCase> {};

TEST_P(MomentTest, FindsTheMoment) {
    const MomentCase& c = GetParam();
    auto state = Picture(190, 12, c.targets);
    SelectTarget(state, c.current);
    const ManoeuvreTime t = ResolveManoeuvreTime(state, state.Records, c.start);
    EXPECT_EQ(t.Failure, c.failure);
    if (c.failure == StartFailure::None) {
        EXPECT_NEAR(t.ClockTime, c.clock, 1e-9 / MinutesPerDay);
        EXPECT_GE(t.HoursAfterNow, 0.0);
        EXPECT_EQ(t.TargetAlreadyInside, c.alreadyInside);
    }
}

ManoeuvreStart ClockAt(double dayFraction) {
    return {ManoeuvreTrigger::ClockTime, dayFraction, 0, 0};
}
ManoeuvreStart After(double minutes) {
    return {ManoeuvreTrigger::Delay, 0, minutes, 0};
}
ManoeuvreStart Within(double rangeNm) {
    return {ManoeuvreTrigger::TargetRange, 0, 0, rangeNm};
}

// Target A closes 1.85 NM from 8.35 to 6.5 at 16.5 kn.
const double AAt6_5 = At(17, 36) + 1.85 / 16.5 / 24;
// Target B stands 2 NM east and 8.35 north at 17:36, moving south at 16.5 kn: within 3 NM when
// it is sqrt(3^2 - 2^2) north.
const double BAt3 = At(17, 36) + (8.35 - std::sqrt(5.0)) / 16.5 / 24;

INSTANTIATE_TEST_SUITE_P(
    Cases, MomentTest,
    testing::Values(
        MomentCase{"clock_17_40", {ClosingA}, 0, ClockAt(At(17, 40)), StartFailure::None, At(17, 40), false},
        MomentCase{"clock_at_the_last_observation",
                   {ClosingA},
                   0,
                   ClockAt(At(17, 36)),
                   StartFailure::None,
                   At(17, 36),
                   false},
        MomentCase{"clock_before_the_last_observation",
                   {ClosingA},
                   0,
                   ClockAt(At(17, 35)),
                   StartFailure::ClockBeforeLastObservation,
                   0,
                   false},
        MomentCase{"clock_over_12_hours_on_is_before",
                   {ClosingA},
                   0,
                   ClockAt(At(5, 37)),
                   StartFailure::ClockBeforeLastObservation,
                   0,
                   false},
        MomentCase{"clock_not_a_number",
                   {ClosingA},
                   0,
                   ClockAt(std::numeric_limits<double>::quiet_NaN()),
                   StartFailure::ValueNotFinite,
                   0,
                   false},
        MomentCase{"delay_5_min", {ClosingA}, 0, After(5), StartFailure::None, At(17, 41), false},
        MomentCase{"delay_0_is_now", {ClosingA}, 0, After(0), StartFailure::None, At(17, 36), false},
        MomentCase{"delay_negative", {ClosingA}, 0, After(-1), StartFailure::DelayNegative, 0, false},
        MomentCase{"delay_from_the_latest_observation_of_all_targets",
                   {ClosingA, {{At(17, 32), 60, 7}, {At(17, 38), 62, 6}}},
                   0,
                   After(5),
                   StartFailure::None,
                   At(17, 43),
                   false},
        MomentCase{"delay_across_midnight",
                   {{{At(23, 54), 153, 10.0}, {At(23, 58), 153, 8.9}}},
                   0,
                   After(5),
                   StartFailure::None,
                   At(0, 3),
                   false},
        MomentCase{"range_6_5_nm", {ClosingA}, 0, Within(6.5), StartFailure::None, AAt6_5, false},
        MomentCase{"range_of_the_current_target_b",
                   {ClosingA, PassingB},
                   1,
                   Within(3),
                   StartFailure::None,
                   BAt3,
                   false},
        MomentCase{"range_9_nm_already_inside_is_now",
                   {ClosingA},
                   0,
                   Within(9),
                   StartFailure::None,
                   At(17, 36),
                   true},
        MomentCase{"range_8_35_nm_exactly_is_now",
                   {ClosingA},
                   0,
                   Within(8.35),
                   StartFailure::None,
                   At(17, 36),
                   true},
        MomentCase{"range_never_reached_passing_2_nm_off",
                   {PassingB},
                   0,
                   Within(1.5),
                   StartFailure::CurrentTargetNeverWithin,
                   0,
                   false},
        MomentCase{"range_never_reached_opening",
                   {OpeningC},
                   0,
                   Within(2),
                   StartFailure::CurrentTargetNeverWithin,
                   0,
                   false},
        MomentCase{"range_zero", {ClosingA}, 0, Within(0), StartFailure::RangeNotPositive, 0, false},
        MomentCase{"range_of_a_current_target_without_solution",
                   {ClosingA, {{At(17, 30), 40, 5}}},
                   1,
                   Within(3),
                   StartFailure::CurrentTargetWithoutMotion,
                   0,
                   false},
        MomentCase{"no_target_with_a_solution",
                   {{{At(17, 30), 40, 5}}},
                   0,
                   After(5),
                   StartFailure::NoTargetMotion,
                   0,
                   false}),
    [](const auto& i) { return i.param.name; });

// --- The trial ----------------------------------------------------------------------------------

TEST(TrialExampleTest, AlterTo212WhenTheTargetIsAt6_5Miles) {
    const auto state = Picture(190, 12, {ClosingA});
    const TrialResult r = RunTrialManoeuvre(state, state.Records, Within(6.5), {212, 12}, {2.0, 30});
    ASSERT_EQ(r.Failure, TrialFailure::None);
    ASSERT_EQ(r.Targets.size(), 1u);
    const TrialTarget& a = r.Targets[0];
    ASSERT_TRUE(a.Solved());
    EXPECT_NEAR(a.ManoeuvreClock, AAt6_5, 1e-9);
    EXPECT_NEAR(a.BearingDeg, 153, 1e-9);
    EXPECT_NEAR(a.RangeNm, 6.5, 1e-9);
    // The worked answer: CPA 1.5 NM on 076, 28 minutes after the alteration.
    EXPECT_NEAR(a.CpaNm, 1.5, 0.1);
    EXPECT_NEAR(a.CpaBearingDeg, 76, 3);
    EXPECT_NEAR(a.TcpaMin, 28, 1);
    EXPECT_NEAR(a.TcpaClock, AAt6_5 + a.TcpaMin / MinutesPerDay, 1e-12);
    // Within 2 NM in under 30 minutes: still dangerous under those limits.
    EXPECT_EQ(a.State, DangerState::Dangerous);
    // The own ship's new vector.
    ExpectNear(Polar(212, 12), r.OwnVelocityKn, 1e-12, "own vector");
    EXPECT_EQ(r.OwnCourseDeg, 212);
    EXPECT_EQ(r.OwnSpeedKn, 12);
}

struct TrialCase {
    std::string name;
    double ownCourse, ownSpeed;
    std::vector<Obs> obs;
    double delayMin;  // after the last observation
    double newCourse, newSpeed;
};

class TrialGeometryTest : public testing::TestWithParam<TrialCase> {};

// Every figure of the trial against the two ships moved over the ground.
TEST_P(TrialGeometryTest, AgreesWithBothShipsMovedOverTheGround) {
    const TrialCase& c = GetParam();
    const auto state = Picture(c.ownCourse, c.ownSpeed, {c.obs});
    const TrialResult r =
        RunTrialManoeuvre(state, state.Records, After(c.delayMin), {c.newCourse, c.newSpeed}, {1.0, 20});
    ASSERT_EQ(r.Failure, TrialFailure::None);
    const TrialTarget& t = r.Targets.at(0);
    ASSERT_TRUE(t.Solved());
    ExpectAllFinite(t);

    const test::GroundTracks g = test::Ground(c.ownCourse, c.ownSpeed, c.obs.front(), c.obs.back());
    const double atHours = test::HoursBetween(c.obs.front().time, c.obs.back().time) + c.delayMin / 60;
    const Xy ownAt = g.Own(atHours);
    const Xy targetAt = g.Target(atHours);
    const Xy start = targetAt - ownAt;
    const Xy newOwn = Polar(c.newCourse, c.newSpeed);
    const Xy rel = g.targetVel - newOwn;

    EXPECT_NEAR(t.ManoeuvreClock, std::fmod(c.obs.back().time + c.delayMin / MinutesPerDay, 1.0), 1e-12);
    ExpectNear(start, t.StartNm, 1e-9, "start of the new relative-motion line");
    EXPECT_NEAR(t.RangeNm, test::Len(start), 1e-9);
    EXPECT_NEAR(test::AngleDiff(t.BearingDeg, test::Compass(start)), 0, 1e-7);
    ExpectNear(rel, t.RelVelocityKn, 1e-9, "new relative velocity");
    EXPECT_NEAR(t.RelSpeedKn, test::Len(rel), 1e-9);
    EXPECT_NEAR(test::AngleDiff(t.RelCourseDeg, test::Compass(rel)), 0, 1e-7);
    ExpectNear(newOwn, r.OwnVelocityKn, 1e-12, "own vector");

    const test::Passing p = test::Simulate(ownAt, newOwn, targetAt, g.targetVel);
    EXPECT_NEAR(t.CpaNm, p.cpaNm, 1e-6);
    EXPECT_NEAR(t.TcpaMin, p.tcpaHours * 60, 1e-4);
    EXPECT_NEAR(t.CpaPointNm.East, p.cpaPoint.x, 1e-6);
    EXPECT_NEAR(t.CpaPointNm.North, p.cpaPoint.y, 1e-6);
    // A target that runs into the own ship closes on the bearing it has at the manoeuvre.
    const double cpaBearing = p.cpaNm > 1e-3 ? test::Compass(p.cpaPoint) : test::Compass(start);
    EXPECT_NEAR(test::AngleDiff(t.CpaBearingDeg, cpaBearing), 0, 1e-3);
    EXPECT_NEAR(test::AngleDiff(t.CpaRelativeBearingDeg, cpaBearing - c.newCourse), 0, 1e-3);
    const double tcpaClock = t.ManoeuvreClock + p.tcpaHours / 24;
    EXPECT_NEAR(t.TcpaClock, tcpaClock - std::floor(tcpaClock), 1e-8);

    const int crossing = test::CrossingSide(start, rel, c.newCourse);
    if (p.cpaNm < 1e-6 && p.tcpaHours > 0) {
        EXPECT_EQ(t.Crossing, TrialCrossing::ThroughOwnShip);
    } else {
        EXPECT_EQ(t.Crossing, crossing == 0  ? TrialCrossing::None
                              : crossing > 0 ? TrialCrossing::Ahead
                                             : TrialCrossing::Astern);
    }
    // The present tracks from the last observation to the manoeuvre: a least distance inside
    // that time is a passing before the alteration.
    const double lastHours = test::HoursBetween(c.obs.front().time, c.obs.back().time);
    const test::Passing before =
        test::Simulate(g.Own(lastHours), g.ownVel, g.Target(lastHours), g.targetVel, 0, c.delayMin / 60);
    const bool passesBefore = before.tcpaHours > 1e-6 && before.tcpaHours < c.delayMin / 60 - 1e-6;
    EXPECT_EQ(t.PassesBeforeManoeuvre, passesBefore);
    if (passesBefore) {
        EXPECT_NEAR(t.BeforeCpaNm, before.cpaNm, 1e-6);
        EXPECT_NEAR(t.BeforeCpaClock, c.obs.back().time + before.tcpaHours / 24, 1e-8);
    }

    const DangerState danger = passesBefore && before.cpaNm <= 1.0 ? DangerState::DangerousBeforeManoeuvre
                               : p.tcpaHours < 0                   ? DangerState::Passed
                               : p.cpaNm <= 1.0 && p.tcpaHours * 60 <= 20.0 ? DangerState::Dangerous
                                                                            : DangerState::Clear;
    EXPECT_EQ(t.State, danger);
}

// From starboard: 8 NM on 045 at 09:06, crossing on 270 at 12 kn, the own ship on 000 at 15.
const std::vector<Obs> CrossingFromStarboard =
    test::Observations(0, 15, Polar(45, 8), At(9, 6), Polar(270, 12), {At(9, 0), At(9, 3), At(9, 6)});
// Overtaking: 3 NM on 190 at 14:00, on 005 at 18 kn, the own ship on 000 at 10.
const std::vector<Obs> Overtaking =
    test::Observations(0, 10, Polar(190, 3), At(14, 0), Polar(5, 18), {At(13, 54), At(14, 0)});
// Across midnight: 7 NM on 300, on 080 at 9 kn, the own ship on 030 at 14.
const std::vector<Obs> NearMidnight =
    test::Observations(30, 14, Polar(300, 7), At(23, 56), Polar(80, 9), {At(23, 50), At(23, 56)});

INSTANTIATE_TEST_SUITE_P(
    Cases, TrialGeometryTest,
    testing::Values(
        TrialCase{"example_alter_to_212", 190, 12, ClosingA, 6.7, 212, 12},
        TrialCase{"example_alter_to_167", 190, 12, ClosingA, 6.7, 167, 12},
        TrialCase{"example_slow_to_7_kn", 190, 12, ClosingA, 6.7, 190, 7},
        TrialCase{"example_stand_on_collides", 190, 12, ClosingA, 12, 190, 12},
        TrialCase{"example_stop", 190, 12, ClosingA, 3, 190, 0},
        TrialCase{"example_reverse_course", 190, 12, ClosingA, 3, 10, 12},
        TrialCase{"example_alter_late_at_2_min_past_cpa", 190, 12, ClosingA, 32.4, 260, 20},
        TrialCase{"crossing_from_starboard_alter_to_040", 0, 15, CrossingFromStarboard, 4, 40, 15},
        TrialCase{"crossing_from_starboard_alter_to_320", 0, 15, CrossingFromStarboard, 4, 320, 15},
        TrialCase{"overtaking_speed_up", 0, 10, Overtaking, 2, 0, 16},
        TrialCase{"overtaking_alter_to_090", 0, 10, Overtaking, 2, 90, 10},
        TrialCase{"across_midnight", 30, 14, NearMidnight, 8, 75, 10}),
    [](const auto& i) { return i.param.name; });

TEST(TrialTest, OwnShipOnTheTargetsCourseAndSpeedLeavesItWhereItIs) {
    // The target makes 090 at 10 kn over the ground; the own ship, on 000 at 10, takes the same.
    const std::vector<Obs> obs =
        test::Observations(0, 10, Polar(60, 5), At(8, 6), Polar(90, 10), {At(8, 0), At(8, 6)});
    const auto state = Picture(0, 10, {obs});
    const TrialResult r = RunTrialManoeuvre(state, state.Records, After(0), {90, 10}, {5.5, 30});
    const TrialTarget& t = r.Targets.at(0);
    ASSERT_TRUE(t.Solved());
    EXPECT_TRUE(t.NoRelativeMotion);
    ExpectAllFinite(t);
    EXPECT_NEAR(t.CpaNm, 5, 1e-9);
    EXPECT_NEAR(t.CpaBearingDeg, 60, 1e-7);
    EXPECT_EQ(t.TcpaMin, 0);
    EXPECT_EQ(t.Crossing, TrialCrossing::None);
    // It stays 5 NM off for good: inside a CPA limit of 5.5 NM, so dangerous now.
    EXPECT_EQ(t.State, DangerState::Dangerous);
}

// One alteration that clears target A but brings target B, which was clear, into danger.
TEST(TrialTest, AlterationThatClearsOneTargetCanEndangerAnother) {
    // B lies stopped: 5 NM on 215 from the own ship at the moment A comes to 6.5 NM, so its
    // relative motion is the reverse of the own ship's. On 190 it passes 5 sin 25 = 2.11 NM
    // off; on 212 the line of sight and the relative course differ by 3 degrees: 5 sin 3 =
    // 0.26 NM off, 5 cos 3 NM ahead at 12 kn.
    const std::vector<Obs> stoppedB =
        test::Observations(190, 12, Polar(215, 5), AAt6_5, {0, 0}, {At(17, 31), At(17, 37)});
    const auto state = Picture(190, 12, {ClosingA, stoppedB});
    const DangerLimits limits{1.0, 30};

    const TrialResult before = RunTrialManoeuvre(state, state.Records, Within(6.5), {190, 12}, limits);
    ASSERT_EQ(before.Targets.size(), 2u);
    EXPECT_EQ(before.Targets[0].State, DangerState::Dangerous);
    EXPECT_NEAR(before.Targets[1].CpaNm, 5 * std::sin(25 * test::RadPerDeg), 1e-6);
    EXPECT_EQ(before.Targets[1].State, DangerState::Clear);

    const TrialResult after = RunTrialManoeuvre(state, state.Records, Within(6.5), {212, 12}, limits);
    ASSERT_EQ(after.Targets.size(), 2u);
    const TrialTarget& a = after.Targets[0];
    const TrialTarget& b = after.Targets[1];
    EXPECT_EQ(a.Letter, 'A');
    EXPECT_EQ(b.Letter, 'B');
    EXPECT_GT(a.CpaNm, 1.0);
    EXPECT_EQ(a.State, DangerState::Clear);
    EXPECT_NEAR(b.RangeNm, 5, 1e-6);
    EXPECT_NEAR(b.BearingDeg, 215, 1e-5);
    EXPECT_NEAR(b.CpaNm, 5 * std::sin(3 * test::RadPerDeg), 1e-6);
    EXPECT_NEAR(b.TcpaMin, 5 * std::cos(3 * test::RadPerDeg) / 12 * 60, 1e-4);
    EXPECT_EQ(b.State, DangerState::Dangerous);
    // A stopped target moves parallel to the own ship's heading: it stays on her starboard side
    // and comes abeam, never crossing her line.
    EXPECT_NEAR(b.CpaRelativeBearingDeg, 90, 1e-6);
    EXPECT_EQ(b.Crossing, TrialCrossing::None);
}

struct BeforeCase {
    std::string name;
    std::vector<Obs> obs;
    double delayMin;
    double cpaLimitNm;
    bool passesBefore;
    double beforeCpaNm;
    DangerState state;
};

class PassingBeforeTest : public testing::TestWithParam<BeforeCase> {};

// Targets A and B both come to their closest 8.35 NM / 16.5 kn after 17:36: A at the own ship,
// B 2 NM off. The own ship holds on; a manoeuvre after that passing cannot undo it.
TEST_P(PassingBeforeTest, ShowsAPassingBeforeTheManoeuvre) {
    const BeforeCase& c = GetParam();
    const auto state = Picture(190, 12, {c.obs});
    const TrialResult r =
        RunTrialManoeuvre(state, state.Records, After(c.delayMin), {190, 12}, {c.cpaLimitNm, 20});
    const TrialTarget& t = r.Targets.at(0);
    ASSERT_TRUE(t.Solved());
    EXPECT_EQ(t.PassesBeforeManoeuvre, c.passesBefore);
    if (c.passesBefore) {
        EXPECT_NEAR(t.BeforeCpaNm, c.beforeCpaNm, 1e-9);
        EXPECT_NEAR(t.BeforeCpaClock, At(17, 36) + 8.35 / 16.5 / 24, 1e-9);
    }
    EXPECT_EQ(t.State, c.state);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassingBeforeTest,
                         testing::Values(BeforeCase{"collision_before_a_manoeuvre_in_35_min", ClosingA, 35,
                                                    1.0, true, 0.0, DangerState::DangerousBeforeManoeuvre},
                                         BeforeCase{"collision_after_a_manoeuvre_in_30_min", ClosingA, 30,
                                                    1.0, false, 0, DangerState::Dangerous},
                                         BeforeCase{"passing_2_nm_before_a_manoeuvre_in_40_min", PassingB, 40,
                                                    1.0, true, 2.0, DangerState::Passed},
                                         BeforeCase{"passing_2_nm_before_within_a_limit_of_2_5", PassingB, 40,
                                                    2.5, true, 2.0, DangerState::DangerousBeforeManoeuvre},
                                         // 2 M within the 2.5 M limit, beyond the TCPA limit.
                                         BeforeCase{"passing_2_nm_after_a_manoeuvre_now", PassingB, 0, 2.5,
                                                    false, 0, DangerState::Closing}),
                         [](const auto& i) { return i.param.name; });

struct TrialFailureCase {
    std::string name;
    ManoeuvreStart start;
    OwnAlteration alteration;
    TrialFailure failure;
};

class TrialFailureTest : public testing::TestWithParam<TrialFailureCase> {};

TEST_P(TrialFailureTest, RefusesTheWholeTrial) {
    const auto state = Picture(190, 12, {ClosingA});
    const TrialResult r =
        RunTrialManoeuvre(state, state.Records, GetParam().start, GetParam().alteration, {1, 30});
    EXPECT_EQ(r.Failure, GetParam().failure);
    EXPECT_EQ(r.Targets.empty(), GetParam().failure != TrialFailure::None);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, TrialFailureTest,
    testing::Values(
        TrialFailureCase{"speed_below_0", After(5), {212, -0.1}, TrialFailure::SpeedOutOfRange},
        TrialFailureCase{"speed_above_50", After(5), {212, 50.1}, TrialFailure::SpeedOutOfRange},
        TrialFailureCase{"speed_not_a_number", After(5), {212, NaN}, TrialFailure::SpeedOutOfRange},
        TrialFailureCase{"speed_50_is_taken", After(5), {212, 50}, TrialFailure::None},
        TrialFailureCase{"stopped_is_taken", After(5), {212, 0}, TrialFailure::None},
        TrialFailureCase{"course_over_360_is_taken", After(5), {572, 12}, TrialFailure::None},
        TrialFailureCase{"course_not_a_number", After(5), {NaN, 12}, TrialFailure::CourseNotFinite},
        TrialFailureCase{"range_1_nm_is_taken", Within(1), {212, 12}, TrialFailure::None},
        TrialFailureCase{"moment_refused", After(-5), {212, 12}, TrialFailure::ManoeuvreTime}),
    [](const auto& i) { return i.param.name; });

TEST(TrialTest, CourseOver360IsTheSameCourse) {
    const auto state = Picture(190, 12, {ClosingA});
    const TrialResult r = RunTrialManoeuvre(state, state.Records, After(5), {572, 12}, {1, 30});
    EXPECT_NEAR(r.OwnCourseDeg, 212, 1e-12);
    ExpectNear(Polar(212, 12), r.OwnVelocityKn, 1e-12, "own vector");
}

struct DangerCase {
    std::string name;
    double cpaNm, tcpaMin;
    DangerState expected;
};

class DangerTest : public testing::TestWithParam<DangerCase> {};

TEST_P(DangerTest, UnderLimitsOf1NmAnd12Min) {
    EXPECT_EQ(DangerOf(GetParam().cpaNm, GetParam().tcpaMin, {1.0, 12.0}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DangerTest,
                         testing::Values(DangerCase{"on_both_limits", 1.0, 12.0, DangerState::Dangerous},
                                         DangerCase{"inside_both", 0.2, 5.0, DangerState::Dangerous},
                                         DangerCase{"at_cpa_now", 0.2, 0.0, DangerState::Dangerous},
                                         DangerCase{"cpa_outside", 1.01, 5.0, DangerState::Clear},
                                         DangerCase{"tcpa_beyond", 0.2, 12.01, DangerState::Closing},
                                         DangerCase{"passed_close", 0.2, -0.01, DangerState::Passed},
                                         DangerCase{"passed_far", 3.0, -30.0, DangerState::Passed}),
                         [](const auto& i) { return i.param.name; });

// The trial's own CPA and TCPA are judged by the one rule. With no alteration and no delay,
// A runs into the own ship 8.35 / 16.5 h = 30.36 min on, B passes 2 M off at the same time,
// and C opens: its CPA lies behind.
struct TrialStateCase {
    std::string name;
    std::vector<Obs> obs;
    DangerLimits limits;
    DangerState expected;
};

class TrialStateTest : public testing::TestWithParam<TrialStateCase> {};

TEST_P(TrialStateTest, JudgesTheTrialByTheOneRule) {
    const TrialStateCase& c = GetParam();
    const auto state = Picture(190, 12, {c.obs});
    const TrialResult r = RunTrialManoeuvre(state, state.Records, After(0), {190, 12}, c.limits);
    ASSERT_TRUE(r.Targets.at(0).Solved());
    EXPECT_EQ(r.Targets.at(0).State, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrialStateTest,
    testing::Values(
        TrialStateCase{"collision_beyond_30_min", ClosingA, {2.0, 30}, DangerState::Closing},
        TrialStateCase{"collision_beyond_30_min_tight_cpa_limit", ClosingA, {0.1, 30}, DangerState::Closing},
        TrialStateCase{"collision_within_31_min", ClosingA, {2.0, 31}, DangerState::Dangerous},
        TrialStateCase{"passing_2_nm_outside_a_1_nm_limit", PassingB, {1.0, 20}, DangerState::Clear},
        TrialStateCase{"passing_2_nm_within_a_3_nm_limit_late", PassingB, {3.0, 20}, DangerState::Closing},
        TrialStateCase{"opening", OpeningC, {9.9, 99}, DangerState::Passed}),
    [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
