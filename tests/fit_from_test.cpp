// Fitting from a chosen observation on: after a target alters, the user fits from the first
// observation on its new track; the earlier ones stay in the table and are not used. The
// expected figures come from both ships moved over the ground in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/own_track.h"
#include "sea_geometry.h"
#include "solution/solution_status.h"
#include "solution/target_manoeuvre.h"
#include "solution/target_motion.h"

namespace orvik {
namespace {

using test::AngleDiff;
using test::At;
using test::Compass;
using test::Len;
using test::Polar;
using test::Xy;

// The own ship on 000 at 12 kn from the origin at 10:00; the target from (4, 6) on 250 at
// 12 kn until 10:18, then on 300 at 12 kn. Observations every six minutes, 10:00 to 10:42.
struct Altered {
    std::vector<double> times;
    Xy ownVel = Polar(0, 12);
    Xy before = Polar(250, 12);
    Xy after = Polar(300, 12);
    Xy Target(double t) const {
        const double h = test::HoursBetween(At(10, 0), t);
        const double turn = 0.3;  // 10:18
        return Xy{4, 6} + (h <= turn ? before * h : before * turn + after * (h - turn));
    }
    Xy Own(double t) const { return ownVel * test::HoursBetween(At(10, 0), t); }
    Altered() {
        for (int i = 0; i < 8; ++i) {
            times.push_back(At(10, 6 * i));
        }
    }
};

test::SolvedPlot AlteredState(SolveMode mode, int fitFrom) {
    const Altered a;
    PlotState state = test::StateAt(2085);
    state.RangeNM = 12;
    state.Solve = mode;
    state.OwnCOG = 0;
    state.OwnSOG = 12;
    for (double t : a.times) {
        const Xy seen = a.Target(t) - a.Own(t);
        AddPlot(state, TPlot{t, Compass(seen), Len(seen)});
    }
    EXPECT_TRUE(SetFitFrom(state, fitFrom));
    return test::Solved(state);
}

struct FitCase {
    std::string name;
    SolveMode mode;
    bool changeOwnCourse;  // a second own leg: the run over the ground
};

class FitFromTest : public testing::TestWithParam<FitCase> {};

// Fitted from 10:24 (the first observation after the turn), the figures are those of the
// target's new track exactly; fitted from the start they are not.
TEST_P(FitFromTest, GivesTheFiguresOfTheNewTrack) {
    const Altered a;
    const double last = a.times.back();
    const test::Passing passing = test::Simulate(a.Own(last), a.ownVel, a.Target(last), a.after);
    for (const int fitFrom : {0, 4}) {
        test::SolvedPlot state = AlteredState(GetParam().mode, fitFrom);
        if (GetParam().changeOwnCourse) {
            // The same course and speed as a new leg: nothing moves, but the run goes over the ground.
            ASSERT_TRUE(StartOwnLeg(state, At(10, 3), 0, 12));
            state.SolveAgain();
        }
        const Solution& s = state.CurrentRecord();
        ASSERT_FALSE(s.Fault);
        const bool onNewTrack =
            std::abs(AngleDiff(s.TrueCourse, 300)) < 0.1 && std::abs(s.TrueSpeed - 12) < 0.01 &&
            std::abs(s.CpaNm - passing.cpaNm) < 0.01 && std::abs(s.TcpaHours - passing.tcpaHours) * 60 < 0.1;
        EXPECT_EQ(onNewTrack, fitFrom == 4) << "fitted from " << fitFrom << ": " << s.TrueCourse << " "
                                            << s.TrueSpeed << " " << s.CpaNm << " " << s.TcpaHours;
        const TargetMotion motion = PresentMotion(state, state.Current(), s);
        ASSERT_TRUE(motion.Known());
        if (fitFrom == 4) {
            EXPECT_NEAR(motion.TrueVelocityKn.East, a.after.x, 1e-6);
            EXPECT_NEAR(motion.TrueVelocityKn.North, a.after.y, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FitFromTest,
                         testing::Values(FitCase{"plotted_marks", SolveMode::PlottedMarks, false},
                                         FitCase{"observations", SolveMode::Observations, false},
                                         FitCase{"over_the_ground", SolveMode::Observations, true}),
                         [](const testing::TestParamInfo<FitCase>& i) { return i.param.name; });

TEST(FitFromTest, OneFittedObservationIsNoSolution) {
    const test::SolvedPlot state = AlteredState(SolveMode::Observations, 7);
    const Target& target = state.Current();
    const Solution& s = state.CurrentRecord();
    EXPECT_FALSE(s.Ran);
    EXPECT_EQ(s.Boxes, ResultTexts{});
    EXPECT_EQ(StatusOf(target, s), SolutionStatus::TooFewObservations);
    EXPECT_FALSE(PresentMotion(state, target, s).Known());
}

TEST(FitFromTest, OnlyHeldObservationsCanBeTheFirstFitted) {
    PlotState state = AlteredState(SolveMode::Observations, 0);
    EXPECT_FALSE(SetFitFrom(state, 8));
    EXPECT_FALSE(SetFitFrom(state, -1));
    EXPECT_EQ(state.Current().FitFrom, 0);
    EXPECT_TRUE(SetFitFrom(state, 7));
    Target empty;
    EXPECT_TRUE(SetFitFrom(empty, 0));
    EXPECT_FALSE(SetFitFrom(empty, 1));
}

// The manoeuvre check takes the fitted observations only, and tells the first observation off
// the track by its place in the whole table.
TEST(FitFromTest, TheManoeuvreCheckStartsAtTheFirstFitted) {
    PlotState state = AlteredState(SolveMode::Observations, 0);
    ManoeuvreCheck check = CheckTargetManoeuvre(state, state.Current());
    EXPECT_EQ(check.Verdict, ManoeuvreVerdict::Altering);
    EXPECT_EQ(check.FirstOffTrack, 4);
    ASSERT_TRUE(SetFitFrom(state, 4));
    check = CheckTargetManoeuvre(state, state.Current());
    EXPECT_EQ(check.Verdict, ManoeuvreVerdict::NoAlterationSeen);
    // From the second on: still the 5th observation (index 4) is the first off the old track.
    ASSERT_TRUE(SetFitFrom(state, 1));
    check = CheckTargetManoeuvre(state, state.Current());
    EXPECT_EQ(check.Verdict, ManoeuvreVerdict::Altering);
    EXPECT_EQ(check.FirstOffTrack, 4);
}

TEST(FitFromTest, TheUnfittedObservationsAreDrawnHollow) {
    PlotState state = AlteredState(SolveMode::Observations, 3);
    EXPECT_EQ(FirstSolidPlot(state, state.Current()), 3);
    // A change of own course at 10:27: the observations before it lie off the present relative track.
    ASSERT_TRUE(StartOwnLeg(state, At(10, 27), 20, 12));
    EXPECT_EQ(FirstSolidPlot(state, state.Current()), 5);
}

struct KeepCase {
    std::string name;
    std::vector<double> held;  // minutes after 10:00
    int fitFrom;
    bool add;           // place an observation, or remove one
    double addMinutes;  // the one placed
    int removeIndex;    // the one removed
    int fitFromAfter;
};

class FitFromKeepsItsObservationTest : public testing::TestWithParam<KeepCase> {};

TEST_P(FitFromKeepsItsObservationTest, AsOthersArePlacedOrRemoved) {
    const KeepCase& c = GetParam();
    Target target;
    for (double m : c.held) {
        ASSERT_TRUE(PlacePlot(target, TPlot{At(10, 0) + m / 1440, 10, 5}));
    }
    ASSERT_TRUE(SetFitFrom(target, c.fitFrom));
    if (c.add) {
        ASSERT_TRUE(PlacePlot(target, TPlot{At(10, 0) + c.addMinutes / 1440, 10, 5}));
    } else {
        ASSERT_TRUE(RemovePlot(target, c.removeIndex));
    }
    EXPECT_EQ(target.FitFrom, c.fitFromAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FitFromKeepsItsObservationTest,
    testing::Values(KeepCase{"all_fitted_stay_all_fitted", {6, 12, 18}, 0, true, 3, 0, 0},
                    KeepCase{"placed_before_the_cut", {6, 12, 18}, 2, true, 3, 0, 3},
                    KeepCase{"placed_just_before_the_first_fitted", {6, 12, 18}, 2, true, 15, 0, 3},
                    KeepCase{"placed_after_the_first_fitted", {6, 12, 18}, 1, true, 15, 0, 1},
                    KeepCase{"placed_last", {6, 12, 18}, 2, true, 24, 0, 2},
                    KeepCase{"removed_before_the_cut", {6, 12, 18}, 2, false, 0, 0, 1},
                    KeepCase{"first_fitted_removed", {6, 12, 18}, 1, false, 0, 1, 1},
                    KeepCase{"removed_after_the_cut", {6, 12, 18}, 1, false, 0, 2, 1}),
    [](const testing::TestParamInfo<KeepCase>& i) { return i.param.name; });

// The only fitted observation removed, the next one placed after the others is fitted.
TEST(FitFromTest, AfterTheOnlyFittedIsRemovedTheNextIsFitted) {
    Target target;
    for (double m : {6.0, 12.0, 18.0}) {
        ASSERT_TRUE(PlacePlot(target, TPlot{At(10, 0) + m / 1440, 10, 5}));
    }
    ASSERT_TRUE(SetFitFrom(target, 2));
    ASSERT_TRUE(RemovePlot(target, 2));
    EXPECT_EQ(FirstFittedPlot(target), 2);
    EXPECT_EQ(FittedObservations(target).PlotCount, 0);
    ASSERT_TRUE(PlacePlot(target, TPlot{At(10, 30), 10, 5}));
    EXPECT_EQ(target.FitFrom, 2);
    ASSERT_EQ(FittedObservations(target).PlotCount, 1);
    EXPECT_EQ(FittedObservations(target).Plots[0].Time, At(10, 30));
}

}  // namespace
}  // namespace orvik
