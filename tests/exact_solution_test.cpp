// The solution worked from the observations in nautical miles: the same record as the run on
// the plot marks, but the same figures at every picture size and range, and an orthogonal
// line fit that treats every direction of motion alike.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "display/overlay.h"
#include "platform/float_error.h"
#include "solved_state.h"

namespace orvik {
namespace {

using test::At;
using test::DegRad;
using test::OwnShip;
using test::Sight;
using test::SightAt;
using test::SolvedState;

struct Pos {
    double e, n;
};

Pos PosOf(const Sight& s) {
    return {s.distance * std::sin(s.bearing * DegRad), s.distance * std::cos(s.bearing * DegRad)};
}

// The distance of a point from the line through (east, north) on the compass course.
double OffLine(const Pos& p, double east, double north, double courseDeg) {
    const double c = courseDeg * DegRad;
    return std::abs((p.e - east) * std::cos(c) - (p.n - north) * std::sin(c));
}

// The smaller angle between two directions in degrees, 0 to 180.
double AngleBetween(double aDeg, double bDeg) {
    const double d = std::fmod(std::abs(aDeg - bDeg), 360);
    return d > 180 ? 360 - d : d;
}

const Solution& ResultOf(const test::SolvedPlot& state) {
    return state.CurrentRecord();
}

TEST(ExactSolutionTest, TheCollisionCourseGivesNoMilesAtAll) {
    // Own ship 190 at 12 kn; 17:30 153 10.0 NM, 17:36 153 8.35 NM: a steady bearing, closing
    // 1.65 NM in six minutes (16.5 kn), 8.35 NM to go: 30.36 minutes.
    const auto state = SolvedState(SolveMode::Observations, 405, 12, OwnShip{190, 12},
                                   {{Sight{At(17, 30), 153, 10.0}, Sight{At(17, 36), 153, 8.35}}});
    const Solution& s = ResultOf(state);
    ASSERT_FALSE(s.Fault);
    EXPECT_FALSE(s.FitFailed);
    EXPECT_NEAR(s.CpaNm, 0, 1e-9);
    EXPECT_EQ(s.Boxes.ECPA, "00.0 M");
    EXPECT_EQ(s.Boxes.ERCourse, "333.0\u00B0");
    EXPECT_EQ(s.Boxes.ERSpeed, "16.5 KN");
    EXPECT_NEAR(s.TcpaHours * 60, 8.35 / 16.5 * 60, 1e-9);
    EXPECT_EQ(s.Boxes.ETCPA, "030.4 min");
}

struct TargetCase {
    const char* name;
    OwnShip own;
    std::vector<Sight> sights;
};

const std::vector<TargetCase> Targets{
    {"collision_course", {190, 12}, {{At(17, 30), 153, 10.0}, {At(17, 36), 153, 8.35}}},
    {"crossing_ahead", {0, 12}, {{At(4, 10), 35, 11.1}, {At(4, 16), 31, 9.2}, {At(4, 22), 25, 7.3}}},
    {"closing_from_the_south_east",
     {90, 12},
     {{At(9, 23), 127, 9.5}, {At(9, 29), 126, 8.0}, {At(9, 35), 124, 6.5}}},
    {"passed_and_opening", {0, 15}, {{At(10, 0), 35, 4.0}, {At(10, 6), 30, 5.0}}},
    {"four_scattered_sights",
     {300, 8},
     {{At(14, 0), 200, 7.9}, {At(14, 3), 204, 7.0}, {At(14, 6), 207.5, 6.3}, {At(14, 9), 213, 5.4}}},
};

class PictureIndependenceTest : public testing::TestWithParam<TargetCase> {};

TEST_P(PictureIndependenceTest, GivesTheSameBoxesAtEveryPictureSizeAndRange) {
    const TargetCase& c = GetParam();
    const auto reference = SolvedState(SolveMode::Observations, 405, 12, c.own, {c.sights});
    ASSERT_FALSE(ResultOf(reference).Fault);
    // Pictures of windows 480, 768 and 2160 pixels high.
    for (int side : {405, 693, 2085}) {
        for (int range : {12, 48}) {
            const auto state = SolvedState(SolveMode::Observations, side, range, c.own, {c.sights});
            EXPECT_EQ(ResultOf(state).Boxes, ResultOf(reference).Boxes) << side << " " << range;
            EXPECT_EQ(ResultOf(state).CpaX, ResultOf(reference).CpaX) << side << " " << range;
            EXPECT_EQ(ResultOf(state).CpaY, ResultOf(reference).CpaY) << side << " " << range;
            EXPECT_EQ(ResultOf(state).TcpaHours, ResultOf(reference).TcpaHours) << side << " " << range;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, PictureIndependenceTest, testing::ValuesIn(Targets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactSolutionTest, ThePlotMarksDoDependOnThePicture) {
    // What the exact run is for: the same observations on the marks of a small picture and of
    // a large one give different boxes.
    const TargetCase& c = Targets[1];
    const auto small = SolvedState(SolveMode::PlottedMarks, 405, 12, c.own, {c.sights});
    const auto large = SolvedState(SolveMode::PlottedMarks, 2085, 12, c.own, {c.sights});
    EXPECT_NE(ResultOf(small).Boxes.ECPA, ResultOf(large).Boxes.ECPA);
}

struct PairCase {
    const char* name;
    Sight first, last;
};

class TwoSightTest : public testing::TestWithParam<PairCase> {};

TEST_P(TwoSightTest, TheLinePassesThroughBothFromFirstToLast) {
    const PairCase& c = GetParam();
    const auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12}, {{c.first, c.last}});
    const Solution& s = ResultOf(state);
    ASSERT_FALSE(s.Fault);
    const Pos a = PosOf(c.first), b = PosOf(c.last);
    EXPECT_NEAR(OffLine(a, s.CpaX, -s.CpaY, s.RelCourse), 0, 1e-9);
    EXPECT_NEAR(OffLine(b, s.CpaX, -s.CpaY, s.RelCourse), 0, 1e-9);
    // The course points from the first toward the last.
    EXPECT_NEAR(AngleBetween(s.RelCourse, std::atan2(b.e - a.e, b.n - a.n) / DegRad), 0, 1e-9);
    EXPECT_GE(s.RelCourse, 0);
    EXPECT_LT(s.RelCourse, 360);
    // The CPA is the foot of the perpendicular from the own ship, worked by projection.
    const double t =
        -(a.e * (b.e - a.e) + a.n * (b.n - a.n)) / ((b.e - a.e) * (b.e - a.e) + (b.n - a.n) * (b.n - a.n));
    EXPECT_NEAR(s.CpaX, a.e + t * (b.e - a.e), 1e-9);
    EXPECT_NEAR(s.CpaY, -(a.n + t * (b.n - a.n)), 1e-9);
    // Its time: from the last observation to the foot at the speed between the two.
    const double speed = std::hypot(b.e - a.e, b.n - a.n) / ((c.last.time - c.first.time) * 24);
    EXPECT_NEAR(s.TcpaHours, (t - 1) * std::hypot(b.e - a.e, b.n - a.n) / speed, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoSightTest,
    testing::Values(PairCase{"closing_from_north_east", {At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}},
                    PairCase{"passed_going_north_east", {At(10, 0), 35, 4.0}, {At(10, 6), 30, 5.0}},
                    PairCase{"due_north_relative", {At(10, 0), 135, 3}, {At(10, 6), 45, 3}},
                    PairCase{"due_west_relative", {At(10, 0), 45, 3}, {At(10, 6), 315, 3}},
                    PairCase{"far_out_moving_south", {At(10, 0), 80, 48}, {At(10, 12), 95, 46}},
                    PairCase{"across_north", {At(10, 0), 350, 2}, {At(10, 6), 10, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The direction, 0 up to 180, of the line through the points that makes the summed squares
// of the perpendicular distances least: a plain search over every tenth of a degree, then
// finer steps around the best.
double LeastSquaresAxisDeg(const std::vector<Pos>& p) {
    Pos mean{0, 0};
    for (const Pos& q : p) {
        mean.e += q.e / p.size();
        mean.n += q.n / p.size();
    }
    auto cost = [&](double deg) {
        const double c = deg * DegRad;
        double sum = 0;
        for (const Pos& q : p) {
            const double d = (q.e - mean.e) * std::cos(c) - (q.n - mean.n) * std::sin(c);
            sum += d * d;
        }
        return sum;
    };
    double best = 0;
    for (double step : {0.1, 0.001, 0.00001}) {
        const double from = best - 1000 * step;
        for (int i = 0; i <= 2000; ++i) {
            if (cost(from + i * step) < cost(best)) {
                best = from + i * step;
            }
        }
    }
    best = std::fmod(best, 180);
    return best < 0 ? best + 180 : best;
}

TEST(ExactSolutionTest, FitsTheLineOfLeastPerpendicularSquares) {
    const TargetCase& c = Targets[4];
    const auto state = SolvedState(SolveMode::Observations, 405, 12, c.own, {c.sights});
    std::vector<Pos> p;
    for (const Sight& s : c.sights) {
        p.push_back(PosOf(s));
    }
    const double axis = LeastSquaresAxisDeg(p);
    const double course = ResultOf(state).RelCourse;
    EXPECT_NEAR(std::fmod(course, 180), axis, 1e-3);
    // Along it from the first sight toward the last.
    const double c0 = course * DegRad;
    EXPECT_GT((p.back().e - p.front().e) * std::sin(c0) + (p.back().n - p.front().n) * std::cos(c0), 0);
}

TEST(ExactSolutionTest, TheFitDoesNotDependOnTheWayTheTargetMoves) {
    // The same four positions run forward and backward: one line, courses opposite. A fit of
    // north on east would also give one line both ways, so turn the picture a quarter round
    // as well: the line turns with it.
    const TargetCase& c = Targets[4];
    std::vector<Sight> backward(c.sights.rbegin(), c.sights.rend());
    for (std::size_t i = 0; i < backward.size(); ++i) {
        backward[i].time = c.sights[i].time;
    }
    std::vector<Sight> turned = c.sights;
    for (Sight& s : turned) {
        s.bearing = std::fmod(s.bearing + 90, 360);
    }
    const auto forwardState = SolvedState(SolveMode::Observations, 405, 12, c.own, {c.sights});
    const auto backwardState = SolvedState(SolveMode::Observations, 405, 12, c.own, {backward});
    const auto turnedState = SolvedState(SolveMode::Observations, 405, 12, c.own, {turned});
    const Solution& f = ResultOf(forwardState);
    const Solution& b = ResultOf(backwardState);
    const Solution& t = ResultOf(turnedState);
    EXPECT_NEAR(b.CpaX, f.CpaX, 1e-9);
    EXPECT_NEAR(b.CpaY, f.CpaY, 1e-9);
    EXPECT_NEAR(std::fmod(b.RelCourse - f.RelCourse + 360, 360), 180, 1e-9);
    // Turned a quarter round clockwise: east becomes south.
    EXPECT_NEAR(t.CpaX, -f.CpaY, 1e-9);
    EXPECT_NEAR(t.CpaY, f.CpaX, 1e-9);
    EXPECT_NEAR(std::fmod(t.RelCourse - f.RelCourse + 360, 360), 90, 1e-9);
    EXPECT_NEAR(t.CpaNm, f.CpaNm, 1e-9);
}

TEST(ExactSolutionTest, AgreesWithThePlotMarksOfALargePicture) {
    // Sights on one line, where a fit of rows on columns and the orthogonal fit find the same
    // line; on a large picture the marks then lie within a few hundredths of a mile of it.
    for (const TargetCase& c : std::vector<TargetCase>(Targets.begin(), Targets.begin() + 4)) {
        const auto exact = SolvedState(SolveMode::Observations, 2085, 12, c.own, {c.sights});
        const auto marks = SolvedState(SolveMode::PlottedMarks, 2085, 12, c.own, {c.sights});
        EXPECT_NEAR(ResultOf(exact).CpaNm, ResultOf(marks).CpaNm, 0.05) << c.name;
        EXPECT_NEAR(ResultOf(exact).TcpaHours * 60, ResultOf(marks).TcpaHours * 60, 0.5) << c.name;
        EXPECT_EQ(ResultOf(exact).Boxes.ETTCourse, ResultOf(marks).Boxes.ETTCourse) << c.name;
        EXPECT_EQ(ResultOf(exact).Boxes.ERSpeed, ResultOf(marks).Boxes.ERSpeed) << c.name;
    }
}

TEST(ExactSolutionTest, FillsThePixelsForDrawingAtThePictureGeometry) {
    // 030 at 5.0 NM, 035 at 4.0 NM on a picture of side 405 at range 6: 27.83 pixels a mile.
    auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 15},
                             {{Sight{At(10, 0), 30, 5.0}, Sight{At(10, 6), 35, 4.0}}});
    const Solution s = ResultOf(state);  // a copy: the run below writes the record again
    ASSERT_TRUE(s.LineMeetsCircle);
    const double k = 167.0 / 6;
    // The CPA pixel within a pixel of the CPA point.
    EXPECT_NEAR(s.CpaPoint.X, 202 + s.CpaX * k, 1.0);
    EXPECT_NEAR(s.CpaPoint.Y, 202 + s.CpaY * k, 1.0);
    // Both ends of the chord on the rim, and on the line, the line drawn along the course.
    for (const ScreenPoint& end : {s.LineFrom, s.LineTo}) {
        EXPECT_NEAR(std::hypot(end.X - 202, end.Y - 202), 167, 1.5);
        const Pos p{(end.X - 202) / k, -(end.Y - 202) / k};
        EXPECT_LT(OffLine(p, s.CpaX, -s.CpaY, s.RelCourse), 1.5 / k);
    }
    double drawn = std::atan2(s.LineTo.X - s.LineFrom.X, -(s.LineTo.Y - s.LineFrom.Y)) / DegRad;
    drawn += drawn < 0 ? 360 : 0;
    EXPECT_NEAR(drawn, s.RelCourse, 0.5);
    // The vectors start at the last plot's mark, as on the marks.
    const double r = 4.0 * 167 / 6;
    EXPECT_EQ(s.LastPlotOffset, (ScreenPoint{static_cast<int>(std::floor(r * std::sin(35 * DegRad))),
                                             static_cast<int>(std::floor(-r * std::cos(35 * DegRad)))}));

    // A line that passes outside the display has no chord, but every figure as ever.
    state.RangeNM = 1;
    state.SolveAgain();
    EXPECT_FALSE(ResultOf(state).LineMeetsCircle);
    EXPECT_EQ(ResultOf(state).Boxes.ECPA, s.Boxes.ECPA);
}

struct FaultCase {
    const char* name;
    std::vector<Sight> sights;
};

class SameFaultsTest : public testing::TestWithParam<FaultCase> {};

TEST_P(SameFaultsTest, EndsAtTheSameStepWithTheSameBoxesAsThePlotMarks) {
    const FaultCase& c = GetParam();
    const auto exact = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 15}, {c.sights});
    const auto marks = SolvedState(SolveMode::PlottedMarks, 405, 6, OwnShip{0, 15}, {c.sights});
    EXPECT_EQ(ResultOf(exact).Fault, ResultOf(marks).Fault);
    EXPECT_EQ(ResultOf(exact).Done, ResultOf(marks).Done);
    EXPECT_EQ(ResultOf(exact).FitFailed, ResultOf(marks).FitFailed);
    // The same boxes written and the same cleared; the figures in them are each run's own,
    // but the speeds and the true course come from the observations in both.
    for (ResultBox box : AllResultBoxes) {
        EXPECT_EQ((ResultOf(exact).Boxes.*box).empty(), (ResultOf(marks).Boxes.*box).empty());
    }
    EXPECT_EQ(ResultOf(exact).Boxes.ERSpeed, ResultOf(marks).Boxes.ERSpeed);
    EXPECT_EQ(ResultOf(exact).Boxes.ETTCourse, ResultOf(marks).Boxes.ETTCourse);
}

INSTANTIATE_TEST_SUITE_P(Faults, SameFaultsTest,
                         testing::Values(
                             // Division by zero in the relative speed.
                             FaultCase{"equal_times", {{At(10, 0), 30, 5.0}, {At(10, 0), 35, 4.0}}},
                             // Zero by zero.
                             FaultCase{"equal_times_and_places",
                                       {{At(10, 0), 30, 5.0}, {At(10, 3), 35, 4.0}, {At(10, 0), 30, 5.0}}},
                             // No relative speed for the TCPA.
                             FaultCase{"back_at_the_first_place",
                                       {{At(10, 0), 30, 5.0}, {At(10, 3), 35, 4.0}, {At(10, 6), 30, 5.0}}},
                             // One position twice: no direction, the CPA the present range, no fault.
                             FaultCase{"one_position_twice", {{At(10, 0), 30, 5.0}, {At(10, 6), 30, 5.0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactSolutionTest, OnePositionTwiceGivesNoDirection) {
    const auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 15},
                                   {{Sight{At(10, 0), 30, 5.0}, Sight{At(10, 6), 30, 5.0}}});
    const Solution& s = ResultOf(state);
    EXPECT_TRUE(s.FitFailed);
    EXPECT_NEAR(s.CpaNm, 5.0, 1e-12);
    EXPECT_EQ(s.Boxes.ERCourse, NoCourseText);
    EXPECT_EQ(s.Boxes.ETCPA, NoDirectionNotice);
    // Two positions a hundred metres apart do give a direction, even where they share a pixel.
    const auto near = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 15},
                                  {{Sight{At(10, 0), 30, 5.0}, Sight{At(10, 6), 30, 5.05}}});
    EXPECT_FALSE(ResultOf(near).FitFailed);
    EXPECT_EQ(ResultOf(near).Boxes.ERCourse, "030.0\u00B0");
}

TEST(ExactSolutionTest, ATargetPastItsCpaShowsANegativeTime) {
    // Westward 1 NM north at 10 kn, last seen 2 NM west of the own ship's meridian: 12 min past.
    const auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 15},
                                   {{SightAt(At(10, 0), -1, 1), SightAt(At(10, 6), -2, 1)}});
    EXPECT_NEAR(ResultOf(state).TcpaHours * 60, -12, 1e-9);
    EXPECT_EQ(ResultOf(state).Boxes.ETCPA, "-012.0 min");
}

TEST(ExactSolutionTest, TheSolveModeStartsAsPlottedMarks) {
    PlotState state;
    state.Solve = SolveMode::Observations;
    SetStartValues(state);
    EXPECT_EQ(state.Solve, SolveMode::PlottedMarks);
}

}  // namespace
}  // namespace orvik
