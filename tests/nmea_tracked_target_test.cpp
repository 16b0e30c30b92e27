// The tracked-target sentences: every field of one case with known figures, the present
// position carried along the relative track, the status by the age of the last plot, the UTC
// time, the numbering by letter, the targets that give no sentence and the length limit.
// Expected figures come from plain geometry on 3-4-5 triangles and the like; the checksum of
// the known case was worked out by an outside NMEA library.
#include "nmea/tracked_target_sentence.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nmea/sentence.h"

namespace orvik {
namespace {

// A clock time of day as a fraction of a day.
constexpr double Clock(int hours, int minutes, double seconds = 0.0) {
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}
constexpr double MinuteDay = 1.0 / 1440.0;

// The compass bearing of a point east and north of the own ship, degrees.
double BearingOf(double east, double north) {
    const double deg = std::atan2(east, north) * 180.0 / std::numbers::pi;
    return deg < 0.0 ? deg + 360.0 : deg;
}

// The figures a solution run would leave, set by hand.
struct Figures {
    double relCourse = 0.0;
    double relSpeed = 0.0;
    double trueCourse = 0.0;
    double trueSpeed = 0.0;
    double cpaNm = 0.0;
    double tcpaHours = 0.0;
};

// A target and its solution record.
struct Contact {
    Target target;
    Solution record;
};

// A target solved on two plots; the last one at lastTime, east and north of the own ship.
Contact SolvedTarget(char letter, double lastTime, double east, double north, const Figures& f) {
    Contact c;
    Target& t = c.target;
    t.Letter = letter;
    t.Plots[0] = TPlot{lastTime - 6 * MinuteDay, 90.0, 1.0};  // not read for the sentence
    t.Plots[1] = TPlot{lastTime, BearingOf(east, north), std::hypot(east, north)};
    t.PlotCount = 2;
    Solution& s = c.record;
    s.Ran = true;
    s.Done = SolveStep::Tcpa;
    s.RelCourse = f.relCourse;
    s.RelSpeed = f.relSpeed;
    s.TrueCourse = f.trueCourse;
    s.TrueSpeed = f.trueSpeed;
    s.CpaNm = f.cpaNm;
    s.TcpaHours = f.tcpaHours;
    return c;
}

// Target C: last plotted at 12:00 three miles east and four north, so 5 miles away; moving
// due west relatively at 12 knots, so its CPA is the point four miles north, 3 miles and 15
// minutes on. At 12:10 it has run 2 miles west: one mile east and four north of the own ship,
// sqrt(17) = 4.1231 miles at atan(1/4) = 14.036 degrees, with 5 minutes left to the CPA.
const Figures KnownFigures{270.0, 12.0, 123.4, 15.26, 4.0, 0.25};
Contact KnownTarget() {
    return SolvedTarget('C', Clock(12, 0), 3.0, 4.0, KnownFigures);
}
constexpr double KnownNow = Clock(12, 10);
constexpr int CentralEuropeanSummer = 120;  // minutes east of UTC

// The data fields of a sentence: after the address, before the '*'.
std::vector<std::string> FieldsOf(const std::string& sentence) {
    std::vector<std::string> fields;
    const std::size_t star = sentence.find('*');
    std::size_t start = sentence.find(',') + 1;
    while (true) {
        const std::size_t comma = sentence.find(',', start);
        if (comma == std::string::npos || comma > star) {
            fields.push_back(sentence.substr(start, star - start));
            return fields;
        }
        fields.push_back(sentence.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string SentenceAt(const Contact& contact, double now, int utcOffsetMinutes) {
    const std::optional<TrackedTarget> tracked =
        TrackTarget(contact.target, contact.record, now, utcOffsetMinutes);
    if (!tracked) {
        return "no target";
    }
    return TrackedTargetSentence(*tracked).value_or("no sentence");
}

// ---------------------------------------------------------------------------------------
// The known case, field by field

TEST(TrackedTargetSentenceTest, KnownCaseIsTheWholeSentence) {
    EXPECT_EQ(SentenceAt(KnownTarget(), KnownNow, CentralEuropeanSummer),
              "$RATTM,03,4.12,14.0,T,15.3,123.4,T,4.00,5.0,N,ORVIK C,T,,101000.00,M*22\r\n");
}

TEST(TrackedTargetSentenceTest, KnownCaseFigures) {
    const Contact known = KnownTarget();
    const std::optional<TrackedTarget> t =
        TrackTarget(known.target, known.record, KnownNow, CentralEuropeanSummer);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Number, 3);
    EXPECT_NEAR(t->DistanceNm, std::sqrt(17.0), 1e-9);
    EXPECT_NEAR(t->BearingDeg, std::atan(0.25) * 180.0 / std::numbers::pi, 1e-9);
    EXPECT_EQ(t->SpeedKn, 15.26);
    EXPECT_EQ(t->CourseDeg, 123.4);
    EXPECT_EQ(t->CpaNm, 4.0);
    EXPECT_NEAR(t->TcpaMinutes, 5.0, 1e-9);
    EXPECT_EQ(t->Status, 'T');
    EXPECT_NEAR(t->UtcDay, Clock(10, 10), 1e-12);
}

struct FieldCase {
    std::string name;
    std::size_t field;  // counted from 1, as the sentence's readers count them
    std::string text;
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class KnownTargetField : public testing::TestWithParam<FieldCase> {};

TEST_P(KnownTargetField, Is) {
    const FieldCase& c = GetParam();
    const std::vector<std::string> fields =
        FieldsOf(SentenceAt(KnownTarget(), KnownNow, CentralEuropeanSummer));
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[c.field - 1], c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Nmea, KnownTargetField,
    testing::Values(FieldCase{"f01_number_of_letter_c", 1, "03"}, FieldCase{"f02_distance_now", 2, "4.12"},
                    FieldCase{"f03_bearing_now", 3, "14.0"}, FieldCase{"f04_bearing_true", 4, "T"},
                    FieldCase{"f05_true_speed", 5, "15.3"}, FieldCase{"f06_true_course", 6, "123.4"},
                    FieldCase{"f07_course_true", 7, "T"}, FieldCase{"f08_cpa", 8, "4.00"},
                    FieldCase{"f09_tcpa_from_now", 9, "5.0"}, FieldCase{"f10_nautical_units", 10, "N"},
                    FieldCase{"f11_name", 11, "ORVIK C"}, FieldCase{"f12_tracked", 12, "T"},
                    FieldCase{"f13_no_reference_target", 13, ""}, FieldCase{"f14_utc_time", 14, "101000.00"},
                    FieldCase{"f15_manual", 15, "M"}),
    [](const testing::TestParamInfo<FieldCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// The present position, carried along the relative track

struct CarryCase {
    std::string name;
    double lastTime;
    double east, north;  // the last plot
    Figures figures;
    double now;
    std::string distance, bearing, tcpa;
    friend void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }
};

class PresentPosition : public testing::TestWithParam<CarryCase> {};

TEST_P(PresentPosition, IsTheLastPlotMovedOnAlongTheRelativeCourse) {
    const CarryCase& c = GetParam();
    const std::vector<std::string> fields =
        FieldsOf(SentenceAt(SolvedTarget('A', c.lastTime, c.east, c.north, c.figures), c.now, 0));
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[1], c.distance);
    EXPECT_EQ(fields[2], c.bearing);
    EXPECT_EQ(fields[8], c.tcpa);
}

INSTANTIATE_TEST_SUITE_P(
    Nmea, PresentPosition,
    testing::Values(
        // At the time of the last plot: the plot itself, and the TCPA of the solution.
        CarryCase{"at_the_last_plot",
                  Clock(12, 0),
                  3.0,
                  4.0,
                  {270, 12, 0, 0, 4, 0.25},
                  Clock(12, 0),
                  "5.00",
                  "36.9",
                  "15.0"},
        // 6 miles north closing due south at 12 knots: 10 minutes later 4 miles north.
        CarryCase{"closing_from_ahead",
                  Clock(8, 0),
                  0.0,
                  6.0,
                  {180, 12, 0, 0, 0, 0.5},
                  Clock(8, 10),
                  "4.00",
                  "0.0",
                  "20.0"},
        // The same across midnight: plotted at 23:55, read at 00:05.
        CarryCase{"across_midnight",
                  Clock(23, 55),
                  0.0,
                  6.0,
                  {180, 12, 0, 0, 0, 0.5},
                  Clock(0, 5),
                  "4.00",
                  "0.0",
                  "20.0"},
        // 2 miles north, south at 12 knots: 15 minutes on it is 1 mile south, CPA passed 5 minutes ago.
        CarryCase{"past_the_cpa",
                  Clock(8, 0),
                  0.0,
                  2.0,
                  {180, 12, 0, 0, 0, 10.0 / 60},
                  Clock(8, 15),
                  "1.00",
                  "180.0",
                  "-5.0"},
        // 4 miles west moving north-east at 6 * sqrt(2) knots: 30 minutes on, 1 mile west and 3
        // north, sqrt(10) = 3.162 miles at 360 - atan(1/3) = 341.6 degrees.
        CarryCase{"diagonal",
                  Clock(14, 30),
                  -4.0,
                  0.0,
                  {45, 6 * std::numbers::sqrt2, 0, 0, 2 * std::numbers::sqrt2, 2.0 / 3},
                  Clock(15, 0),
                  "3.16",
                  "341.6",
                  "10.0"},
        // A bearing just short of north is written as 0, never as 360.
        CarryCase{"bearing_rounds_to_north",
                  Clock(8, 0),
                  -0.0004,
                  5.0,
                  {0, 0.1, 0, 0, 0, 1},
                  Clock(8, 0),
                  "5.00",
                  "0.0",
                  "60.0"},
        // A last plot timed a little after the clock: carried back.
        CarryCase{"plot_ahead_of_the_clock",
                  Clock(8, 10),
                  0.0,
                  4.0,
                  {180, 12, 0, 0, 0, 1.0 / 3},
                  Clock(8, 0),
                  "6.00",
                  "0.0",
                  "30.0"}),
    [](const testing::TestParamInfo<CarryCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Status by the age of the last plot

struct StatusCase {
    std::string name;
    double ageMinutes;
    std::string status;
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class TargetStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(TargetStatus, ByTheAgeOfTheLastPlot) {
    const StatusCase& c = GetParam();
    const double last = Clock(12, 0);
    const std::vector<std::string> fields =
        FieldsOf(SentenceAt(KnownTarget(), last + c.ageMinutes * MinuteDay, CentralEuropeanSummer));
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[11], c.status);
}

INSTANTIATE_TEST_SUITE_P(Nmea, TargetStatus,
                         testing::Values(StatusCase{"just_plotted", 0.0, "T"},
                                         StatusCase{"nine_minutes", 9.0, "T"},
                                         StatusCase{"twelve_minutes_still_tracked", 12.0, "T"},
                                         StatusCase{"just_under_fifteen", 14.9, "T"},
                                         StatusCase{"just_over_fifteen_lost", 15.1, "L"},
                                         StatusCase{"an_hour_lost", 60.0, "L"},
                                         StatusCase{"eleven_hours_lost", 660.0, "L"},
                                         StatusCase{"plot_a_little_ahead_of_the_clock", -5.0, "T"},
                                         StatusCase{"plot_far_ahead_of_the_clock_lost", -20.0, "L"},
                                         // 23:58 read at 12:15 is taken as 11 h 43 min ahead.
                                         StatusCase{"plot_of_last_night_lost", -(11 * 60 + 43), "L"}),
                         [](const testing::TestParamInfo<StatusCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// UTC from the clock time and the zone's offset

struct UtcCase {
    std::string name;
    double now;
    int utcOffsetMinutes;
    std::string utc;
    friend void PrintTo(const UtcCase& c, std::ostream* os) { *os << c.name; }
};

class UtcTime : public testing::TestWithParam<UtcCase> {};

TEST_P(UtcTime, IsTheClockLessTheOffset) {
    const UtcCase& c = GetParam();
    // The target is plotted at the time asked, so it stays tracked whatever the time.
    const Contact target = SolvedTarget('A', c.now, 3.0, 4.0, KnownFigures);
    const std::vector<std::string> fields = FieldsOf(SentenceAt(target, c.now, c.utcOffsetMinutes));
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(fields[13], c.utc);
}

INSTANTIATE_TEST_SUITE_P(Nmea, UtcTime,
                         testing::Values(UtcCase{"utc_itself", Clock(12, 0), 0, "120000.00"},
                                         UtcCase{"east_previous_day", Clock(0, 30), 120, "223000.00"},
                                         UtcCase{"west_next_day", Clock(22, 0), -300, "030000.00"},
                                         UtcCase{"half_hour_zone", Clock(5, 0), 330, "233000.00"},
                                         UtcCase{"hundredths", Clock(12, 0, 0.25), 0, "120000.25"},
                                         UtcCase{"seconds", Clock(13, 47, 59.5), 60, "124759.50"},
                                         UtcCase{"rounds_up_to_midnight", Clock(23, 59, 59.996), 0,
                                                 "000000.00"}),
                         [](const testing::TestParamInfo<UtcCase>& i) { return i.param.name; });

TEST(TrackedTargetUtc, LiesWithinTheDayForEveryMinuteAndZone) {
    for (int minute = 0; minute < 1440; ++minute) {
        for (const int offset : {-720, -300, -210, 0, 60, 120, 330, 345, 720, 840}) {
            const double now = minute / 1440.0;
            const Contact c = SolvedTarget('A', now, 3.0, 4.0, KnownFigures);
            const std::optional<TrackedTarget> t = TrackTarget(c.target, c.record, now, offset);
            ASSERT_TRUE(t.has_value());
            ASSERT_GE(t->UtcDay, 0.0) << minute << " " << offset;
            ASSERT_LT(t->UtcDay, 1.0) << minute << " " << offset;
            const int utcMinute = ((minute - offset) % 1440 + 1440) % 1440;
            ASSERT_NEAR(t->UtcDay * 1440.0, utcMinute, 1e-6) << minute << " " << offset;
        }
    }
}

TEST(TrackedTargetUtc, AClockATinyBitBeforeUtcMidnightStaysInTheDay) {
    // 02:00 less the smallest step in the zone two hours east: UTC a hair before midnight,
    // where adding the whole day back rounds up to 1.
    const double now = std::nextafter(120 / 1440.0, 0.0);
    const Contact c = SolvedTarget('A', now, 3.0, 4.0, KnownFigures);
    const std::optional<TrackedTarget> t = TrackTarget(c.target, c.record, now, 120);
    ASSERT_TRUE(t.has_value());
    EXPECT_GE(t->UtcDay, 0.0);
    EXPECT_LT(t->UtcDay, 1.0);
    EXPECT_EQ(FieldsOf(TrackedTargetSentence(*t).value_or(""))[13], "000000.00");
}

// ---------------------------------------------------------------------------------------
// Numbers by letter, and the targets that give no sentence

struct NumberCase {
    std::string name;
    char letter;
    int number;
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class TargetNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(TargetNumbers, FollowTheLetter) {
    EXPECT_EQ(TargetNumber(GetParam().letter), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Nmea, TargetNumbers,
                         testing::Values(NumberCase{"a_is_1", 'A', 1}, NumberCase{"e_is_5", 'E', 5},
                                         NumberCase{"j_is_10", 'J', 10}, NumberCase{"k_has_none", 'K', 0},
                                         NumberCase{"at_sign_has_none", '@', 0},
                                         NumberCase{"small_a_has_none", 'a', 0}),
                         [](const testing::TestParamInfo<NumberCase>& i) { return i.param.name; });

TEST(TrackedTargetSentencesTest, OnePerSolvedTargetInTheirOrderNumberedByLetter) {
    PlotState state;
    state.Targets.clear();
    Solutions records;
    const auto add = [&](const Contact& c) {
        state.Targets.push_back(c.target);
        records.push_back(c.record);
    };
    add(SolvedTarget('A', Clock(12, 0), 3.0, 4.0, KnownFigures));
    Contact unsolved;
    unsolved.target.Letter = 'B';
    add(unsolved);
    // C deleted earlier: D keeps its number 4 in the third place.
    add(SolvedTarget('D', Clock(12, 0), 3.0, 4.0, KnownFigures));
    add(SolvedTarget('J', Clock(12, 0), 3.0, 4.0, KnownFigures));
    const std::vector<std::string> sentences = TrackedTargetSentences(state, records, KnownNow, 0);
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_TRUE(sentences[0].starts_with("$RATTM,01,")) << sentences[0];
    EXPECT_TRUE(sentences[1].starts_with("$RATTM,04,")) << sentences[1];
    EXPECT_TRUE(sentences[2].starts_with("$RATTM,10,")) << sentences[2];
    EXPECT_EQ(FieldsOf(sentences[1])[10], "ORVIK D");
    EXPECT_EQ(FieldsOf(sentences[2])[10], "ORVIK J");
}

struct NoSentenceCase {
    std::string name;
    void (*spoil)(Target&, Solution&);
    friend void PrintTo(const NoSentenceCase& c, std::ostream* os) { *os << c.name; }
};

class NoSentence : public testing::TestWithParam<NoSentenceCase> {};

TEST_P(NoSentence, ForATargetWithoutASolution) {
    Contact c = KnownTarget();
    ASSERT_TRUE(TrackTarget(c.target, c.record, KnownNow, 0).has_value());  // sound before it is spoilt
    GetParam().spoil(c.target, c.record);
    EXPECT_FALSE(TrackTarget(c.target, c.record, KnownNow, 0).has_value());
    PlotState state;
    state.Targets = {c.target};
    EXPECT_TRUE(TrackedTargetSentences(state, {c.record}, KnownNow, 0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Nmea, NoSentence,
    testing::Values(
        NoSentenceCase{"one_plot",
                       [](Target& t, Solution& s) {
                           t.PlotCount = 1;
                           s.Ran = false;
                       }},
        NoSentenceCase{"never_ran", [](Target&, Solution& s) { s.Ran = false; }},
        NoSentenceCase{"fault",
                       [](Target&, Solution& s) {
                           s.Fault = SolveFault{SolveStep::Vectors, FloatFault::DivisionByZero};
                       }},
        NoSentenceCase{"no_direction", [](Target&, Solution& s) { s.FitFailed = true; }},
        NoSentenceCase{"stopped_before_the_tcpa", [](Target&, Solution& s) { s.Done = SolveStep::Vectors; }},
        NoSentenceCase{"tcpa_not_a_number", [](Target&, Solution& s) { s.TcpaHours = std::nan(""); }},
        NoSentenceCase{"speed_infinite", [](Target&, Solution& s) { s.TrueSpeed = HUGE_VAL; }},
        NoSentenceCase{"plot_time_not_a_number",
                       [](Target& t, Solution&) { t.Plots[1].Time = std::nan(""); }},
        NoSentenceCase{"letter_past_j", [](Target& t, Solution&) { t.Letter = 'K'; }}),
    [](const testing::TestParamInfo<NoSentenceCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// Number formats and the length limit

TrackedTarget Tracked(double distanceNm, double speedKn, double cpaNm, double tcpaMinutes) {
    TrackedTarget t;
    t.Number = 10;
    t.Letter = 'J';
    t.DistanceNm = distanceNm;
    t.BearingDeg = 359.9;
    t.SpeedKn = speedKn;
    t.CourseDeg = 359.9;
    t.CpaNm = cpaNm;
    t.TcpaMinutes = tcpaMinutes;
    t.Status = 'L';
    t.UtcDay = Clock(23, 59, 59.99);
    return t;
}

struct FormatCase {
    std::string name;
    TrackedTarget target;
    std::string expected;  // fields 2 to 9, or "none"
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class NumberFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormats, FitTheLengthLimit) {
    const FormatCase& c = GetParam();
    const std::optional<std::string> sentence = TrackedTargetSentence(c.target);
    if (c.expected == "none") {
        EXPECT_FALSE(sentence.has_value()) << *sentence;
        return;
    }
    ASSERT_TRUE(sentence.has_value());
    EXPECT_LE(sentence->size(), MaxSentenceLength);
    const std::vector<std::string> fields = FieldsOf(*sentence);
    ASSERT_EQ(fields.size(), 15u);
    std::string figures;
    for (std::size_t i = 1; i <= 8; ++i) {
        figures += (i > 1 ? "," : "") + fields[i];
    }
    EXPECT_EQ(figures, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Nmea, NumberFormats,
    testing::Values(
        FormatCase{"ordinary", Tracked(4.126, 15.26, 0.5, 12.34), "4.13,359.9,T,15.3,359.9,T,0.50,12.3"},
        FormatCase{"near_zero_tcpa_has_no_minus", Tracked(4, 15, 0.5, -0.04),
                   "4.00,359.9,T,15.0,359.9,T,0.50,0.0"},
        FormatCase{"negative_tcpa", Tracked(4, 15, 0.5, -3.26), "4.00,359.9,T,15.0,359.9,T,0.50,-3.3"},
        FormatCase{"angles_near_360_are_0",
                   [] {
                       TrackedTarget t = Tracked(4, 15, 0.5, 1);
                       t.BearingDeg = 359.96;
                       t.CourseDeg = 359.999;
                       return t;
                   }(),
                   "4.00,0.0,T,15.0,0.0,T,0.50,1.0"},
        // The longest figures at full decimals that still fit: 82 characters.
        FormatCase{"longest_at_full_decimals", Tracked(123.456, 999.9, 12.346, -9999.94),
                   "123.46,359.9,T,999.9,359.9,T,12.35,-9999.9"},
        // One more digit in the TCPA: one decimal fewer for the distances, 81 characters.
        FormatCase{"one_decimal_fewer", Tracked(123.456, 999.9, 12.346, -99999.94),
                   "123.5,359.9,T,999.9,359.9,T,12.3,-99999.9"},
        // Too long with one decimal (85 characters): whole numbers, 79.
        FormatCase{"whole_numbers", Tracked(12345.678, 999.96, 1234.4, -99999.96),
                   "12346,359.9,T,1000,359.9,T,1234,-100000"},
        FormatCase{"too_long_even_whole", Tracked(1e6, 1e6, 1e6, 1e9), "none"},
        FormatCase{"huge_tcpa", Tracked(4, 15, 0.5, 1e300), "none"},
        FormatCase{"not_a_number", Tracked(4, std::nan(""), 0.5, 1), "none"},
        FormatCase{"number_not_the_letters",
                   [] {
                       TrackedTarget t = Tracked(4, 15, 0.5, 1);
                       t.Number = 3;
                       return t;
                   }(),
                   "none"},
        FormatCase{"unknown_status",
                   [] {
                       TrackedTarget t = Tracked(4, 15, 0.5, 1);
                       t.Status = 'X';
                       return t;
                   }(),
                   "none"}),
    [](const testing::TestParamInfo<FormatCase>& i) { return i.param.name; });

TEST(TrackedTargetSentenceTest, NoSentencePassesTheLengthLimitAtAnyMagnitude) {
    for (int e = -3; e <= 15; ++e) {
        const double big = 1.23456789 * std::pow(10.0, e);
        for (const TrackedTarget& t :
             {Tracked(big, 15, 0.5, 1), Tracked(4, big, 0.5, 1), Tracked(4, 15, big, 1),
              Tracked(4, 15, 0.5, -big), Tracked(big, big, big, -big)}) {
            const std::optional<std::string> sentence = TrackedTargetSentence(t);
            if (sentence) {
                EXPECT_LE(sentence->size(), MaxSentenceLength) << *sentence;
                EXPECT_TRUE(sentence->ends_with("\r\n"));
            }
        }
    }
    // Small magnitudes always fit.
    EXPECT_TRUE(TrackedTargetSentence(Tracked(1.23456789e3, 1.23456789e3, 1.23456789e3, -1.23456789e3)));
}

}  // namespace
}  // namespace orvik
