// The results table: rows of graded answers, names quoted as a spreadsheet needs them, and
// the table read back the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "files/results_csv.h"

namespace orvik {
namespace {

// These tests grade one figure at a time, turn the grade into a row of display strings, and check
// how rows travel through the CSV writer and reader. Figure builds the asked figure that the
// numeric grading tests start from. The table tests work on rows directly, without grading: the
// awkward ones must survive a write and a read unchanged, and malformed tables must give no rows
// and an exact message.
AskedFigure Figure(FigureKind kind, char letter, double exact) {
    AskedFigure f;
    f.Kind = kind;
    f.Letter = letter;
    f.Exact = exact;
    return f;
}

// Shared by the row tests; its code must come out as P-4-2-7731, with the kind shown as 4.
const ProblemId P4{ProblemKind::AvoidingAction, 2, 7731};

// The error is given minus exact: 1.87 - 1.3712 = 0.4988, shown as 0.50. The exact figure is
// rounded to 1.37 for display.
TEST(ResultRowTest, ADistanceToTheHundredth) {
    const GradedAnswer g = GradeAnswer(Figure(FigureKind::Cpa, 'B', 1.3712), 1.87, UscgTolerances());
    const ResultRow row = ResultRowOf("Ann", P4, g);
    EXPECT_EQ(row, (ResultRow{"Ann", "P-4-2-7731", "CPA of B", "1.87", "1.37", "0.50", true}));
}

// Plain subtraction would give 356.96 degrees; taken the short way round through north, 359 lies
// 3.04 below 2.04, so the error reads -3.0.
TEST(ResultRowTest, ACourseAcrossNorth) {
    const GradedAnswer g = GradeAnswer(Figure(FigureKind::TrueCourse, 'A', 2.04), 359, ArpaTolerances());
    const ResultRow row = ResultRowOf("Ann", P4, g);
    EXPECT_EQ(row, (ResultRow{"Ann", "P-4-2-7731", "True course of A", "359", "2.0", "-3.0", false}));
}

// Times are fractions of a day. From 23:59:10 to 00:01:40 is 150 seconds across midnight, so the
// error is 2.5 minutes and not nearly a whole day backwards.
TEST(ResultRowTest, ATimeOfDayAndItsErrorInMinutes) {
    const double exact = (23 * 3600 + 59 * 60 + 10) / 86400.0;
    const double given = (0 * 3600 + 1 * 60 + 40) / 86400.0;
    const GradedAnswer g =
        GradeAnswer(Figure(FigureKind::AlterationTime, 'A', exact), given, UscgTolerances());
    const ResultRow row = ResultRowOf("Ann", P4, g);
    EXPECT_EQ(row, (ResultRow{"Ann", "P-4-2-7731", "Time of the alteration of A", "00:01:40", "23:59:10",
                              "2.5", true}));
}

// A letter answer has no numeric error, so that field stays empty. The lower-case d is shown as D.
TEST(ResultRowTest, TheDangerousTarget) {
    AskedFigure f;
    f.Kind = FigureKind::DangerousTarget;
    f.Letter = 0;
    f.ExactLetter = 'C';
    const ResultRow row = ResultRowOf("Ann", P4, GradeLetter(f, 'd'));
    EXPECT_EQ(row, (ResultRow{"Ann", "P-4-2-7731", "Dangerous target", "D", "C", "", false}));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FieldCase {
    const char* name;
    const char* text;
    const char* field;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the struct's
// raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// Commas, quotes, line breaks and blanks at either end force quoting, and inner quotes are
// doubled, so a lone quote becomes four. An empty field, a semicolon and non-ASCII letters stay as
// they are.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    testing::Values(FieldCase{"plain", "Ann Lee", "Ann Lee"}, FieldCase{"empty", "", ""},
                    FieldCase{"comma", "Lee, Ann", "\"Lee, Ann\""},
                    FieldCase{"quotes_doubled", "Ann \"Skip\" Lee", "\"Ann \"\"Skip\"\" Lee\""},
                    FieldCase{"only_a_quote", "\"", "\"\"\"\""},
                    FieldCase{"line_break", "Ann\nLee", "\"Ann\nLee\""},
                    FieldCase{"carriage_return", "Ann\rLee", "\"Ann\rLee\""},
                    FieldCase{"leading_blank", " Ann", "\" Ann\""},
                    FieldCase{"trailing_blank", "Ann ", "\"Ann \""},
                    FieldCase{"semicolon_kept_plain", "Ann; Lee", "Ann; Lee"},
                    FieldCase{"utf8_name", "\u00D8rjan \u00C5s\u00E6", "\u00D8rjan \u00C5s\u00E6"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each student field but the empty one needs quoting, and some rows have an empty given or error
// field. The writer test uses the first two rows by index, so their order matters.
const std::vector<ResultRow> NastyRows{
    {"Lee, Ann", "P-1-1-7731", "CPA of A", "1.2", "1.37", "-0.17", true},
    {"Ann \"Skip\" Lee", "P-1-1-7731", "TCPA of A", "-3", "4.1", "-7.1", false},
    {"Two\r\nlines", "P-6-4-5", "Time of the alteration of A", "22:17:00", "22:17:23", "-0.4", true},
    {" \u00D8rjan ", "P-7-4-6", "Dangerous target", "C", "C", "", true},
    {"", "P-2-2-1", "Aspect of A", "", "262.6", "", false},
    {"\"", "P-2-2-1", "True course of A", "1e+300", "292.1", "", false},
};

// Every line ends in CR LF, the last one included, and the flag is written as yes or no.
TEST(ResultsCsvTest, WritesTheHeaderAndOneLinePerAnswer) {
    const std::string text = ResultsCsvText({NastyRows[0], NastyRows[1]});
    EXPECT_EQ(text,
              "student,code,figure,given,exact,error,right\r\n"
              "\"Lee, Ann\",P-1-1-7731,CPA of A,1.2,1.37,-0.17,yes\r\n"
              "\"Ann \"\"Skip\"\" Lee\",P-1-1-7731,TCPA of A,-3,4.1,-7.1,no\r\n");
}

TEST(ResultsCsvTest, ReadsBackWhatItWrote) {
    const ResultsReading read = ReadResultsCsv(ResultsCsvText(NastyRows));
    // Stops the test here on failure, since the next line dereferences Rows.
    ASSERT_TRUE(read.Rows) << read.Message;
    EXPECT_EQ(*read.Rows, NastyRows);
}

TEST(ResultsCsvTest, ReadsLineFeedsAByteOrderMarkAndNoLastLineBreak) {
    // A hex escape takes in every hex digit that follows; the one before student ends only because
    // s is not a hex digit.
    const std::string text =
        "\xEF\xBB\xBFstudent,code,figure,given,exact,error,right\n"
        "Ann,P-1-1-1,CPA of A,1,1.10,-0.10,yes\n"
        "\"Bo\nB\",P-1-1-1,CPA of A,2,1.10,0.90,no";
    const ResultsReading read = ReadResultsCsv(text);
    ASSERT_TRUE(read.Rows) << read.Message;
    ASSERT_EQ(read.Rows->size(), 2u);
    EXPECT_EQ((*read.Rows)[1], (ResultRow{"Bo\nB", "P-1-1-1", "CPA of A", "2", "1.10", "0.90", false}));
    // A header alone, even without a line break, is a valid table with no rows.
    EXPECT_EQ(ReadResultsCsv("student,code,figure,given,exact,error,right").Rows->size(), 0u);
}

struct BadTableCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadTableCase& c, std::ostream* os) {
    *os << c.name;
}

class BadTableTest : public testing::TestWithParam<BadTableCase> {};

// A refused table yields no rows at all, even when earlier rows were sound.
TEST_P(BadTableTest, IsRefusedWithItsLine) {
    const ResultsReading read = ReadResultsCsv(GetParam().text);
    EXPECT_FALSE(read.Rows);
    EXPECT_EQ(read.Message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BadTableTest,
    testing::Values(
        BadTableCase{"empty", "", "The table is empty: it lacks the header line"},
        BadTableCase{"other_header", "name,code\r\n",
                     "line 1: the header is not student,code,figure,given,exact,error,right"},
        BadTableCase{"six_fields",
                     "student,code,figure,given,exact,error,right\r\nAnn,P-1-1-1,CPA,1,1,yes\r\n",
                     "line 2: 6 fields; a row has 7"},
        BadTableCase{"right_neither_yes_nor_no",
                     "student,code,figure,given,exact,error,right\r\nAnn,P-1-1-1,CPA,1,1,0,maybe\r\n",
                     "line 2: the last field is \"maybe\", not yes or no"},
        BadTableCase{"right_with_a_control_byte",
                     "student,code,figure,given,exact,error,right\r\nAnn,P-1-1-1,CPA,1,1,0,ye\x01s\r\n",
                     "line 2: the last field is \"ye\\x01s\", not yes or no"},
        BadTableCase{"quote_not_closed",
                     "student,code,figure,given,exact,error,right\r\n\"Ann,P-1-1-1,CPA,1,1,0,yes\r\n",
                     "line 2: a quoted field is not closed"},
        BadTableCase{"text_after_quotes",
                     "student,code,figure,given,exact,error,right\r\n\"Ann\" Lee,P-1-1-1,CPA,1,1,0,yes\r\n",
                     "line 2: text after a quoted field"},
        BadTableCase{"stray_quote",
                     "student,code,figure,given,exact,error,right\r\nAn\"n,P-1-1-1,CPA,1,1,0,yes\r\n",
                     "line 2: a quote inside a field that is not quoted"},
        BadTableCase{
            "line_of_a_later_row",
            "student,code,figure,given,exact,error,right\r\n\"A\r\nB\",P,F,1,1,0,yes\r\nC,P,F,1,1,0\r\n",
            "line 4: 6 fields; a row has 7"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
