// The solution when the own ship changes course or speed during the plot. The expected
// figures come from moving both ships over the ground in the test, leg by leg, and searching
// the distance between them for its least value (sea_geometry.h), never from the program's
// own formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/own_track.h"
#include "sea_geometry.h"
#include "solution/target_motion.h"

namespace orvik {
namespace {

using test::AngleDiff;
using test::At;
using test::Compass;
using test::HoursBetween;
using test::Len;
using test::Polar;
using test::Xy;

struct Leg {
    double from;  // time of day; the first leg's is ignored: it holds before the second
    double course, speed;
};

// The own ship over the ground, at the origin at the time `origin`, steering her legs.
struct OwnShipRun {
    double origin;
    std::vector<Leg> legs;

    // Her position at a time of day, stepped one second at a time and the rest exactly: a
    // plain march along the legs, not the program's piecewise sum.
    Xy At(double time) const {
        const double hours = HoursBetween(origin, time);
        const double step = (hours >= 0 ? 1.0 : -1.0) / 3600.0;
        const int steps = static_cast<int>(hours / step);
        Xy at;
        double h = 0;
        for (int i = 0; i < steps; ++i) {
            at = at + Velocity(h + step / 2) * step;
            h += step;
        }
        return at + Velocity((h + hours) / 2) * (hours - h);
    }
    // Her velocity at the given hours after the origin.
    Xy Velocity(double hours) const {
        Leg inForce = legs.front();
        for (std::size_t k = 1; k < legs.size(); ++k) {
            if (HoursBetween(origin, legs[k].from) <= hours) {
                inForce = legs[k];
            }
        }
        return Polar(inForce.course, inForce.speed);
    }
};

struct GroundCase {
    std::string name;
    std::vector<Leg> legs;
    Xy targetStart;  // from the own ship at the first observation
    double targetCourse, targetSpeed;
    std::vector<double> times;
};

test::SolvedPlot Solved(const GroundCase& c, SolveMode mode, const OwnShipRun& own) {
    PlotState state = test::StateAt(2085);
    state.RangeNM = 12;
    state.Solve = mode;
    state.OwnCOG = c.legs.front().course;
    state.OwnSOG = c.legs.front().speed;
    for (std::size_t k = 1; k < c.legs.size(); ++k) {
        EXPECT_TRUE(StartOwnLeg(state, c.legs[k].from, c.legs[k].course, c.legs[k].speed));
    }
    const Xy targetVel = Polar(c.targetCourse, c.targetSpeed);
    for (double t : c.times) {
        const Xy target = c.targetStart + targetVel * HoursBetween(c.times.front(), t);
        const Xy seen = target - own.At(t);
        AddPlot(state, TPlot{t, Compass(seen), Len(seen)});
    }
    return test::Solved(state);
}

class GroundSolutionTest : public testing::TestWithParam<GroundCase> {};

TEST_P(GroundSolutionTest, GivesTheFiguresOfBothShipsMovedOverTheGround) {
    const GroundCase& c = GetParam();
    const OwnShipRun own{c.times.front(), c.legs};
    const double last = c.times.back();
    // From the present moment on both ships hold their present motion: the last observation,
    // or the last change of the own ship's course when that came after it.
    const double sinceLast = std::max(0.0, HoursBetween(last, c.legs.back().from));
    const double present = last + sinceLast / 24;
    const Xy targetVel = Polar(c.targetCourse, c.targetSpeed);
    const Xy targetNow = c.targetStart + targetVel * HoursBetween(c.times.front(), present);
    const Xy ownVel = Polar(c.legs.back().course, c.legs.back().speed);
    const test::Passing passing = test::Simulate(own.At(present), ownVel, targetNow, targetVel);
    const Xy relVel = (targetNow + targetVel - (own.At(present) + ownVel)) - (targetNow - own.At(present));

    for (SolveMode mode : {SolveMode::PlottedMarks, SolveMode::Observations}) {
        SCOPED_TRACE(mode == SolveMode::PlottedMarks ? "marks" : "observations");
        const test::SolvedPlot state = Solved(c, mode, own);
        const Solution& s = state.CurrentRecord();
        ASSERT_FALSE(s.Fault);
        ASSERT_TRUE(Reached(s, SolveStep::Tcpa));
        EXPECT_NEAR(AngleDiff(s.TrueCourse, c.targetCourse), 0, 0.1);
        EXPECT_NEAR(s.TrueSpeed, c.targetSpeed, 0.01);
        EXPECT_NEAR(s.CpaNm, passing.cpaNm, 0.01);
        EXPECT_NEAR(s.CpaX, passing.cpaPoint.x, 0.01);
        EXPECT_NEAR(-s.CpaY, passing.cpaPoint.y, 0.01);
        EXPECT_NEAR(s.TcpaHours * 60, (sinceLast + passing.tcpaHours) * 60, 0.1);
        EXPECT_NEAR(AngleDiff(s.RelCourse, Compass(relVel)), 0, 0.1);
        EXPECT_NEAR(s.RelSpeed, Len(relVel), 0.01);

        // The trial manoeuvre and the avoiding action take the same motion.
        const TargetMotion motion = PresentMotion(state, state.Current(), s);
        ASSERT_TRUE(motion.Known());
        EXPECT_NEAR(motion.TrueVelocityKn.East, targetVel.x, 1e-6);
        EXPECT_NEAR(motion.TrueVelocityKn.North, targetVel.y, 1e-6);
        const PlaneVector atPresent = motion.PositionAfter(sinceLast);
        EXPECT_NEAR(atPresent.East, (targetNow - own.At(present)).x, 1e-6);
        EXPECT_NEAR(atPresent.North, (targetNow - own.At(present)).y, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, GroundSolutionTest,
                         testing::Values(GroundCase{"course_000_then_045_from_10_06",
                                                    {{0, 0, 10}, {At(10, 6), 45, 10}},
                                                    {-3, 4},
                                                    90,
                                                    12,
                                                    {At(10, 0), At(10, 3), At(10, 6), At(10, 9), At(10, 12)}},
                                         GroundCase{"speed_15_then_5",
                                                    {{0, 270, 15}, {At(14, 30), 270, 5}},
                                                    {2, 6},
                                                    200,
                                                    14,
                                                    {At(14, 21), At(14, 27), At(14, 33), At(14, 39)}},
                                         GroundCase{"two_changes_across_midnight",
                                                    {{0, 180, 12}, {At(23, 57), 120, 12}, {At(0, 6), 90, 8}},
                                                    {4, -5},
                                                    330,
                                                    9,
                                                    {At(23, 48), At(23, 54), At(0, 0), At(0, 6), At(0, 12)}},
                                         GroundCase{"course_changed_after_the_last_observation",
                                                    {{0, 0, 10}, {At(10, 20), 90, 10}},
                                                    {5, 7},
                                                    225,
                                                    10,
                                                    {At(10, 0), At(10, 6), At(10, 12)}}),
                         [](const testing::TestParamInfo<GroundCase>& i) { return i.param.name; });

TEST(GroundSolutionTest, WritesTheBoxesInTheirUsualPatterns) {
    const GroundCase c{"boxes", {{0, 0, 10}, {At(10, 6), 45, 10}},
                       {-3, 4}, 90,
                       12,      {At(10, 0), At(10, 3), At(10, 6), At(10, 9), At(10, 12)}};
    const test::SolvedPlot state = Solved(c, SolveMode::PlottedMarks, OwnShipRun{c.times.front(), c.legs});
    const ResultTexts& boxes = state.CurrentRecord().Boxes;
    EXPECT_EQ(boxes.ETTCourse, "090.0\u00B0");
    EXPECT_EQ(boxes.ETTSpeed, "12.0 KN");
    EXPECT_EQ(boxes.ECPA.size(), std::string("00.0 M").size());
    EXPECT_TRUE(boxes.ECPA.ends_with(" M"));
    EXPECT_TRUE(boxes.ERSpeed.ends_with(" KN"));
    EXPECT_TRUE(boxes.ETCPA.ends_with(" min"));
}

TEST(GroundSolutionTest, ATargetKeepingStationOnTheOwnShipHasNoDirection) {
    // The target steers the own ship's present course and speed: 045 at 10 kn from 10:06 on.
    // Before that she was on 000 and the target on 045, so the relative plot moves, but no
    // relative motion is left now.
    const GroundCase c{"station", {{0, 0, 10}, {At(10, 6), 45, 10}}, {2, 2}, 45,
                       10,        {At(10, 0), At(10, 6), At(10, 12)}};
    const test::SolvedPlot state = Solved(c, SolveMode::Observations, OwnShipRun{c.times.front(), c.legs});
    const Solution& s = state.CurrentRecord();
    ASSERT_FALSE(s.Fault);
    EXPECT_TRUE(s.FitFailed);
    EXPECT_EQ(s.Boxes.ERCourse, NoCourseText);
    EXPECT_EQ(s.Boxes.ETCPA, NoDirectionNotice);
    EXPECT_EQ(s.Boxes.ETTCourse, "045.0\u00B0");
}

// A track of one leg is the own ship on one course and speed throughout: every figure is the
// one the plot gave before any track was kept, in both solve modes.
TEST(GroundSolutionTest, OneLegLeavesEveryFigureAsItWas) {
    for (SolveMode mode : {SolveMode::PlottedMarks, SolveMode::Observations}) {
        PlotState plain = test::StateAt(405);
        plain.Solve = mode;
        plain.OwnCOG = 30;
        plain.OwnSOG = 12;
        for (const TPlot& p :
             {TPlot{At(4, 10), 35, 11.1}, TPlot{At(4, 16), 31, 9.2}, TPlot{At(4, 22), 25, 7.3}}) {
            AddPlot(plain, p);
        }
        PlotState tracked = plain;
        tracked.OwnTrack = {OwnLeg{At(4, 0), 30, 12}};
        const test::SolvedPlot plainSolved = test::Solved(plain);
        const test::SolvedPlot trackedSolved = test::Solved(tracked);
        EXPECT_EQ(trackedSolved.CurrentRecord(), plainSolved.CurrentRecord());
        EXPECT_TRUE(plainSolved.CurrentRecord().Ran);
    }
}

TEST(GroundSolutionTest, ObservationsAllOfOneTimeAreADivisionByZero) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 0;
    state.OwnSOG = 10;
    ASSERT_TRUE(StartOwnLeg(state, At(10, 6), 45, 10));
    AddPlot(state, TPlot{At(10, 0), 35, 5});
    AddPlot(state, TPlot{At(10, 0), 40, 6});
    const test::SolvedPlot solved = test::Solved(state);
    const Solution& s = solved.CurrentRecord();
    ASSERT_TRUE(s.Fault);
    EXPECT_EQ(s.Fault->Kind, FloatFault::DivisionByZero);
    EXPECT_EQ(s.Fault->Step, SolveStep::Fit);
}

}  // namespace
}  // namespace orvik
