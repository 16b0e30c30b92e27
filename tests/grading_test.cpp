// Grading answers: the standard tolerances, answers just inside and just outside each of
// them, courses and aspects across north, times across midnight, and the answer box's reading.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/locale_facts.h"
#include "training/answer_entry.h"
#include "training/grading.h"

namespace orvik {
namespace {

// The figures are compared exactly, as they are stored constants and not results of a sum. An
// empty fault text means that the set can be used.
TEST(TolerancesTest, TheStandardSets) {
    const Tolerances uscg = UscgTolerances();
    EXPECT_EQ(uscg.Name, "USCG");
    EXPECT_EQ(uscg.CourseDeg, 5.0);
    EXPECT_EQ(uscg.SpeedKn, 5.0);
    EXPECT_EQ(uscg.DistanceNm, 0.5);
    EXPECT_EQ(uscg.TimeMin, 3.0);
    const Tolerances arpa = ArpaTolerances();
    EXPECT_EQ(arpa.Name, "ARPA");
    EXPECT_EQ(arpa.CourseDeg, 3.0);
    EXPECT_EQ(arpa.SpeedKn, 1.0);
    EXPECT_EQ(arpa.DistanceNm, 0.2);
    EXPECT_EQ(arpa.TimeMin, 1.0);
    EXPECT_EQ(TolerancesFault(uscg), "");
    EXPECT_EQ(TolerancesFault(arpa), "");
}

TEST(TolerancesTest, CustomOnesMustBePositiveAndSensible) {
    // A set that passes, in the order name, course, speed, distance and time. The steps below
    // spoil one figure at a time and restore it before the next, so the message can be laid to
    // that figure.
    Tolerances t{"Mine", 2.0, 0.5, 0.1, 0.5};
    EXPECT_EQ(TolerancesFault(t), "");
    // Zero is refused although it is not negative: the range is open at the bottom and closed at
    // the top.
    t.SpeedKn = 0.0;
    EXPECT_EQ(TolerancesFault(t), "The speed tolerance must be more than 0 and at most 25 kn, not 0");
    t.SpeedKn = 0.5;
    t.CourseDeg = 91;
    EXPECT_EQ(TolerancesFault(t), "The course tolerance must be more than 0 and at most 90 degrees, not 91");
    t.CourseDeg = 2;
    // A NaN compares false with both limits, so a check written as too small or too large would
    // let it through. It has to be refused as well.
    t.TimeMin = std::nan("");
    EXPECT_NE(TolerancesFault(t).find("The time tolerance"), std::string::npos);
    t.TimeMin = 1;
    t.DistanceNm = -0.1;
    EXPECT_NE(TolerancesFault(t).find("The distance tolerance"), std::string::npos);
}

// A time of day from hours, minutes and seconds.
constexpr double Clock(int h, int m, int s = 0) {
    // The divisor is a double, so the whole seconds do not divide to zero. Clock(10, 15, 6) is
    // 36906 seconds, about 0.427 of a day.
    return (h * 3600 + m * 60 + s) / 86400.0;
}

// The tests for the written marks have a type of the same name. Both stand in unnamed namespaces,
// so they stay separate types when the tests are linked together.
struct GradeCase {
    const char* name;
    FigureKind kind;
    double exact;
    double given;
    Tolerances tolerances;
    double error;  // given less exact, worked by hand
    bool right;
};

// GoogleTest finds this by the type of its argument, so it must stay in the type's namespace.
// Without it a failing case would be shown as raw bytes and not by its name.
void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << c.name;
}

class GradeTest : public testing::TestWithParam<GradeCase> {};

// The figure's kind picks which of the four tolerances applies. The answer and the figure must
// come back unchanged, so a course given as 360 is still 360 after being judged as 000.
TEST_P(GradeTest, JudgesByTheToleranceOfTheFigure) {
    const GradeCase& c = GetParam();
    AskedFigure figure;
    figure.Kind = c.kind;
    figure.Exact = c.exact;
    const GradedAnswer g = GradeAnswer(figure, c.given, c.tolerances);
    // Near and not equal, because differences such as 1.86 less 1.37 are not exact in binary.
    EXPECT_NEAR(g.Error, c.error, 1e-9);
    EXPECT_EQ(g.Right, c.right) << "error " << g.Error << " tolerance " << g.Tolerance;
    EXPECT_EQ(g.Given, c.given);
    EXPECT_EQ(g.Figure, figure);
}

const Tolerances Uscg = UscgTolerances();
const Tolerances Arpa = ArpaTolerances();
// Course, speed, distance and time in that order. The course, speed and distance limits are
// tighter than those of both standard sets, and so is the time.
const Tolerances Custom{"Custom", 2.0, 0.5, 0.1, 0.5};

// Courses wrap: 359 for 002 is -3 and not 357, and an exact opposite counts as +180. Times wrap at
// midnight: 00:01:30 for 23:59 is +2.5 minutes, not -1437.5. An answer at the tolerance is right,
// but 0.8 less 0.6 comes out a little above 0.2 in binary, so the comparison needs a small
// allowance. It must stay well under 0.0001, as 0.5001 against 0.5 is wrong. A target already past
// has a negative TCPA, and -8 for -7 is simply one minute early.
INSTANTIATE_TEST_SUITE_P(
    Answers, GradeTest,
    testing::Values(
        // Courses, the short way round the card.
        GradeCase{"course_359_for_002_is_3_off", FigureKind::TrueCourse, 2, 359, Uscg, -3, true},
        GradeCase{"course_356_9_for_002_outside_uscg", FigureKind::TrueCourse, 2, 356.9, Uscg, -5.1, false},
        GradeCase{"course_002_9_for_358_inside_uscg", FigureKind::RelativeCourse, 358, 2.9, Uscg, 4.9, true},
        GradeCase{"course_003_1_for_358_outside_uscg", FigureKind::RelativeCourse, 358, 3.1, Uscg, 5.1,
                  false},
        GradeCase{"course_360_for_000", FigureKind::NewCourse, 0, 360, Arpa, 0, true},
        GradeCase{"course_002_4_for_359_5_inside_arpa", FigureKind::AlteredCourse, 359.5, 2.4, Arpa, 2.9,
                  true},
        GradeCase{"course_002_6_for_359_5_outside_arpa", FigureKind::AlteredCourse, 359.5, 2.6, Arpa, 3.1,
                  false},
        GradeCase{"course_opposite", FigureKind::TrueCourse, 10, 190, Uscg, 180, false},
        GradeCase{"course_inside_custom", FigureKind::TrueCourse, 90, 91.9, Custom, 1.9, true},
        GradeCase{"course_outside_custom", FigureKind::TrueCourse, 90, 87.9, Custom, -2.1, false},
        // The aspect across the target's head: Red 2 is 358.
        GradeCase{"aspect_red_2_for_green_2_inside_uscg", FigureKind::Aspect, 2, 358, Uscg, -4, true},
        GradeCase{"aspect_red_2_for_green_2_outside_arpa", FigureKind::Aspect, 2, 358, Arpa, -4, false},
        // Speeds.
        GradeCase{"speed_4_9_fast_inside_uscg", FigureKind::TrueSpeed, 12.3, 17.2, Uscg, 4.9, true},
        GradeCase{"speed_5_1_fast_outside_uscg", FigureKind::TrueSpeed, 12.3, 17.4, Uscg, 5.1, false},
        GradeCase{"speed_0_95_slow_inside_arpa", FigureKind::RelativeSpeed, 12.3, 11.35, Arpa, -0.95, true},
        GradeCase{"speed_1_05_slow_outside_arpa", FigureKind::RelativeSpeed, 12.3, 11.25, Arpa, -1.05, false},
        GradeCase{"new_speed_inside_custom", FigureKind::NewSpeed, 8.0, 8.45, Custom, 0.45, true},
        GradeCase{"new_speed_outside_custom", FigureKind::NewSpeed, 8.0, 8.55, Custom, 0.55, false},
        // Distances.
        GradeCase{"cpa_0_49_over_inside_uscg", FigureKind::Cpa, 1.37, 1.86, Uscg, 0.49, true},
        GradeCase{"cpa_0_51_over_outside_uscg", FigureKind::Cpa, 1.37, 1.88, Uscg, 0.51, false},
        GradeCase{"cpa_0_19_under_inside_arpa", FigureKind::TrialCpa, 1.0, 0.81, Arpa, -0.19, true},
        GradeCase{"cpa_0_21_under_outside_arpa", FigureKind::TrialCpa, 1.0, 0.79, Arpa, -0.21, false},
        GradeCase{"bcr_at_the_tolerance_in_hundredths", FigureKind::BowCrossingRange, 0.57, 1.07, Uscg, 0.5,
                  true},
        GradeCase{"cpa_at_the_arpa_tolerance_in_tenths", FigureKind::Cpa, 0.6, 0.8, Arpa, 0.2, true},
        GradeCase{"bcr_just_past_the_tolerance", FigureKind::BowCrossingRange, 1.2, 1.7001, Uscg, 0.5001,
                  false},
        // Minutes, either way of the exact figure.
        GradeCase{"tcpa_2_9_late_inside_uscg", FigureKind::Tcpa, 18.4, 21.3, Uscg, 2.9, true},
        GradeCase{"tcpa_3_1_late_outside_uscg", FigureKind::Tcpa, 18.4, 21.5, Uscg, 3.1, false},
        GradeCase{"tcpa_2_9_early_inside_uscg", FigureKind::Tcpa, 18.4, 15.5, Uscg, -2.9, true},
        GradeCase{"tcpa_3_1_early_outside_uscg", FigureKind::Tcpa, 18.4, 15.3, Uscg, -3.1, false},
        GradeCase{"tcpa_0_9_inside_arpa", FigureKind::TrialTcpa, 30, 30.9, Arpa, 0.9, true},
        GradeCase{"tcpa_1_1_outside_arpa", FigureKind::TrialTcpa, 30, 31.1, Arpa, 1.1, false},
        GradeCase{"passed_target_tcpa", FigureKind::Tcpa, -7.0, -8.0, Arpa, -1.0, true},
        GradeCase{"bct_inside_custom", FigureKind::BowCrossingTime, 12, 12.4, Custom, 0.4, true},
        // Times of day, across midnight.
        GradeCase{"alteration_2_5_min_after_midnight_inside_uscg", FigureKind::AlterationTime, Clock(23, 59),
                  Clock(0, 1, 30), Uscg, 2.5, true},
        GradeCase{"alteration_3_5_min_after_midnight_outside_uscg", FigureKind::AlterationTime, Clock(23, 59),
                  Clock(0, 2, 30), Uscg, 3.5, false},
        GradeCase{"alteration_before_midnight_inside_arpa", FigureKind::AlterationTime, Clock(0, 0, 20),
                  Clock(23, 59, 30), Arpa, -50.0 / 60, true},
        GradeCase{"alteration_outside_arpa", FigureKind::AlterationTime, Clock(10, 14, 0), Clock(10, 15, 6),
                  Arpa, 1.1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradeTest, AnAnswerNotANumberIsWrong) {
    AskedFigure figure;
    figure.Kind = FigureKind::Cpa;
    figure.Exact = 1.0;
    const GradedAnswer g = GradeAnswer(figure, std::nan(""), UscgTolerances());
    EXPECT_FALSE(g.Right);
    // The error stays NaN and is not replaced by a number that could be read as a real difference.
    EXPECT_TRUE(std::isnan(g.Error));
    // An infinite answer is refused too, whatever the tolerance.
    EXPECT_FALSE(GradeAnswer(figure, INFINITY, UscgTolerances()).Right);
}

TEST(GradeTest, TheDangerousTargetIsRightOrWrongInEitherCase) {
    AskedFigure figure;
    figure.Kind = FigureKind::DangerousTarget;
    // No one target is asked about, so the figure's own letter is empty; the right answer stands
    // in ExactLetter.
    figure.Letter = 0;
    figure.ExactLetter = 'C';
    EXPECT_TRUE(GradeLetter(figure, 'C').Right);
    EXPECT_TRUE(GradeLetter(figure, 'c').Right);
    // The given letter is kept as a capital, so what is shown later does not depend on how it was
    // typed.
    EXPECT_EQ(GradeLetter(figure, 'c').GivenLetter, 'C');
    EXPECT_FALSE(GradeLetter(figure, 'B').Right);
    // Zero stands for no letter given, and it is wrong like another target's letter.
    EXPECT_FALSE(GradeLetter(figure, 0).Right);
    // A number given for a letter is never right.
    EXPECT_FALSE(GradeAnswer(figure, 3.0, UscgTolerances()).Right);
}

// A reading gives a number, a letter or a message. The message is empty when the text was
// understood, and where there is a message both values are empty.
struct EntryCase {
    const char* name;
    FigureKind kind;
    const char* text;
    std::optional<double> value;
    std::optional<char> letter;
    const char* message;
};

// The same hook as for the grading cases, so a failing entry is reported by its name.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(AnswerEntryTest, ReadsWhatTheNavigatorTypes) {
    const EntryCase& c = GetParam();
    LocaleFacts locale;
    // A comma is the decimal separator here, so 45.5 with a point has to be refused and not read
    // as 45 or 455.
    locale.DecimalSeparator = ",";
    const AnswerEntry entry = ReadAnswer(c.kind, c.text, locale);
    // Whether there is a value is compared first. The guard below then avoids reading an empty one
    // without hiding that it was missing.
    EXPECT_EQ(entry.Value.has_value(), c.value.has_value());
    if (entry.Value && c.value) {
        // The slack is 1e-12 because a time of day is a fraction of a day, where one second is
        // about 1.2e-5.
        EXPECT_NEAR(*entry.Value, *c.value, 1e-12);
    }
    EXPECT_EQ(entry.Letter, c.letter);
    EXPECT_EQ(entry.Message, c.message);
}

// Blanks, the degree sign and units are dropped before the number is read. Red counts back from
// north, so Red 45 is 360 less 45, or 315, while Red 0 is 0 and not 360. Green is taken as it
// stands, and a bare 300 is read as a bearing. A course of 360 stays 360, and 361 is refused.
// Minutes may be negative, for a target already past, but a speed may not. The time 22:17:20 is
// 80240 of 86400 seconds.
INSTANTIATE_TEST_SUITE_P(
    Entries, AnswerEntryTest,
    testing::Values(
        EntryCase{"course", FigureKind::TrueCourse, " 045,5 ", 45.5, std::nullopt, ""},
        EntryCase{"course_with_degree_sign", FigureKind::TrueCourse, "359\u00B0", 359.0, std::nullopt, ""},
        EntryCase{"course_360", FigureKind::NewCourse, "360", 360.0, std::nullopt, ""},
        EntryCase{"course_beyond_the_card", FigureKind::TrueCourse, "361", std::nullopt, std::nullopt,
                  "A course is 0 to 360 degrees"},
        EntryCase{"course_with_a_point_under_a_comma_locale", FigureKind::TrueCourse, "45.5", std::nullopt,
                  std::nullopt, "Not a number"},
        EntryCase{"aspect_red", FigureKind::Aspect, "Red 45", 315.0, std::nullopt, ""},
        EntryCase{"aspect_r_short", FigureKind::Aspect, "r45\u00B0", 315.0, std::nullopt, ""},
        EntryCase{"aspect_green", FigureKind::Aspect, "GREEN 30,5", 30.5, std::nullopt, ""},
        EntryCase{"aspect_g_short", FigureKind::Aspect, "g 10", 10.0, std::nullopt, ""},
        EntryCase{"aspect_red_0_is_head_on", FigureKind::Aspect, "Red 0", 0.0, std::nullopt, ""},
        EntryCase{"aspect_as_a_bearing", FigureKind::Aspect, "300", 300.0, std::nullopt, ""},
        EntryCase{"aspect_red_beyond_180", FigureKind::Aspect, "Red 190", std::nullopt, std::nullopt,
                  "An aspect is 0 to 180 degrees to red or to green"},
        EntryCase{"speed_with_unit", FigureKind::TrueSpeed, "12,5 kn", 12.5, std::nullopt, ""},
        EntryCase{"speed_negative", FigureKind::NewSpeed, "-1", std::nullopt, std::nullopt,
                  "A speed is 0 or more"},
        EntryCase{"distance_with_unit", FigureKind::Cpa, "1,2 M", 1.2, std::nullopt, ""},
        EntryCase{"distance_letters", FigureKind::Cpa, "one", std::nullopt, std::nullopt, "Not a number"},
        EntryCase{"minutes_negative", FigureKind::Tcpa, "-7,5 min", -7.5, std::nullopt, ""},
        EntryCase{"time_of_day", FigureKind::AlterationTime, "22:17:20", (22 * 3600 + 17 * 60 + 20) / 86400.0,
                  std::nullopt, ""},
        EntryCase{"time_of_day_bad", FigureKind::AlterationTime, "25:00", std::nullopt, std::nullopt,
                  "Not a time of day"},
        EntryCase{"letter_small", FigureKind::DangerousTarget, "c", std::nullopt, 'C', ""},
        EntryCase{"letter_beyond_j", FigureKind::DangerousTarget, "K", std::nullopt, std::nullopt,
                  "A target is named by its letter, A to J"},
        EntryCase{"letter_word", FigureKind::DangerousTarget, "AB", std::nullopt, std::nullopt,
                  "A target is named by its letter, A to J"},
        EntryCase{"nothing", FigureKind::Cpa, "  ", std::nullopt, std::nullopt, "No answer given"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
