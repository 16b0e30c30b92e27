// The figures of a target for the plot report: CPA bearing and time, bow crossing, aspect and
// the age of the last observation, against worked textbook answers and against geometry
// worked here by hand; and a text, never a number that is not one, for every target that
// gives no figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "solution/plot_figures.h"
#include "solved_state.h"
#include "test_locales.h"

namespace orvik {
namespace {

using test::At;
using test::MinutesOf;
using test::OwnShip;
using test::Sight;
using test::SightAt;
using test::SolvedState;

// --- The worked example of a target crossing ahead -----------------------------------------

struct WorkedCase {
    const char* name;
    SolveMode mode;
    int side, range;
};

class BowCrossingExampleTest : public testing::TestWithParam<WorkedCase> {};

// A time of day as the bridge clock reads it, to the nearest second, worked apart from the
// program's own formatting.
std::string ToTheSecond(double timeOfDay) {
    const long seconds = std::lround(timeOfDay * 86400.0) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

TEST_P(BowCrossingExampleTest, CrossesFourPointThreeMilesAheadAndPassesAtThreePointFour) {
    // Own ship 000 at 12 kn. 04:10 035 11.1 NM, 04:16 031 9.2 NM, 04:22 025 7.3 NM. The
    // plotted answer: crossing 4.3 NM ahead at 04:33; CPA 3.4 NM bearing 323 at 04:41.
    //
    // Worked from the observations by hand: east and north (6.3667, 9.0926), (4.7384, 7.8859),
    // (3.0851, 6.6160); their mean (4.7300, 7.8649); the line of least perpendicular spread
    // runs along 233.0 (sin -0.7981, cos -0.6025), the first and last observations fall 2.0557
    // and -2.0557 NM along it from the mean: 20.56 kn. The CPA, the foot of the perpendicular
    // from the own ship, lies -(4.7300 * -0.7981 + 7.8649 * -0.6025) = 8.5137 NM along from
    // the mean, 6.4580 NM past the last observation: 18.821 min, 04:40:49.3. The line meets the
    // course line (east 0) at 4.7300 / 0.7981 = 5.9265 NM along, 3.8708 NM past the last
    // observation: 11.269 min, 04:33:16.1, at 7.8649 - 5.9265 * 0.6025 = 4.29 NM ahead.
    // On the plotted marks each position moves by up to half a pixel, a few seconds.
    const WorkedCase& c = GetParam();
    const auto state =
        SolvedState(c.mode, c.side, c.range, OwnShip{0, 12},
                    {{Sight{At(4, 10), 35, 11.1}, Sight{At(4, 16), 31, 9.2}, Sight{At(4, 22), 25, 7.3}}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(4, 25), LocaleFacts{});
    ASSERT_EQ(f.Status, SolutionStatus::Solved) << f.StatusText;

    EXPECT_EQ(f.Bow.Kind, BowCrossingKind::Crosses);
    EXPECT_NEAR(f.Bow.RangeAheadNm, 4.3, 0.2);
    EXPECT_NEAR(MinutesOf(f.Bow.TimeOfDay), MinutesOf(At(4, 33)), 1.0);
    EXPECT_EQ(f.Bow.RangeText, "4.3 M ahead");
    EXPECT_EQ(f.Bow.TimeText, c.mode == SolveMode::Observations ? "04:33:16" : ToTheSecond(f.Bow.TimeOfDay));

    ASSERT_TRUE(f.Cpa.Value);
    EXPECT_NEAR(*f.Cpa.Value, 3.4, 0.15);
    EXPECT_EQ(f.Cpa.Text, "3.4 M");
    ASSERT_TRUE(f.CpaBearing.Value);
    EXPECT_NEAR(*f.CpaBearing.Value, 323, 3);
    ASSERT_TRUE(f.CpaTime.Value);
    EXPECT_NEAR(MinutesOf(*f.CpaTime.Value), MinutesOf(At(4, 41)), 1.0);
    EXPECT_EQ(f.CpaTime.Text, c.mode == SolveMode::Observations ? "04:40:49" : ToTheSecond(*f.CpaTime.Value));
    if (c.mode == SolveMode::Observations) {
        EXPECT_NEAR(MinutesOf(f.Bow.TimeOfDay), MinutesOf(At(4, 33, 16)) + 0.1 / 60, 0.1 / 60);
        EXPECT_NEAR(MinutesOf(*f.CpaTime.Value), MinutesOf(At(4, 40, 49)) + 0.3 / 60, 0.1 / 60);
    }
    // Three minutes after the last observation.
    ASSERT_TRUE(f.SinceLast.Value);
    EXPECT_NEAR(*f.SinceLast.Value, 3.0, 1e-6);
    EXPECT_EQ(f.SinceLast.Text, "3.0 min");
    EXPECT_EQ(f.LastObservation.Text, "04:22:00");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BowCrossingExampleTest,
    testing::Values(WorkedCase{"exact_at_405_range_12", SolveMode::Observations, 405, 12},
                    WorkedCase{"exact_at_2085_range_24", SolveMode::Observations, 2085, 24},
                    WorkedCase{"plotted_marks_at_2085_range_12", SolveMode::PlottedMarks, 2085, 12}),
    [](const auto& info) { return std::string(info.param.name); });

class AspectExampleTest : public testing::TestWithParam<WorkedCase> {};

TEST_P(AspectExampleTest, SeesTheOwnShipRed61) {
    // Own ship 090 at 12 kn. 09:23 127 9.5 NM, 09:29 126 8.0 NM, 09:35 124 6.5 NM: the target
    // heads about 006 and sees the own ship 61 degrees on its port bow.
    const WorkedCase& c = GetParam();
    const auto state =
        SolvedState(c.mode, c.side, c.range, OwnShip{90, 12},
                    {{Sight{At(9, 23), 127, 9.5}, Sight{At(9, 29), 126, 8.0}, Sight{At(9, 35), 124, 6.5}}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(9, 35), LocaleFacts{});
    ASSERT_EQ(f.Status, SolutionStatus::Solved) << f.StatusText;
    EXPECT_EQ(f.TargetAspect.Kind, AspectKind::Red);
    EXPECT_NEAR(360 - f.TargetAspect.RelBearingDeg, 61, 5);
    EXPECT_EQ(f.TargetAspect.Text.rfind("Red ", 0), 0u) << f.TargetAspect.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AspectExampleTest,
    testing::Values(WorkedCase{"exact_at_405_range_12", SolveMode::Observations, 405, 12},
                    WorkedCase{"plotted_marks_at_2085_range_12", SolveMode::PlottedMarks, 2085, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Crossings of the own course line, by hand ----------------------------------------------

struct CrossingCase {
    const char* name;
    OwnShip own;
    // Two observations six minutes apart, 10:00 and 10:06, by position east and north.
    double firstEast, firstNorth, lastEast, lastNorth;
    BowCrossingKind kind;
    double rangeAheadNm;  // Crosses and Crossed
    double minutesAfter;  // Crosses and Crossed: from the last observation
    const char* rangeText;
    const char* timeText;
    double cpaBearingDeg;  // negative: none
};

class BowCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(BowCrossingTest, FindsWhereTheRelativeTrackMeetsTheCourseLine) {
    const CrossingCase& c = GetParam();
    const auto state = SolvedState(
        SolveMode::Observations, 405, 12, c.own,
        {{SightAt(At(10, 0), c.firstEast, c.firstNorth), SightAt(At(10, 6), c.lastEast, c.lastNorth)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    ASSERT_EQ(f.Status, SolutionStatus::Solved) << f.StatusText;
    EXPECT_EQ(f.Bow.Kind, c.kind);
    EXPECT_EQ(f.Bow.RangeText, c.rangeText);
    EXPECT_EQ(f.Bow.TimeText, c.timeText);
    if (c.kind == BowCrossingKind::Crosses || c.kind == BowCrossingKind::Crossed) {
        EXPECT_NEAR(f.Bow.RangeAheadNm, c.rangeAheadNm, 1e-9);
        EXPECT_NEAR(f.Bow.HoursAfterLast * 60, c.minutesAfter, 1e-9);
        EXPECT_NEAR(MinutesOf(f.Bow.TimeOfDay), MinutesOf(At(10, 6)) + c.minutesAfter, 1e-6);
    }
    if (c.cpaBearingDeg >= 0) {
        ASSERT_TRUE(f.CpaBearing.Value);
        EXPECT_NEAR(*f.CpaBearing.Value, c.cpaBearingDeg, 1e-9);
    } else {
        EXPECT_FALSE(f.CpaBearing.Value);
    }
}

// Every track runs at 10 kn: 1 NM between the observations.
INSTANTIATE_TEST_SUITE_P(
    Tracks, BowCrossingTest,
    testing::Values(
        // Westward 3 NM north of the own ship heading north: crosses 3 NM ahead in 12 minutes.
        CrossingCase{"ahead_own_ship_north",
                     {0, 12},
                     3,
                     3,
                     2,
                     3,
                     BowCrossingKind::Crosses,
                     3,
                     12,
                     "3.0 M ahead",
                     "10:18:00",
                     0},
        // Westward 2 NM south: crosses 2 NM astern in 6 minutes; the CPA bears 180.
        CrossingCase{"astern_own_ship_north",
                     {0, 12},
                     2,
                     -2,
                     1,
                     -2,
                     BowCrossingKind::Crosses,
                     -2,
                     6,
                     "2.0 M astern",
                     "10:12:00",
                     180},
        // Already west of the course line: it crossed 3 NM ahead 12 minutes before 10:06.
        CrossingCase{"crossed_ahead",
                     {0, 12},
                     -1,
                     3,
                     -2,
                     3,
                     BowCrossingKind::Crossed,
                     3,
                     -12,
                     "Crossed",
                     "Crossed",
                     0},
        // Westward 3 NM north, but 21 NM east: it would cross 3 NM ahead 126 minutes on,
        // beyond the two hours a figure is given for.
        CrossingCase{"beyond_two_hours",
                     {0, 12},
                     22,
                     3,
                     21,
                     3,
                     BowCrossingKind::NotWithinHorizon,
                     3,
                     126,
                     "Does not cross within 2 h",
                     "Does not cross within 2 h",
                     0},
        // Own ship heading east; northward 3 NM east of it: crosses its course 3 NM ahead.
        CrossingCase{"ahead_own_ship_east",
                     {90, 12},
                     3,
                     -2,
                     3,
                     -1,
                     BowCrossingKind::Crosses,
                     3,
                     6,
                     "3.0 M ahead",
                     "10:12:00",
                     90},
        // Own ship heading 045; a track southward along x = -3 meets its course line (y = x)
        // at (-3, -3): 4.24 NM astern, from (-3, 2) 5 NM on, 30 minutes.
        CrossingCase{"astern_own_ship_north_east",
                     {45, 12},
                     -3,
                     3,
                     -3,
                     2,
                     BowCrossingKind::Crosses,
                     -3 * std::sqrt(2.0),
                     30,
                     "4.2 M astern",
                     "10:36:00",
                     270},
        // Southward 1 NM east of the course line: parallel to it.
        CrossingCase{"parallel_off_the_line",
                     {0, 12},
                     1,
                     5,
                     1,
                     4,
                     BowCrossingKind::DoesNotCross,
                     0,
                     0,
                     "Does not cross",
                     "Does not cross",
                     90},
        // A target coming down the course line itself.
        CrossingCase{"along_the_line",
                     {0, 12},
                     0,
                     5,
                     0,
                     4,
                     BowCrossingKind::AlongCourseLine,
                     0,
                     0,
                     "Along own course line",
                     "Along own course line",
                     -1},
        CrossingCase{"own_ship_stopped",
                     {0, 0},
                     3,
                     3,
                     2,
                     3,
                     BowCrossingKind::OwnShipStopped,
                     0,
                     0,
                     "Own ship stopped",
                     "Own ship stopped",
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotFiguresTest, ClockTimesWrapAcrossMidnight) {
    // Westward 3 NM north at 10 kn, the last observation at 23:56 2 NM east of the course
    // line: crossing and CPA both 12 minutes on, at 00:08.
    const auto state = SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 12},
                                   {{SightAt(At(23, 50), 3, 3), SightAt(At(23, 56), 2, 3)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(0, 1), LocaleFacts{});
    ASSERT_TRUE(f.CpaTime.Value);
    EXPECT_NEAR(MinutesOf(*f.CpaTime.Value), 8, 1e-6);
    EXPECT_EQ(f.CpaTime.Text, "00:08:00");
    EXPECT_EQ(f.Bow.TimeText, "00:08:00");
    EXPECT_NEAR(*f.Tcpa.Value, 12, 1e-9);
    // Five minutes since 23:56.
    EXPECT_NEAR(*f.SinceLast.Value, 5, 1e-6);
    // The clock in the English (United States) way.
    const PlotFigures us =
        FiguresOf(state, state.Current(), state.CurrentRecord(), At(0, 1), test::EnglishUs);
    EXPECT_EQ(us.CpaTime.Text, "12:08:00 AM");
    EXPECT_EQ(us.LastObservation.Text, "11:56:00 PM");
}

// Clock times worked out from the unrounded TCPA and written to the second. Every target runs
// westward at 6 kn (0.6 NM between two observations six minutes apart), 3 NM north of the own
// ship on 000: it crosses dead ahead at its CPA, lastEast / 0.1 minutes after the last
// observation.
const LocaleFacts DefaultLocale{};

struct ClockCase {
    const char* name;
    int hour, minute, second;  // the last observation
    double lastEast;           // NM east of the own ship then
    const LocaleFacts* locale;
    const char* cpaTime;  // also the time of the crossing
    const char* lastObservation;
};

class ClockTimeTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTimeTest, IsWorkedUnroundedAndWrittenToTheSecond) {
    const ClockCase& c = GetParam();
    const double last = At(c.hour, c.minute, c.second);
    const auto state =
        SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 12},
                    {{SightAt(last - At(0, 6), c.lastEast + 0.6, 3), SightAt(last, c.lastEast, 3)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), last, *c.locale);
    ASSERT_EQ(f.Status, SolutionStatus::Solved) << f.StatusText;
    EXPECT_NEAR(*f.Tcpa.Value, c.lastEast / 0.1, 1e-6);
    EXPECT_EQ(f.CpaTime.Text, c.cpaTime);
    EXPECT_EQ(f.Bow.TimeText, c.cpaTime);
    EXPECT_EQ(f.LastObservation.Text, c.lastObservation);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTimeTest,
    testing::Values(
        // 35.5167 min is 35 min 31.002 s.
        ClockCase{"tcpa_35_5167_after_ten", 10, 0, 0, 3.55167, &DefaultLocale, "10:35:31", "10:00:00"},
        // 27.45 min is 27 min 27 s.
        ClockCase{"tcpa_27_45_after_ten", 10, 0, 0, 2.745, &DefaultLocale, "10:27:27", "10:00:00"},
        ClockCase{"tcpa_27_45_after_ten_us", 10, 0, 0, 2.745, &test::EnglishUs, "10:27:27 AM", "10:00:00 AM"},
        // 12.4917 min is 12 min 29.502 s: up to the next second.
        ClockCase{"tcpa_12_4917_rounds_up", 10, 0, 0, 1.24917, &DefaultLocale, "10:12:30", "10:00:00"},
        // 15.75 min after 23:50:00 is 00:05:45.
        ClockCase{"across_midnight", 23, 50, 0, 1.575, &test::German, "00:05:45", "23:50:00"},
        // 3.5 min after 23:59:40 is 00:03:10.
        ClockCase{"across_midnight_from_seconds", 23, 59, 40, 0.35, &DefaultLocale, "00:03:10", "23:59:40"},
        ClockCase{"across_midnight_from_seconds_us", 23, 59, 40, 0.35, &test::EnglishUs, "12:03:10 AM",
                  "11:59:40 PM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotFiguresTest, ACpaMoreThanADayOffHasNoClockTime) {
    // 0.1 kn relative, 3 NM to go: 30 hours.
    const auto state = SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 12},
                                   {{SightAt(At(10, 0), 3.01, 3), SightAt(At(10, 6), 3, 3)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    ASSERT_TRUE(f.Tcpa.Value);
    EXPECT_NEAR(*f.Tcpa.Value, 30 * 60, 1e-3);
    EXPECT_FALSE(f.CpaTime.Value);
    EXPECT_EQ(f.CpaTime.Text, "more than a day ahead");
    // Its crossing of the course line lies as far ahead: no figure beyond two hours.
    EXPECT_EQ(f.Bow.TimeText, "Does not cross within 2 h");
}

TEST(PlotFiguresTest, ACpaBearingJustShortOfNorthReadsNorth) {
    // The CPA point 3 NM out on 359.7: whole degrees round it to 000, never to 360.
    const double b = 359.7 * test::DegRad;
    const double e = 3 * std::sin(b), n = 3 * std::cos(b);
    // The track runs across the bearing line, perpendicular to it, westward-ish.
    const double ue = -std::cos(b), un = std::sin(b);
    const auto state =
        SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 12},
                    {{SightAt(At(10, 0), e - 2 * ue, n - 2 * un), SightAt(At(10, 6), e - ue, n - un)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    ASSERT_TRUE(f.CpaBearing.Value);
    EXPECT_NEAR(*f.CpaBearing.Value, 359.7, 1e-9);
    EXPECT_EQ(f.CpaBearing.Text, "000\u00B0");
}

// An age is told only for a last observation from 0 to 12 hours before the clock: one timed
// after it (an exercise set at another hour than the computer's clock) or longer ago gives
// an empty cell, never a negative age.
TEST(PlotFiguresTest, TheAgeIsGivenOnlyWithinTwelveHoursBeforeTheClock) {
    const auto state = SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 12},
                                   {{SightAt(At(10, 0), 3, 3), SightAt(At(10, 6), 2, 3)}});
    struct Case {
        double now;
        std::optional<double> minutes;
        const char* text;
    };
    for (const Case& c : {Case{At(10, 4), std::nullopt, ""}, Case{At(7, 50), std::nullopt, ""},
                          Case{At(22, 7), std::nullopt, ""}, Case{At(10, 6), 0.0, "0.0 min"},
                          Case{At(22, 5), 719.0, "719.0 min"}, Case{At(22, 6), std::nullopt, ""},
                          Case{At(0, 36), std::nullopt, ""}}) {
        SCOPED_TRACE(c.now);
        const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), c.now, LocaleFacts{});
        if (c.minutes) {
            ASSERT_TRUE(f.SinceLast.Value);
            EXPECT_NEAR(*f.SinceLast.Value, *c.minutes, 1e-6);
        } else {
            EXPECT_FALSE(f.SinceLast.Value);
        }
        EXPECT_EQ(f.SinceLast.Text, c.text);
    }
}

// --- Aspect, by hand -------------------------------------------------------------------------

struct AspectCase {
    const char* name;
    OwnShip own;
    double headingDeg, speedKn;  // the target's true motion
    double lastBearing, lastDistance;
    AspectKind kind;
    const char* text;
};

class AspectTest : public testing::TestWithParam<AspectCase> {};

TEST_P(AspectTest, ReadsTheOwnShipOffTheTargetsHeading) {
    // The target ends at the last position; six minutes before, it stood back along its true
    // track, less the own ship's run (relative positions).
    const AspectCase& c = GetParam();
    const double lastE = c.lastDistance * std::sin(c.lastBearing * test::DegRad);
    const double lastN = c.lastDistance * std::cos(c.lastBearing * test::DegRad);
    const double relE = c.speedKn * std::sin(c.headingDeg * test::DegRad) -
                        c.own.speed * std::sin(c.own.course * test::DegRad);
    const double relN = c.speedKn * std::cos(c.headingDeg * test::DegRad) -
                        c.own.speed * std::cos(c.own.course * test::DegRad);
    const auto state = SolvedState(
        SolveMode::Observations, 405, 12, c.own,
        {{SightAt(At(10, 0), lastE - relE * 0.1, lastN - relN * 0.1), SightAt(At(10, 6), lastE, lastN)}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    EXPECT_EQ(f.TargetAspect.Kind, c.kind);
    EXPECT_EQ(f.TargetAspect.Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, AspectTest,
    testing::Values(
        // Own ship stopped; the target 5 NM due north of it, so the own ship bears 180 from it.
        AspectCase{"heading_east_green_90", {0, 0}, 90, 10, 0, 5, AspectKind::Green, "Green 90\u00B0"},
        AspectCase{"heading_west_red_90", {0, 0}, 270, 10, 0, 5, AspectKind::Red, "Red 90\u00B0"},
        AspectCase{
            "heading_north_east_green_135", {0, 0}, 45, 10, 0, 5, AspectKind::Green, "Green 135\u00B0"},
        AspectCase{"heading_200_red_20", {0, 0}, 200, 10, 0, 5, AspectKind::Red, "Red 20\u00B0"},
        AspectCase{"heading_straight_at_own_ship", {0, 0}, 180, 10, 0, 5, AspectKind::HeadOn, "Head-on"},
        AspectCase{"half_a_degree_off_is_head_on", {0, 0}, 179.5, 10, 0, 5, AspectKind::HeadOn, "Head-on"},
        AspectCase{"a_degree_and_a_half_off_is_red", {0, 0}, 181.6, 10, 0, 5, AspectKind::Red, "Red 2\u00B0"},
        AspectCase{"heading_away", {0, 0}, 0, 10, 0, 5, AspectKind::Stern, "Stern"},
        AspectCase{"heading_nearly_away", {0, 0}, 0.8, 10, 0, 5, AspectKind::Stern, "Stern"},
        // Own ship 090 at 12 kn, the target heading 000 at 10 kn, 4 NM on 045: the own ship
        // bears 225 from it, 135 on its port side.
        AspectCase{"own_ship_moving_red_135", {90, 12}, 0, 10, 45, 4, AspectKind::Red, "Red 135\u00B0"},
        // A target making no way has no heading to take the aspect from.
        AspectCase{
            "target_stopped", {90, 12}, 0, 0, 45, 4, AspectKind::NoAspect, "Target stopped: no heading"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Targets that give no figure ------------------------------------------------------------

struct BadCase {
    const char* name;
    std::vector<Sight> sights;
    OwnShip own;
    SolutionStatus status;
    const char* statusText;
};

bool Unreadable(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return text.empty() || lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

class BadInputTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadInputTest, EveryFigureSaysWhyInsteadOfANumber) {
    const BadCase& c = GetParam();
    for (SolveMode mode : {SolveMode::PlottedMarks, SolveMode::Observations}) {
        const auto state = SolvedState(mode, 405, 6, c.own, {c.sights});
        const PlotFigures f =
            FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 10), LocaleFacts{});
        EXPECT_EQ(f.Status, c.status);
        EXPECT_EQ(f.StatusText, c.statusText);
        EXPECT_EQ(f.Danger, DangerState::NoSolution);
        for (const std::string* text :
             {&f.StatusText, &f.Cpa.Text, &f.CpaBearing.Text, &f.Tcpa.Text, &f.CpaTime.Text, &f.Bow.RangeText,
              &f.Bow.TimeText, &f.TargetAspect.Text, &f.RelCourse.Text, &f.RelSpeed.Text, &f.TrueCourse.Text,
              &f.TrueSpeed.Text, &f.LastObservation.Text, &f.SinceLast.Text, &f.DangerText}) {
            EXPECT_FALSE(Unreadable(*text)) << "'" << *text << "'";
        }
        // None of the figures of the approach is given.
        EXPECT_FALSE(f.Cpa.Value);
        EXPECT_FALSE(f.CpaBearing.Value);
        EXPECT_FALSE(f.Tcpa.Value);
        EXPECT_FALSE(f.CpaTime.Value);
        EXPECT_EQ(f.Bow.Kind, BowCrossingKind::NoSolution);
        EXPECT_EQ(f.Cpa.Text, c.statusText);
        EXPECT_EQ(f.DangerText, "no solution");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    testing::Values(
        BadCase{"no_observation", {}, {0, 12}, SolutionStatus::TooFewObservations, "Needs two observations"},
        BadCase{"one_observation",
                {{At(10, 0), 30, 5}},
                {0, 12},
                SolutionStatus::TooFewObservations,
                "Needs two observations"},
        // Both at one time: the relative speed divides by zero.
        BadCase{"two_at_one_time",
                {{At(10, 0), 30, 5}, {At(10, 0), 35, 4}},
                {0, 12},
                SolutionStatus::Faulted,
                "No solution: Floating point division by zero"},
        // Back at the first place: no relative speed for the TCPA.
        BadCase{"back_at_the_first_place",
                {{At(10, 0), 30, 5}, {At(10, 3), 35, 4}, {At(10, 6), 30, 5}},
                {0, 12},
                SolutionStatus::Faulted,
                "No solution: Floating point division by zero"},
        // Twice the same position: no direction of relative motion.
        BadCase{"one_position_twice",
                {{At(10, 0), 30, 5}, {At(10, 6), 30, 5}},
                {0, 12},
                SolutionStatus::NoRelativeMotion,
                "No relative motion"},
        BadCase{"last_timed_before_first",
                {{At(10, 6), 30, 5}, {At(10, 0), 35, 4}},
                {0, 12},
                SolutionStatus::OutOfTimeOrder,
                "No solution: last observation timed before the first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotFiguresTest, WithoutRelativeMotionTheTrueMotionStillStands) {
    // Twice one position: the target goes with the own ship, 000 at 12 kn, and sees it right
    // astern of itself since it stands ahead.
    const auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12},
                                   {{Sight{At(10, 0), 0, 5}, Sight{At(10, 6), 0, 5}}});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    ASSERT_EQ(f.Status, SolutionStatus::NoRelativeMotion);
    ASSERT_TRUE(f.TrueSpeed.Value);
    EXPECT_NEAR(*f.TrueSpeed.Value, 12, 1e-9);
    EXPECT_EQ(f.TrueSpeed.Text, "12.0 KN");
    EXPECT_EQ(f.TargetAspect.Kind, AspectKind::Stern);
    EXPECT_FALSE(f.RelCourse.Value);
    EXPECT_EQ(f.Bow.RangeText, "No relative motion");
}

TEST(PlotFiguresTest, ObservationsAddedSinceTheLastRunAreNotReadAsSolved) {
    auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12}, {{Sight{At(10, 0), 30, 5}}});
    AddPlot(state, TPlot{At(10, 6), 35, 4});
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    EXPECT_EQ(f.Status, SolutionStatus::NotSolved);
    EXPECT_EQ(f.Cpa.Text, "Not solved yet");
    EXPECT_FALSE(f.Cpa.Value);
}

TEST(PlotFiguresTest, AFaultLeftInTheRecordStopsEveryFigure) {
    // A record that ran through but carries a fault, as a redraw leaves it after a fault.
    auto state = SolvedState(SolveMode::Observations, 405, 6, OwnShip{0, 12},
                             {{SightAt(At(10, 0), 3, 3), SightAt(At(10, 6), 2, 3)}});
    state.Records[0].Fault = SolveFault{SolveStep::Tcpa, FloatFault::Overflow};
    const PlotFigures f = FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{});
    EXPECT_EQ(f.Status, SolutionStatus::Faulted);
    EXPECT_EQ(f.StatusText, "No solution: Floating point overflow");
    EXPECT_FALSE(f.TrueCourse.Value);
    EXPECT_EQ(f.TargetAspect.Kind, AspectKind::NoAspect);
    // And a figure that is no number at all is never read.
    state.Records[0].Fault.reset();
    state.Records[0].CpaNm = std::nan("");
    EXPECT_EQ(FiguresOf(state, state.Current(), state.CurrentRecord(), At(10, 6), LocaleFacts{}).Status,
              SolutionStatus::Faulted);
}

}  // namespace
}  // namespace orvik
