// The plain-text plot report: the own ship and limits at the top, one block per target, and
// a layout that survives a log or an e-mail: one column of labels, blanks only, short lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/own_track.h"
#include "solution/plot_report.h"
#include "solved_state.h"
#include "test_locales.h"

namespace orvik {
namespace {

using test::At;
using test::OwnShip;
using test::Sight;
using test::SightAt;
using test::SolvedState;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t Characters(const std::string& line) {
    std::size_t n = 0;
    for (unsigned char c : line) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Target A crosses ahead (own ship 000 at 12 kn), B closes within 0.5 NM in 15 minutes, C
// has one observation.
PlotState ThreeTargets(SolveMode mode) {
    return SolvedState(mode, 405, 12, OwnShip{0, 12},
                       {{Sight{At(4, 10), 35, 11.1}, Sight{At(4, 16), 31, 9.2}, Sight{At(4, 22), 25, 7.3}},
                        {SightAt(At(4, 16), 4.2, 0.5), SightAt(At(4, 22), 3.0, 0.5)},
                        {Sight{At(4, 20), 200, 3}}});
}

void ExpectLayout(const std::string& report) {
    EXPECT_EQ(report.find('\t'), std::string::npos);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), '\n');
    for (const std::string& line : Lines(report)) {
        EXPECT_LT(Characters(line), 80u) << line;
        if (line.empty()) {
            continue;
        }
        // The figures all start in one column, after a blank.
        ASSERT_GT(line.size(), 15u) << line;
        EXPECT_EQ(line[14], ' ') << line;
        EXPECT_NE(line[15], ' ') << line;
        EXPECT_NE(line.back(), ' ') << line;
    }
}

TEST(PlotReportTest, GivesTheOwnShipTheLimitsAndABlockPerTarget) {
    const std::string report = PlotReport(ThreeTargets(SolveMode::Observations), At(4, 25), LocaleFacts{});
    ExpectLayout(report);
    const std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Plot report    04:25:00");
    EXPECT_EQ(lines[1], "Own ship       000.0\u00B0  12.0 KN");
    EXPECT_EQ(lines[2], "Limits         CPA 2.0 M, TCPA 30 min");
    EXPECT_EQ(lines[3], "Solved from    observations (exact)");

    // Target A, worked by hand from the first and last observation: 3.28 NM west and 2.48 NM
    // south in 12 minutes is 20.6 kn on 233.0; with the own ship's 12 kn north, 16.4 kn on
    // 268.7 true. From the target the own ship bears 205, 64 degrees to port of 268.7. The
    // clock times, worked unrounded from the line fitted through all three (see the figures'
    // test): the CPA 18.821 min after 04:22:00, 04:40:49.3; the crossing 11.269 min after it,
    // 04:33:16.1.
    const std::vector<std::string> a{"Target A       clear",
                                     "  CPA          3.4 M, bearing 323\u00B0",
                                     "  TCPA         18.8 min, at 04:40:49",
                                     "  BCR/BCT      4.3 M ahead, at 04:33:16",
                                     "  Aspect       Red 64\u00B0",
                                     "  Relative     233.0\u00B0  20.6 KN",
                                     "  True         268.7\u00B0  16.4 KN",
                                     "  Last obs.    04:22:00, 3.0 min ago"};
    const auto at = std::find(lines.begin(), lines.end(), a[0]);
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, static_cast<long>(a.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(a.size())), a);

    // Target B: 0.5 NM north, 3.0 NM at 12 kn to go.
    // A bears 025 on 268.7: crossing from the starboard side, clear of the limit.
    EXPECT_TRUE(Contains(lines, "  Situation    Crossing, give way (Rule 15), no risk (advice)"));
    EXPECT_TRUE(Contains(lines, "Target B       DANGER"));
    EXPECT_TRUE(Contains(lines, "  CPA          0.5 M, bearing 000\u00B0"));
    EXPECT_TRUE(Contains(lines, "  TCPA         15.0 min, at 04:37:00"));
    EXPECT_TRUE(Contains(lines, "  Alarm        DANGER Target B: CPA 0.5 M in 15.0 min"));

    // Target C: one observation gives no figure but says so.
    EXPECT_TRUE(Contains(lines, "Target C       no solution"));
    EXPECT_TRUE(Contains(lines, "  CPA          Needs two observations"));
    EXPECT_TRUE(Contains(lines, "  BCR/BCT      Needs two observations"));
    EXPECT_TRUE(Contains(lines, "  Last obs.    04:20:00, 5.0 min ago"));

    // The blocks in the order of the letters, a blank line before each.
    const std::size_t posA = report.find("\n\nTarget A "), posB = report.find("\n\nTarget B "),
                      posC = report.find("\n\nTarget C ");
    ASSERT_NE(posA, std::string::npos);
    EXPECT_LT(posA, posB);
    EXPECT_LT(posB, posC);
    EXPECT_EQ(report.find("nan"), std::string::npos);
}

// A target that held 090 at 12 kn for three observations, three minutes apart, then turned
// to 120 (the own ship lying stopped, so the plots are its positions): the report calls it
// altering from the fourth. A straight one is not, and both give how well their plots keep to
// one track. The own ship's changes of course and the gyro error stand under her line.
TEST(PlotReportTest, TellsAnAlteringTargetTheFitAndTheOwnShipsChanges) {
    std::vector<Sight> turning, straight;
    double east = -3, north = 5;
    for (int k = 0; k < 6; ++k) {
        turning.push_back(SightAt(At(10, 3 * k), east, north));
        straight.push_back(SightAt(At(10, 3 * k), -3 + 0.6 * k, -4));
        const double course = k < 2 ? 90 : 120;  // the turn after the third
        east += 0.6 * std::sin(course * test::DegRad);
        north += 0.6 * std::cos(course * test::DegRad);
    }
    PlotState state = SolvedState(SolveMode::Observations, 405, 12, OwnShip{0, 0}, {turning, straight});
    const std::vector<std::string> lines = Lines(PlotReport(state, At(10, 16), LocaleFacts{}));
    EXPECT_TRUE(Contains(lines, "  Manoeuvre    altering, off its track from obs. 4 at 10:09:00"));
    EXPECT_TRUE(Contains(lines, "  Manoeuvre    no alteration seen"));
    // Exact plots on a straight track lie on it; the bent one's do not.
    EXPECT_TRUE(Contains(lines, "  Fit RMS      0.00 M"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("  Fit RMS", 0) == 0; }),
              2);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Gyro error"), lines.end());

    PlotState changed = ThreeTargets(SolveMode::Observations);
    ASSERT_TRUE(StartOwnLeg(changed, At(4, 16), 45, 10));
    changed.GyroErrorDeg = -2;
    const std::string report = PlotReport(changed, At(4, 25), LocaleFacts{});
    ExpectLayout(report);
    const std::vector<std::string> top = Lines(report);
    ASSERT_GE(top.size(), 4u);
    EXPECT_EQ(top[1], "Own ship       045.0\u00B0  10.0 KN");
    EXPECT_EQ(top[2], "  Changed      at 04:16:00 to 045.0\u00B0  10.0 KN");
    EXPECT_EQ(top[3], "Gyro error     2.0 W");
}

TEST(PlotReportTest, WritesTheLocalesNumbersAndTimes) {
    PlotState state = ThreeTargets(SolveMode::Observations);
    state.TcpaLimitMin = 12.5;
    const std::string report = PlotReport(state, At(16, 25), test::German);
    ExpectLayout(report);
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines[0], "Plot report    16:25:00");
    EXPECT_EQ(lines[2], "Limits         CPA 2,0 M, TCPA 12,5 min");
    EXPECT_EQ(lines[3], "Solved from    observations (exact)");
    EXPECT_EQ(lines[1], "Own ship       000,0\u00B0  12,0 KN");
    EXPECT_TRUE(Contains(lines, "  CPA          3,4 M, bearing 323\u00B0"));
    // Times of day carry no date: 04:22 lies more than twelve hours before 16:25, so it may be
    // of another day, and its time stands alone.
    EXPECT_TRUE(Contains(lines, "  Last obs.    04:22:00"));
    // Target B, 15 minutes to a CPA within the CPA limit, is beyond the TCPA limit of 12.5
    // minutes: closing, not clear.
    EXPECT_TRUE(Contains(lines, "Target B       Closing: CPA 0,5 M in 15,0 min, beyond the TCPA limit"));
    EXPECT_TRUE(Contains(Lines(PlotReport(ThreeTargets(SolveMode::PlottedMarks), At(4, 25), test::German)),
                         "Solved from    plotted marks"));
    const std::string early = PlotReport(state, At(4, 30), test::German);
    EXPECT_TRUE(Contains(Lines(early), "  Last obs.    04:22:00, 8,0 min ago"));
}

// The age of the last observation, given only when it lies within the twelve hours before the
// report's time (0 <= age < 12 h); otherwise the time alone.
struct AgeCase {
    const char* name;
    double observation;
    double report;
    const LocaleFacts* locale;
    const char* line;
};

const LocaleFacts DefaultLocale{};

class LastObservationAgeTest : public testing::TestWithParam<AgeCase> {};

TEST_P(LastObservationAgeTest, IsToldOnlyWithinTwelveHoursBefore) {
    const AgeCase& c = GetParam();
    PlotState state;
    SetStartValues(state);
    AddPlot(state, TPlot{c.observation, 45, 5});
    const std::vector<std::string> lines = Lines(PlotReport(state, c.report, *c.locale));
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("  Last obs.", 0) == 0; });
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*at, c.line);
}

INSTANTIATE_TEST_SUITE_P(Ages, LastObservationAgeTest,
                         testing::Values(AgeCase{"three_minutes", At(4, 22), At(4, 25), &DefaultLocale,
                                                 "  Last obs.    04:22:00, 3.0 min ago"},
                                         AgeCase{"at_the_report", At(4, 22), At(4, 22), &DefaultLocale,
                                                 "  Last obs.    04:22:00, 0.0 min ago"},
                                         // 10:27:27 to 10:29:57 is 2 min 30 s.
                                         AgeCase{"to_the_second", At(10, 27, 27), At(10, 29, 57),
                                                 &DefaultLocale, "  Last obs.    10:27:27, 2.5 min ago"},
                                         // 23:56 to 00:01 across midnight is 5 minutes.
                                         AgeCase{"across_midnight", At(23, 56), At(0, 1), &DefaultLocale,
                                                 "  Last obs.    23:56:00, 5.0 min ago"},
                                         // 04:22 to 16:21 is 11 h 59 min, 719 minutes.
                                         AgeCase{"just_under_twelve_hours", At(4, 22), At(16, 21),
                                                 &test::German, "  Last obs.    04:22:00, 719,0 min ago"},
                                         AgeCase{"twelve_hours", At(4, 22), At(16, 22), &DefaultLocale,
                                                 "  Last obs.    04:22:00"},
                                         AgeCase{"after_the_report", At(4, 22), At(4, 20), &DefaultLocale,
                                                 "  Last obs.    04:22:00"},
                                         // An exercise run across midnight, the report taken in the evening.
                                         AgeCase{"after_midnight_report_in_the_evening", At(0, 6), At(18, 1),
                                                 &test::EnglishUs, "  Last obs.    12:06:00 AM"},
                                         AgeCase{"evening_report_after_midnight", At(18, 1), At(0, 6),
                                                 &DefaultLocale, "  Last obs.    18:01:00, 365.0 min ago"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PlotReportTest, BreaksALineTooLongForTheColumnAtABlank) {
    // A locale that writes its times at great length.
    LocaleFacts wordy;
    wordy.LongTimeFormat =
        "HH:mm:ss 'o''clock by the ship''s clock, kept to the zone of the port of departure'";
    const std::string report = PlotReport(ThreeTargets(SolveMode::Observations), At(4, 25), wordy);
    ExpectLayout(report);
    const std::vector<std::string> lines = Lines(report);
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("  Last obs.    04:22:00", 0) == 0;
    });
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    // Going on under the figures' column.
    EXPECT_EQ((at + 1)->rfind(std::string(15, ' '), 0), 0u) << *(at + 1);
    EXPECT_NE((at + 1)->find("3.0 min ago"), std::string::npos) << *(at + 1);
}

TEST(PlotReportTest, AnEmptyTargetStillGetsItsBlock) {
    PlotState state;
    SetStartValues(state);
    const std::string report = PlotReport(state, At(12, 0), LocaleFacts{});
    ExpectLayout(report);
    const std::vector<std::string> lines = Lines(report);
    EXPECT_TRUE(Contains(lines, "Target A       no solution"));
    EXPECT_TRUE(Contains(lines, "  Last obs.    No observations"));
    EXPECT_TRUE(Contains(lines, "  Aspect       Needs two observations"));
}

// Target B closes to 0.5 M in 15 minutes: under a TCPA limit of 12.5 minutes it is closing, and
// its first line says so in full; no alarm line follows.
TEST(PlotReportTest, AClosingTargetSaysSoOnItsFirstLine) {
    PlotState state = ThreeTargets(SolveMode::Observations);
    state.TcpaLimitMin = 12.5;
    const std::vector<std::string> lines = Lines(PlotReport(state, At(4, 25), LocaleFacts{}));
    EXPECT_TRUE(Contains(lines, "Target B       Closing: CPA 0.5 M in 15.0 min, beyond the TCPA limit"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("  Alarm"); }),
              0);
    ExpectLayout(PlotReport(state, At(4, 25), LocaleFacts{}));
    EXPECT_TRUE(Contains(Lines(PlotReport(state, At(4, 25), test::German)),
                         "Target B       Closing: CPA 0,5 M in 15,0 min, beyond the TCPA limit"));
}

}  // namespace
}  // namespace orvik
