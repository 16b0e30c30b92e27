// The solution run: the fitted relative-motion line, CPA, relative and true motion, vectors
// and TCPA, against figures computed by hand and against geometry computed here another way.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/overlay.h"
#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/nav_maths.h"
#include "solution/relative_motion.h"
#include "solution/vectors.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;
using test::Call;
using test::LineTo;
using test::MoveTo;
using test::PenColor;
using test::RecordingCanvas;

struct Obs {
    double time, azimuth, distance;
};

struct SolvedRun {
    PlotState state;
    Solution result;  // the current target's record, from one run to the next
    RecordingCanvas canvas;
    std::optional<FloatFault> fault;
};

// A solution run on a picture of the given side with the given observations.
SolvedRun Solve(int side, int range, std::initializer_list<Obs> plots, double ownCourse = 0,
                double ownSpeed = 15, const ResultTexts& before = {}) {
    SolvedRun run;
    run.state = test::StateAt(side);
    run.state.RangeNM = range;
    run.state.OwnCOG = ownCourse;
    run.state.OwnSOG = ownSpeed;
    run.result.Boxes = before;
    for (const Obs& o : plots) {
        AddPlot(run.state, TPlot{o.time, o.azimuth, o.distance});
    }
    try {
        SolveRelativeMotion(run.state, run.canvas, LocaleFacts{}, run.result);
    } catch (const FloatError& e) {
        run.fault = e.Fault();
    }
    return run;
}

// Old texts in every box, to see which ones a run overwrites or clears.
const ResultTexts Stale{"old course",     "old speed", "old true course",
                        "old true speed", "old cpa",   "old tcpa"};

constexpr double Deg = std::numbers::pi / 180;

// The foot of the perpendicular from c to the line through a and b, computed by projection.
std::pair<double, double> Foot(double ax, double ay, double bx, double by, double cx, double cy) {
    const double vx = bx - ax, vy = by - ay;
    const double t = ((cx - ax) * vx + (cy - ay) * vy) / (vx * vx + vy * vy);
    return {ax + t * vx, ay + t * vy};
}

// The pixel of an observation, right of and below the centre: r sin b to the right and r cos b
// up, each floored, with r the distance at RadiusPx / RangeNM pixels a mile.
std::pair<double, double> ExactOffset(const PlotState& state, const Obs& o) {
    const double r = o.distance * state.RadiusPx / state.RangeNM;
    return {std::floor(r * std::sin(o.azimuth * Deg)), std::floor(-r * std::cos(o.azimuth * Deg))};
}

// The compass direction, 0 up to 360, of a step right and down on the screen.
double ScreenCourseDeg(double right, double down) {
    const double course = std::atan2(right, -down) / Deg;
    return course < 0 ? course + 360 : course;
}

TEST(SolutionTest, CpaOf1_5NmOnRelativeCourse191_7In20_7Minutes) {
    // Centre (202, 202), RadiusPx 167, range 6; 030 at 5.0 NM at 10:00, 035 at 4.0 NM at 10:06.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}});
    ASSERT_FALSE(run.fault);
    EXPECT_TRUE(run.canvas.ContainsRun(
        {PenColor{Green}, MoveTo{211, 368}, LineTo{276, 52}, MoveTo{202, 202}, LineTo{244, 210}}));
    EXPECT_NEAR(run.result.CpaX, 1.5148, 1e-4);
    EXPECT_NEAR(run.result.CpaY, 0.3134, 1e-4);
    EXPECT_NEAR(run.result.RelCourse, 191.69, 0.01);
    EXPECT_NEAR(run.result.RelSpeed, 10.734, 1e-3);
    EXPECT_FALSE(run.result.FitFailed);
    EXPECT_EQ(run.result.Boxes.ECPA, "01.5 M");
    EXPECT_EQ(run.result.Boxes.ERCourse, "191.7\u00B0");
    EXPECT_EQ(run.result.Boxes.ETCPA, "020.7 min");
}

TEST(SolutionTest, TrueMotionOf13KnotsOn006_2WithThreeVectorsFromTheLastPlot) {
    // RadiusPx 300 (centre 335), range 6, own ship 000 at 15 kn; 000 at 5.0 NM at 10:00, 010 at
    // 4.0 NM at 10:30.
    const SolvedRun run = Solve(670, 6, {{At(10, 0), 0, 5.0}, {At(10, 30), 10, 4.0}});
    ASSERT_FALSE(run.fault);
    EXPECT_EQ(run.result.Boxes.ERSpeed, "02.5 KN");
    EXPECT_EQ(run.result.Boxes.ETTSpeed, "13.0 KN");
    EXPECT_EQ(run.result.Boxes.ETTCourse, "006.2\u00B0");
    EXPECT_NEAR(run.result.RelSpeed, 2.536, 1e-3);
    // All three vectors start at the last plot, 34 pixels right of and 197 above the centre;
    // true (black), relative (green), own ship (navy, 1.5 NM = 75 pixels due north).
    const int black = run.canvas.Find(PenColor{Black});
    const int green = run.canvas.Find(PenColor{Green}, black);
    const int navy = run.canvas.Find(PenColor{Navy}, green);
    ASSERT_GE(black, 0);
    ASSERT_GT(green, black);
    ASSERT_GT(navy, green);
    for (int at : {black, green, navy}) {
        EXPECT_EQ(run.canvas.Calls[at + 1], Call(MoveTo{369, 138}));
    }
    EXPECT_EQ(run.canvas.Calls[navy + 2], Call(LineTo{369, 63}));
    // The true vector: about 1.295 NM (64.8 pixels) on 006.2.
    const double r = 300.0 * 1.2953 / 6;
    EXPECT_EQ(run.canvas.Calls[black + 2],
              Call(LineTo{369 + static_cast<int>(std::floor(r * std::sin(6.157 * Deg))),
                          138 + static_cast<int>(std::floor(-r * std::cos(6.157 * Deg)))}));
}

struct RelativeVectorCase {
    const char* name;
    int side, range, vectorMin;
    double ownCourse, ownSpeed;
    Obs first, last;
};

class RelativeVectorTest : public testing::TestWithParam<RelativeVectorCase> {};

TEST_P(RelativeVectorTest, RunsFromTheLastPlotAlongTheRelativeCourse) {
    const RelativeVectorCase& c = GetParam();
    SolvedRun run;
    run.state = test::StateAt(c.side);
    run.state.RangeNM = c.range;
    run.state.VectorMin = c.vectorMin;
    run.state.OwnCOG = c.ownCourse;
    run.state.OwnSOG = c.ownSpeed;
    AddPlot(run.state, TPlot{c.first.time, c.first.azimuth, c.first.distance});
    AddPlot(run.state, TPlot{c.last.time, c.last.azimuth, c.last.distance});
    SolveRelativeMotion(run.state, run.canvas, LocaleFacts{}, run.result);

    // Through two plots the fitted line runs from the first pixel to the last: that is the
    // relative course. The relative speed comes from the observations themselves.
    const auto [fx, fy] = ExactOffset(run.state, c.first);
    const auto [lx, ly] = ExactOffset(run.state, c.last);
    const double stepPx = std::hypot(lx - fx, ly - fy);
    const double eastNm =
        c.last.distance * std::sin(c.last.azimuth * Deg) - c.first.distance * std::sin(c.first.azimuth * Deg);
    const double northNm =
        c.last.distance * std::cos(c.last.azimuth * Deg) - c.first.distance * std::cos(c.first.azimuth * Deg);
    const double speedKn = std::hypot(eastNm, northNm) / ((c.last.time - c.first.time) * 24);
    const double lengthPx = speedKn * c.vectorMin / 60 * run.state.RadiusPx / c.range;
    const int startX = run.state.CenterX + static_cast<int>(lx);
    const int startY = run.state.CenterY + static_cast<int>(ly);
    const int tipX = startX + static_cast<int>(std::floor(lengthPx * (lx - fx) / stepPx));
    const int tipY = startY + static_cast<int>(std::floor(lengthPx * (ly - fy) / stepPx));
    EXPECT_NEAR(run.result.RelCourse, ScreenCourseDeg(lx - fx, ly - fy), 1e-9);

    // The relative vector is the green one after the black true vector.
    const int black = run.canvas.Find(PenColor{Black});
    ASSERT_GE(black, 0);
    const int green = run.canvas.Find(PenColor{Green}, black);
    ASSERT_GT(green, black);
    ASSERT_GT(run.canvas.Calls.size(), static_cast<std::size_t>(green + 14));
    EXPECT_EQ(run.canvas.Calls[green + 1], Call(MoveTo{startX, startY}));
    EXPECT_EQ(run.canvas.Calls[green + 2], Call(LineTo{tipX, tipY}));
    // All six lines of the arrowhead end at the tip as well.
    for (int line = 4; line <= 14; line += 2) {
        EXPECT_EQ(run.canvas.Calls[green + line], Call(LineTo{tipX, tipY})) << line;
    }
}

// In every row the true course and speed differ clearly from the relative ones.
INSTANTIATE_TEST_SUITE_P(Cases, RelativeVectorTest,
                         testing::Values(
                             // Relative 2.5 kn on 147.3 (12.7 pixels in 6 minutes); true 13.0 kn on 006.2.
                             RelativeVectorCase{.name = "closing_from_ahead_own_ship_north",
                                                .side = 670,
                                                .range = 6,
                                                .vectorMin = 6,
                                                .ownCourse = 0,
                                                .ownSpeed = 15,
                                                .first = {At(10, 0), 0, 5.0},
                                                .last = {At(10, 30), 10, 4.0}},
                             // Relative 21.9 kn on 258.2; true 22.8 kn on 289.6.
                             RelativeVectorCase{.name = "crossing_westward_own_ship_north",
                                                .side = 405,
                                                .range = 6,
                                                .vectorMin = 6,
                                                .ownCourse = 0,
                                                .ownSpeed = 12,
                                                .first = {At(10, 0), 45, 3.0},
                                                .last = {At(10, 12), 300, 2.5}},
                             // Relative 11.9 kn on 211.6 (370 pixels in 12 minutes); true 21.8 kn on 206.3.
                             RelativeVectorCase{.name = "overtaking_own_ship_south_south_west",
                                                .side = 1005,
                                                .range = 3,
                                                .vectorMin = 12,
                                                .ownCourse = 200,
                                                .ownSpeed = 10,
                                                .first = {At(9, 40), 60, 2.5},
                                                .last = {At(9, 52), 130, 1.2}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FarPlotCase {
    const char* name;
    int side;
    Obs first, last;
    const char* cpa;
    const char* course;
};

class FarPlotTest : public testing::TestWithParam<FarPlotCase> {};

TEST_P(FarPlotTest, FitsPlotsTensOfThousandsOfPixelsOut) {
    // A tall picture at range 1: plots near 48 NM lie some 50,000 pixels out, beyond the
    // coordinate whose square still fits in 32 bits.
    const FarPlotCase& c = GetParam();
    const SolvedRun run = Solve(c.side, 1, {c.first, c.last});
    ASSERT_FALSE(run.fault);
    const double radius = run.state.RadiusPx;
    const auto [ax, ay] = ExactOffset(run.state, c.first);
    const auto [bx, by] = ExactOffset(run.state, c.last);
    const double firstX = run.state.CenterX + ax;
    ASSERT_GT(firstX * firstX, 2147483647.0);

    // The CPA: the foot of the perpendicular from the centre to the line through both pixels.
    const auto [fx, fy] = Foot(ax, ay, bx, by, 0, 0);
    EXPECT_NEAR(run.result.CpaX, fx / radius, 1e-9);
    EXPECT_NEAR(run.result.CpaY, fy / radius, 1e-9);
    EXPECT_NEAR(run.result.RelCourse, ScreenCourseDeg(bx - ax, by - ay), 1e-9);
    EXPECT_EQ(run.result.Boxes.ECPA, c.cpa);
    EXPECT_EQ(run.result.Boxes.ERCourse, c.course);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarPlotTest,
    testing::Values(
        // Side 2160 (RadiusPx 1045): the line passes 45.98 NM off, the target moving on 186.68.
        FarPlotCase{"east_of_own_ship_moving_south",
                    2160,
                    {At(10, 0), 80, 48},
                    {At(10, 12), 95, 46},
                    "46.0 M",
                    "186.7\u00B0"},
        // 46.00 NM off, on 170.55.
        FarPlotCase{"west_of_own_ship_moving_south",
                    2160,
                    {At(10, 0), 275, 47.5},
                    {At(10, 12), 260, 46},
                    "46.0 M",
                    "170.6\u00B0"},
        // Side 2805 (a window 2880 high, RadiusPx 1367): 135 at 48 NM is (47799, 47799), where
        // the product of x and y overflows 32 bits as well. 44.91 NM off, on 245.68.
        FarPlotCase{"south_east_on_a_taller_picture",
                    2805,
                    {At(10, 0), 135, 48},
                    {At(10, 12), 152, 45},
                    "44.9 M",
                    "245.7\u00B0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GeometryCase {
    const char* name;
    std::vector<Obs> plots;
    const char* cpa;
    const char* course;
    // The relative-motion line as drawn, or no line.
    std::optional<std::pair<MoveTo, LineTo>> line;
};

class GeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeometryTest, FitsTheLineThroughTheScreenPoints) {
    const GeometryCase& c = GetParam();
    SolvedRun run;
    run.state = test::StateAt(405);
    for (const Obs& o : c.plots) {
        AddPlot(run.state, TPlot{o.time, o.azimuth, o.distance});
    }
    SolveRelativeMotion(run.state, run.canvas, LocaleFacts{}, run.result);
    EXPECT_EQ(run.result.Boxes.ECPA, c.cpa);
    EXPECT_EQ(run.result.Boxes.ERCourse, c.course);
    if (c.line) {
        EXPECT_TRUE(run.canvas.ContainsRun({PenColor{Green}, c.line->first, c.line->second}));
    }
    // The CPA point is the foot of the perpendicular from the centre to the line through the
    // first and last screen points (all cases here have the plots on one line).
    const ScreenPoint a = PlotToScreen(run.state, 0, 0, c.plots.front().azimuth, c.plots.front().distance);
    const ScreenPoint b = PlotToScreen(run.state, 0, 0, c.plots.back().azimuth, c.plots.back().distance);
    const auto [fx, fy] = Foot(a.X, a.Y, b.X, b.Y, 202, 202);
    EXPECT_NEAR(run.result.CpaX, (fx - 202) * 6 / 167, 1e-9);
    EXPECT_NEAR(run.result.CpaY, (fy - 202) * 6 / 167, 1e-9);
}

// Screen points at range 6 and RadiusPx 167: 090 at 3 NM is (285, 202), 270 at 3 NM (118, 202),
// 045 at 3 NM (261, 142), 315 at 3 NM (142, 142), 135 at 3 NM (261, 261), 000 at 5 NM
// (202, 62), 000 at 4 NM (202, 90).
INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryTest,
    testing::Values(
        GeometryCase{"row_through_centre_westward",
                     {{At(10, 0), 90, 3}, {At(10, 6), 270, 3}},
                     "00.0 M",
                     "270.0\u00B0",
                     std::make_pair(MoveTo{35, 202}, LineTo{369, 202})},
        GeometryCase{"row_through_centre_eastward",
                     {{At(10, 0), 270, 3}, {At(10, 6), 90, 3}},
                     "00.0 M",
                     "090.0\u00B0",
                     std::make_pair(MoveTo{35, 202}, LineTo{369, 202})},
        // 60 pixels above the centre: 60 * 6 / 167 = 2.156 NM.
        GeometryCase{"row_north_of_centre",
                     {{At(10, 0), 45, 3}, {At(10, 6), 315, 3}},
                     "02.2 M",
                     "270.0\u00B0",
                     std::nullopt},
        // A steady bearing of 000, closing: the collision course, solved as the line x = 202.
        GeometryCase{"column_closing_on_steady_bearing",
                     {{At(10, 0), 0, 5}, {At(10, 6), 0, 4}},
                     "00.0 M",
                     "180.0\u00B0",
                     std::make_pair(MoveTo{202, 35}, LineTo{202, 369})},
        GeometryCase{"column_opening_on_steady_bearing",
                     {{At(10, 0), 0, 4}, {At(10, 6), 0, 5}},
                     "00.0 M",
                     "000.0\u00B0",
                     std::make_pair(MoveTo{202, 35}, LineTo{202, 369})},
        // x = 261, 59 pixels right of the centre: 2.120 NM; half chord sqrt(167^2 - 59^2) = 156.2.
        GeometryCase{"column_east_of_centre",
                     {{At(10, 0), 45, 3}, {At(10, 6), 135, 3}},
                     "02.1 M",
                     "180.0\u00B0",
                     std::make_pair(MoveTo{261, 45}, LineTo{261, 358})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolutionTest, FirstAndLastInOneColumnKeepTheEastwardCourse) {
    // (261, 142), (285, 202), (261, 261): m = 24 / 1152, no 180 added since the first and last
    // plot share their x.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 45, 3}, {At(10, 3), 90, 3}, {At(10, 6), 135, 3}});
    EXPECT_NEAR(run.result.RelCourse, 90 + std::atan(24.0 / 1152) / Deg, 1e-9);
    EXPECT_EQ(run.result.Boxes.ERCourse, "091.2\u00B0");
}

struct TrueCourseCase {
    const char* name;
    double east, north, course;
};

class TrueCourseTest : public testing::TestWithParam<TrueCourseCase> {};

TEST_P(TrueCourseTest, FollowsTheCompassAllRound) {
    EXPECT_NEAR(TrueCourseDeg(GetParam().east, GetParam().north), GetParam().course, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, TrueCourseTest,
    testing::Values(TrueCourseCase{"north_east", 1, 1, 45}, TrueCourseCase{"south_east", 1, -1, 135},
                    TrueCourseCase{"south_west", -1, -1, 225}, TrueCourseCase{"north_west", -1, 1, 315},
                    TrueCourseCase{"east", 1, 0, 90}, TrueCourseCase{"west", -1, 0, 270},
                    TrueCourseCase{"north", 0, 1, 0}, TrueCourseCase{"south", 0, -1, 180},
                    TrueCourseCase{"no_motion", 0, 0, 0}, TrueCourseCase{"negative_zero_north", 0, -0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolutionTest, SignOfCountsNegativeZeroAsPositive) {
    EXPECT_EQ(SignOf(0.0), 1.0);
    EXPECT_EQ(SignOf(-0.0), 1.0);
    EXPECT_EQ(SignOf(2.5), 1.0);
    EXPECT_EQ(SignOf(-1e-300), -1.0);
}

TEST(SolutionTest, TrueCourseJustUnder360IsShownAs360) {
    // Own ship stopped; the target runs 1 NM on 359.97: the course rounds up to 360.0, unwrapped.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 0, 5}, {At(11, 0), 359.995, 6}}, 0, 0);
    EXPECT_EQ(run.result.Boxes.ETTCourse, "360.0\u00B0");
}

TEST(SolutionTest, WithOwnShipStoppedTrueMotionIsRelativeMotion) {
    // From 000 at 5 NM to 090 at 5 NM in one hour: 7.07 NM on 135.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 0, 5}, {At(11, 0), 90, 5}}, 200, 0);
    EXPECT_EQ(run.result.Boxes.ERSpeed, "07.1 KN");
    EXPECT_EQ(run.result.Boxes.ETTSpeed, "07.1 KN");
    EXPECT_EQ(run.result.Boxes.ETTCourse, "135.0\u00B0");
    // The own-ship vector at the last plot has no length: only its arrowhead, on 200.
    const int navy = run.canvas.Find(PenColor{Navy});
    ASSERT_GE(navy, 0);
    EXPECT_EQ(run.canvas.Calls[navy + 2], Call(LineTo{std::get<MoveTo>(run.canvas.Calls[navy + 1]).X,
                                                      std::get<MoveTo>(run.canvas.Calls[navy + 1]).Y}));
}

TEST(SolutionTest, OnlyTheFirstAndLastPlotSetTheSpeedsAndTrueCourse) {
    const SolvedRun two = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}});
    const SolvedRun three = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 2), 40, 4.8}, {At(10, 6), 35, 4.0}});
    EXPECT_EQ(three.result.Boxes.ERSpeed, two.result.Boxes.ERSpeed);
    EXPECT_EQ(three.result.Boxes.ETTSpeed, two.result.Boxes.ETTSpeed);
    EXPECT_EQ(three.result.Boxes.ETTCourse, two.result.Boxes.ETTCourse);
    EXPECT_EQ(three.result.RelSpeed, two.result.RelSpeed);
    EXPECT_NE(three.result.RelCourse, two.result.RelCourse);
}

TEST(SolutionTest, ATargetThatHasPassedItsCpaShowsANegativeTime) {
    // The target of the 1.5 NM CPA run backwards: from 035 at 4 NM out to 030 at 5 NM.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 35, 4.0}, {At(10, 6), 30, 5.0}});
    ASSERT_FALSE(run.fault);
    // Independently: the way from the last plot (69, -121 pixels) back to the foot of the
    // perpendicular, at the speed of the true displacement between the two observations.
    const auto [fx, fy] = Foot(265, 110, 271, 81, 202, 202);
    const double wayNm = std::hypot(271 - fx, 81 - fy) * 6 / 167;
    const double dx = 5 * std::sin(30 * Deg) - 4 * std::sin(35 * Deg);
    const double dy = 5 * std::cos(30 * Deg) - 4 * std::cos(35 * Deg);
    const double minutes = wayNm / (std::hypot(dx, dy) / 0.1) * 60;
    EXPECT_NEAR(minutes, 26.60, 0.01);
    EXPECT_EQ(run.result.Boxes.ETCPA, "-026.6 min");
}

TEST(SolutionTest, ObservationsAcrossMidnightRunForward) {
    const SolvedRun forward = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}});
    const SolvedRun midnight = Solve(405, 6, {{At(23, 58), 30, 5.0}, {At(0, 4), 35, 4.0}});
    EXPECT_NEAR(midnight.result.RelSpeed, forward.result.RelSpeed, 1e-6);
    EXPECT_EQ(midnight.result.Boxes.ETCPA, "020.7 min");
    EXPECT_NEAR(ElapsedHours(At(23, 58), At(0, 4)), 0.1, 1e-9);
    // Entered out of order by a few minutes: the speeds stay negative.
    const SolvedRun reversed = Solve(405, 6, {{At(10, 6), 30, 5.0}, {At(10, 0), 35, 4.0}});
    EXPECT_EQ(reversed.result.Boxes.ERSpeed, "-10.7 KN");
    EXPECT_NEAR(ElapsedHours(At(10, 6), At(10, 0)), -0.1, 1e-9);
    // One tie rule for every wrap: exactly 12 hours apart counts as later, either way round.
    EXPECT_NEAR(ElapsedHours(At(12, 0), At(0, 0)), 12.0, 1e-9);
}

TEST(SolutionTest, ObservationsBackAcrossMidnightMatchThoseOutOfOrderByDay) {
    // The last observation typed six minutes before the first, with midnight between them:
    // the same figures as the same pair six minutes out of order at mid-morning.
    const SolvedRun byDay = Solve(405, 6, {{At(10, 6), 30, 5.0}, {At(10, 0), 35, 4.0}});
    const SolvedRun midnight = Solve(405, 6, {{At(0, 2), 30, 5.0}, {At(23, 56), 35, 4.0}});
    ASSERT_FALSE(midnight.fault);
    EXPECT_EQ(midnight.result.Boxes, byDay.result.Boxes);
    EXPECT_EQ(midnight.result.Boxes.ERSpeed, "-10.7 KN");
    EXPECT_NEAR(ElapsedHours(At(0, 2), At(23, 56)), -0.1, 1e-9);
    EXPECT_NEAR(ElapsedHours(At(0, 0), At(12, 0)), 12.0, 1e-9);               // exactly 12 hours on stays on
    EXPECT_NEAR(ElapsedHours(At(0, 0), At(12, 1)), -(11 + 59.0 / 60), 1e-9);  // a minute more goes back
}

TEST(SolutionTest, ALineMissingTheDisplayStillGivesEveryFigure) {
    // At range 1 both plots lie far beyond the rim and the line passes 1.6 NM off: no chord to
    // draw, yet the CPA line, the boxes, the vectors and the TCPA come as usual.
    const SolvedRun run = Solve(405, 1, {{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}}, 0, 15, Stale);
    ASSERT_FALSE(run.fault);
    const int green = run.canvas.Find(PenColor{Green});
    ASSERT_GE(green, 0);
    EXPECT_EQ(run.canvas.Calls[green + 1], Call(MoveTo{202, 202}));  // straight to the CPA line
    EXPECT_NEAR(std::hypot(run.result.CpaX, run.result.CpaY), 1.62, 0.01);
    EXPECT_EQ(run.result.Boxes.ECPA, "01.6 M");
    for (const std::string* box :
         {&run.result.Boxes.ERCourse, &run.result.Boxes.ERSpeed, &run.result.Boxes.ETTCourse,
          &run.result.Boxes.ETTSpeed, &run.result.Boxes.ETCPA}) {
        EXPECT_EQ(box->rfind("old", 0), std::string::npos) << *box;
    }
}

TEST(SolutionTest, PlotsOnOnePixelGiveNoDirection) {
    // Twice the same position six minutes apart: the target keeps its place.
    const SolvedRun run = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 6), 30, 5.0}}, 0, 15, Stale);
    ASSERT_FALSE(run.fault);
    EXPECT_TRUE(run.result.FitFailed);
    // Neither line: the green pen is set, and the next call sets the black of the true vector.
    const int green = run.canvas.Find(PenColor{Green});
    ASSERT_GE(green, 0);
    EXPECT_EQ(run.canvas.Calls[green + 1], Call(PenColor{Black}));
    // No relative vector: after the true vector comes the own-ship vector.
    EXPECT_EQ(run.canvas.Find(PenColor{Green}, green + 1), -1);
    // The CPA is the present range: (271, 81) is 139.3 pixels out, 5.00 NM.
    EXPECT_EQ(run.result.Boxes.ECPA, "05.0 M");
    EXPECT_EQ(run.result.Boxes.ERCourse, NoCourseText);
    EXPECT_EQ(run.result.Boxes.ERSpeed, "00.0 KN");
    EXPECT_EQ(run.result.Boxes.ETTSpeed, "15.0 KN");
    EXPECT_EQ(run.result.Boxes.ETTCourse, "000.0\u00B0");
    EXPECT_EQ(run.result.Boxes.ETCPA, NoDirectionNotice);

    // The next run with plots that do give a direction judges afresh.
    SolvedRun next = Solve(405, 6, {{At(10, 0), 30, 5.0}, {At(10, 6), 35, 4.0}});
    next.result.FitFailed = true;
    SolveRelativeMotion(next.state, next.canvas, LocaleFacts{}, next.result);
    EXPECT_FALSE(next.result.FitFailed);
    EXPECT_EQ(next.result.Boxes.ETCPA, "020.7 min");
}

struct FaultCase {
    const char* name;
    std::vector<Obs> plots;
    FloatFault fault;
    ResultTexts boxesAfter;  // "new" marks a box written by the run
};

class FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, EndsTheRunAndClearsTheBoxesItDidNotReach) {
    const FaultCase& c = GetParam();
    SolvedRun run;
    run.state = test::StateAt(405);
    run.result.Boxes = Stale;
    run.result.RelSpeed = 99;
    for (const Obs& o : c.plots) {
        AddPlot(run.state, TPlot{o.time, o.azimuth, o.distance});
    }
    try {
        SolveRelativeMotion(run.state, run.canvas, LocaleFacts{}, run.result);
        FAIL() << "no fault";
    } catch (const FloatError& e) {
        EXPECT_EQ(e.Fault(), c.fault);
    }
    auto check = [](const std::string& box, const std::string& expected, const char* what) {
        if (expected == "new") {
            EXPECT_FALSE(box.empty()) << what;
            EXPECT_EQ(box.rfind("old", 0), std::string::npos) << what;
        } else {
            EXPECT_EQ(box, expected) << what;
        }
    };
    check(run.result.Boxes.ECPA, c.boxesAfter.ECPA, "ECPA");
    check(run.result.Boxes.ERCourse, c.boxesAfter.ERCourse, "ERCourse");
    check(run.result.Boxes.ERSpeed, c.boxesAfter.ERSpeed, "ERSpeed");
    check(run.result.Boxes.ETTSpeed, c.boxesAfter.ETTSpeed, "ETTSpeed");
    check(run.result.Boxes.ETTCourse, c.boxesAfter.ETTCourse, "ETTCourse");
    check(run.result.Boxes.ETCPA, c.boxesAfter.ETCPA, "ETCPA");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    testing::Values(
        // The first and last plot at one time: the relative speed divides by zero.
        FaultCase{"equal_times",
                  {{At(10, 0), 30, 5.0}, {At(10, 0), 35, 4.0}},
                  FloatFault::DivisionByZero,
                  {"new", "", "", "", "new", ""}},
        // At one time and one place as well: zero by zero.
        FaultCase{"equal_times_and_places",
                  {{At(10, 0), 30, 5.0}, {At(10, 3), 35, 4.0}, {At(10, 0), 30, 5.0}},
                  FloatFault::InvalidOperation,
                  {"new", "", "", "", "new", ""}},
        // Back at the first place later, with a plot between: no relative speed for the TCPA.
        FaultCase{"back_at_the_first_place",
                  {{At(10, 0), 30, 5.0}, {At(10, 3), 35, 4.0}, {At(10, 6), 30, 5.0}},
                  FloatFault::DivisionByZero,
                  {"new", "new", "new", "new", "new", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

TEST(SolutionTest, FewerThanTwoPlotsClearTheBoxesAndKeepTheFigures) {
    PlotState state = test::StateAt(405);
    Solutions records(1);
    records[0].Boxes = Stale;
    records[0].FitFailed = true;
    records[0].RelCourse = 12;
    records[0].RelSpeed = 3;
    records[0].CpaX = 1;
    records[0].CpaY = 2;
    for (int plots : {0, 1}) {
        state.Current().PlotCount = plots;
        state.Current().Plots[0] = TPlot{test::At(10, 0), 30, 5};
        test::RecordingCanvas canvas;
        Redraw(state, records, canvas, LocaleFacts{}, 405, true);
        EXPECT_EQ(records[0].Boxes, ResultTexts{});
        EXPECT_TRUE(records[0].FitFailed);
        EXPECT_EQ(records[0].RelCourse, 12);
        EXPECT_EQ(records[0].RelSpeed, 3);
        EXPECT_EQ(records[0].CpaX, 1);
        EXPECT_EQ(records[0].CpaY, 2);
    }
}

}  // namespace
}  // namespace orvik
