// The marks the Answers panel gives: the exact answer and the signed error in the figure's
// unit, under English and German number formats, written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_locales.h"
#include "training/answer_key.h"
#include "training/grade_text.h"

namespace orvik {
namespace {

// The figure carries the exact value and the target's letter. The given answer is marked against
// it, and the mark is expected in both number formats.
struct GradeCase {
    const char* name;
    AskedFigure figure;
    double given;
    const char* english;
    const char* german;
};

class GradeTextTest : public testing::TestWithParam<GradeCase> {};

// The answer is graded once and written twice, so the number format can change the text but not
// the judgement.
TEST_P(GradeTextTest, MarksTheAnswer) {
    const GradeCase& c = GetParam();
    const GradedAnswer graded = GradeAnswer(c.figure, c.given, UscgTolerances());
    EXPECT_EQ(GradeText(graded, test::EnglishUs), c.english);
    EXPECT_EQ(GradeText(graded, test::German), c.german);
}

// The error is the given answer less the exact one: 1.9 against 1.87 is +0.03, and 1.3 is -0.57,
// beyond 0.50. Distances carry two decimals, the other figures one, and courses three digits
// before the separator. An aspect is held as 0 to 360 and written by side, so 320 is Red 40, from
// 360 less 320. German changes the decimal separator and leaves the words in English.
INSTANTIATE_TEST_SUITE_P(
    Figures, GradeTextTest,
    testing::Values(GradeCase{"cpa_inside",
                              {FigureKind::Cpa, 'A', 1.87},
                              1.9,
                              "Right: exact 1.87 M, error +0.03 M (within 0.50 M)",
                              "Right: exact 1,87 M, error +0,03 M (within 0,50 M)"},
                    GradeCase{"cpa_outside_short",
                              {FigureKind::Cpa, 'A', 1.87},
                              1.3,
                              "Wrong: exact 1.87 M, error -0.57 M (within 0.50 M)",
                              "Wrong: exact 1,87 M, error -0,57 M (within 0,50 M)"},
                    // 358 against 003.4: 5.4 degrees short the short way round north.
                    GradeCase{"course_across_north",
                              {FigureKind::TrueCourse, 'A', 3.4},
                              358.0,
                              "Wrong: exact 003.4\u00B0, error -5.4\u00B0 (within 5.0\u00B0)",
                              "Wrong: exact 003,4\u00B0, error -5,4\u00B0 (within 5,0\u00B0)"},
                    GradeCase{"aspect_red",
                              {FigureKind::Aspect, 'A', 320.0},
                              318.0,
                              "Right: exact Red 40.0\u00B0, error -2.0\u00B0 (within 5.0\u00B0)",
                              "Right: exact Red 40,0\u00B0, error -2,0\u00B0 (within 5,0\u00B0)"},
                    GradeCase{"aspect_green",
                              {FigureKind::Aspect, 'A', 58.4},
                              65.0,
                              "Wrong: exact Green 58.4\u00B0, error +6.6\u00B0 (within 5.0\u00B0)",
                              "Wrong: exact Green 58,4\u00B0, error +6,6\u00B0 (within 5,0\u00B0)"},
                    GradeCase{"speed_exact",
                              {FigureKind::RelativeSpeed, 'B', 12.0},
                              12.0,
                              "Right: exact 12.0 kn, error +0.0 kn (within 5.0 kn)",
                              "Right: exact 12,0 kn, error +0,0 kn (within 5,0 kn)"},
                    GradeCase{"tcpa_late",
                              {FigureKind::Tcpa, 'A', 23.4},
                              27.0,
                              "Wrong: exact 23.4 min, error +3.6 min (within 3.0 min)",
                              "Wrong: exact 23,4 min, error +3,6 min (within 3,0 min)"},
                    // A tiny negative error that rounds to nothing carries no minus sign.
                    GradeCase{"rounds_to_nothing",
                              {FigureKind::Tcpa, 'A', 10.02},
                              10.0,
                              "Right: exact 10.0 min, error +0.0 min (within 3.0 min)",
                              "Right: exact 10,0 min, error +0,0 min (within 3,0 min)"}),
    [](const testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

TEST(GradeTextLetterTest, TheDangerousTarget) {
    // The 0 stands where a target's letter would, as the question is about no one target. The
    // exact number is not used; the answer is the last letter, B.
    AskedFigure figure{FigureKind::DangerousTarget, 0, 0.0, 'B'};
    // A small b counts as B. The text for a letter has no error or tolerance, and the right letter
    // is told just when the answer was wrong.
    EXPECT_EQ(GradeText(GradeLetter(figure, 'b'), test::EnglishUs), "Right: B");
    EXPECT_EQ(GradeText(GradeLetter(figure, 'C'), test::German), "Wrong: the answer is B");
}

TEST(GradeTextTimeTest, ATimeOfDayIsWrittenOnTheClockAndItsErrorInMinutes) {
    // 10:17:20 is 617 1/3 minutes into the day; 10:21 is 3 2/3 minutes later.
    const AskedFigure figure{FigureKind::AlterationTime, 'A', (10 * 60 + 17 + 20.0 / 60) / 1440.0};
    // Times of day are fractions of a day, so minutes are divided by 1440. The error comes back in
    // minutes, 621 less 617.33, which is 3.67: written +3,7 and beyond the 3.0 allowed.
    const GradedAnswer graded = GradeAnswer(figure, (10 * 60 + 21) / 1440.0, UscgTolerances());
    EXPECT_EQ(GradeText(graded, test::German), "Wrong: exact 10:17:20, error +3,7 min (within 3,0 min)");
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

TEST(AnswerKeyTest, EachProblemWithItsQuestionsAndExactAnswers) {
    PracticeProblem first;
    // The three parts make up the number in the heading: the kind, the level and a number of its
    // own. Here they give P-1-2-345, where level 2 is written as Standard; level 1 below is Basic.
    // The figure before it is the problem's place in the list.
    first.Id = {ProblemKind::Cpa, 2, 345};
    // The key rounds as the marks do, so 23.44 minutes is written 23,4.
    first.Asked = {{FigureKind::Cpa, 'A', 1.87}, {FigureKind::Tcpa, 'A', 23.44}};
    PracticeProblem second;
    second.Id = {ProblemKind::WhichDangerous, 1, 7};
    second.Asked = {{FigureKind::DangerousTarget, 0, 0.0, 'C'}};
    const std::vector<AnswerKeyEntry> key = AnswerKeyOf({first, second}, test::German);
    // Stops on a wrong count, because the lines below index both entries.
    ASSERT_EQ(key.size(), 2U);
    EXPECT_EQ(key[0].Heading, "1. P-1-2-345 CPA and TCPA (Standard)");
    EXPECT_EQ(key[0].Answers,
              (std::vector<std::string>{"CPA of A (M): 1,87 M",
                                        "TCPA of A (min from the last observation): 23,4 min"}));
    EXPECT_EQ(key[1].Heading, "2. P-7-1-7 Which target is dangerous (Basic)");
    // A letter is written without a unit, and the question names no target.
    EXPECT_EQ(key[1].Answers, (std::vector<std::string>{"Dangerous target (its letter): C"}));
}

TEST(AnswerKeyTest, TheTolerancesLine) {
    // The line follows the same decimals as the marks, two for distances and one for the rest, so
    // 0.2 M is written 0.20 M.
    EXPECT_EQ(TolerancesLine(ArpaTolerances(), test::EnglishUs),
              "Tolerances ARPA: courses 3.0\u00B0, speeds 1.0 kn, CPA and BCR 0.20 M, times 1.0 min");
}

}  // namespace
}  // namespace orvik
