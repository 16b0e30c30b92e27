// The problem set file: a set written and read back whole, the answers' hidden flag kept, and
// a text that breaks the format refused with the place of the fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "training/problem_code.h"
#include "files/problem_set_file.h"

namespace orvik {
namespace {

// Turns codes into a set for the other tests. GoogleTest's ASSERT macros need a function returning
// void, so a failed making is recorded with EXPECT and its message. The caller then gets an empty
// set instead of reading an optional that holds nothing.
ProblemSet SetOf(const std::vector<std::string>& codes, const std::string& title, const Tolerances& grading) {
    const ProblemSetMaking made = ProblemSetFromCodes(codes, title, grading);
    EXPECT_TRUE(made.Value) << made.Message;
    return made.Value.value_or(ProblemSet{});
}

TEST(ProblemSetFileTest, ASetOfEveryKindReadsBackWhole) {
    // The first number of a code is the problem's kind, so these eight codes cover kinds 1 to 7,
    // with kind 4 twice. The title brings in double quotes, which JSON must escape, and characters
    // outside ASCII.
    ProblemSet set =
        SetOf({"P-1-1-7731", "P-2-2-1", "P-3-3-2", "P-4-4-3", "P-4-2-7731", "P-5-4-4", "P-6-4-5", "P-7-4-6"},
              "Watch 2 \u2014 \u00C5lesund \"night\" run", Tolerances{"Strict", 2.0, 0.5, 0.1, 0.5});
    ASSERT_EQ(set.Problems.size(), 8u);
    // One flag is turned off so that both values pass through the text. A reader that filled in
    // the same flag for every problem would fail here.
    set.Problems[1].AnswersHidden = false;
    const std::string text = ProblemSetText(set);
    const ProblemSetReading read = ReadProblemSet(text);
    ASSERT_TRUE(read.Value) << read.Message;
    EXPECT_TRUE(*read.Value == set);
    // The flags are also checked by themselves, so the test doesn't depend on the set's equality
    // to notice a lost one.
    EXPECT_FALSE(read.Value->Problems[1].AnswersHidden);
    EXPECT_TRUE(read.Value->Problems[0].AnswersHidden);
    // Written again, the same text.
    EXPECT_EQ(ProblemSetText(*read.Value), text);
}

TEST(ProblemSetFileTest, AnEmptySetWithTheStandardTolerances) {
    ProblemSet set;
    set.Grading = ArpaTolerances();
    const ProblemSetReading read = ReadProblemSet(ProblemSetText(set));
    ASSERT_TRUE(read.Value) << read.Message;
    EXPECT_TRUE(*read.Value == set);
}

TEST(ProblemSetFileTest, TheTextReadsAsItsFormatSays) {
    const ProblemSet set = SetOf({"P-7-3-7731"}, "", UscgTolerances());
    const std::string text = ProblemSetText(set);
    // The match covers line breaks and the two-space indent as well as the fields, so a change of
    // layout or of field order fails here too.
    EXPECT_TRUE(
        text.starts_with("{\n  \"format\": \"orvik-problem-set\",\n  \"version\": 1,\n  \"tolerances\": {\n"
                         "    \"name\": \"USCG\",\n"))
        << text.substr(0, 200);
    EXPECT_TRUE(text.ends_with("}\n"));
    // An empty title leaves its field out altogether; it is not written as an empty string.
    EXPECT_EQ(text.find("\"title\""), std::string::npos);
    // P-7-3-7731: A's first observation 16:23 271.7 12.61; target C the dangerous one.
    EXPECT_NE(text.find("\"code\": \"P-7-3-7731\",\n      \"answersHidden\": true,"), std::string::npos);
    EXPECT_NE(text.find("{\n              \"time\": \"16:23:00.000\",\n              \"bearingDeg\": 271.7,\n"
                        "              \"distanceNm\": 12.61\n            }"),
              std::string::npos);
    // This figure has no letter field, as its answer is itself a target's letter, written as a
    // string.
    EXPECT_NE(text.find("\"figure\": \"dangerousTarget\",\n          \"exact\": \"C\""), std::string::npos);
    // A figure about one target names it by letter before the answer. The number is left out of
    // the match, which stops right after the field name.
    EXPECT_NE(text.find("\"figure\": \"cpa\",\n          \"letter\": \"A\",\n          \"exact\": "),
              std::string::npos);
}

TEST(ProblemSetFileTest, CodesThatNameNoProblemAreRefused) {
    // The first code is good and the second is not: one bad code refuses the whole set, and the
    // message quotes that code.
    const ProblemSetMaking made = ProblemSetFromCodes({"P-1-1-1", "P-9-1-1"}, "", UscgTolerances());
    EXPECT_FALSE(made.Value);
    EXPECT_EQ(made.Message, "\"P-9-1-1\": The kind (the first number) must be 1 to 7, not \"9\"");
}

// A text with one piece replaced, which must be there.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is changed. Where a piece occurs in both problems, as the answersHidden
    // flag does, the fault lands in problems[0].
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT lets the function go on, and std::string::replace throws when its position is npos,
    // so a missing piece returns the text unchanged.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One fault: the piece to find, what replaces it and the exact message expected. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct RefusedCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// in place of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSetTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSetTest, NamesThePlaceOfTheFault) {
    // P-1-1-7731: own ship 339 at 13 kn, range 9, A: 19:42 9.3 7.60, 19:48 9.1 7.05, 19:54 8.7 6.51.
    const std::string text = ProblemSetText(SetOf({"P-1-1-7731", "P-4-2-7731"}, "Set", UscgTolerances()));
    const std::string broken = Replaced(text, GetParam().from, GetParam().to);
    const ProblemSetReading read = ReadProblemSet(broken);
    EXPECT_FALSE(read.Value);
    EXPECT_EQ(read.Message, GetParam().message);
}

// Some pieces run on into the next line to pick the right place: "letter" followed by
// "observations" is a target's letter, not a figure's. In unknown_field_in_a_figure the old answer
// becomes the value of "x" and "exact" becomes null, yet "x" is the fault reported. In syntax, the
// second comma of the text's third line stands in column 16: two spaces, nine characters of
// "version" in quotes, colon, space, 1, comma, comma.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedSetTest,
    testing::Values(
        RefusedCase{"other_format", "\"orvik-problem-set\"", "\"orvik-exercise\"",
                    "format: \"orvik-exercise\" is not \"orvik-problem-set\""},
        RefusedCase{"newer_version", "\"version\": 1", "\"version\": 2",
                    "version: 2 is newer than this program reads (1)"},
        RefusedCase{"bad_tolerance", "\"speedKn\": 5.0,\n    \"distanceNm\"",
                    "\"speedKn\": 0,\n    \"distanceNm\"",
                    "tolerances: The speed tolerance must be more than 0 and at most 25 kn, not 0"},
        RefusedCase{"bad_code", "\"P-1-1-7731\"", "\"P-9-1-7731\"",
                    "problems[0].code: The kind (the first number) must be 1 to 7, not \"9\""},
        RefusedCase{"bearing_360", "\"bearingDeg\": 9.3", "\"bearingDeg\": 360",
                    "problems[0].targets[0].observations[0].bearingDeg: 360 is outside 0 to under 360"},
        RefusedCase{
            "bad_time", "\"19:48:00.000\"", "\"19:68:00.000\"",
            "problems[0].targets[0].observations[1].time: \"19:68:00.000\" is not a time HH:MM:SS.mmm"},
        RefusedCase{
            "letter_out_of_order", "\"letter\": \"A\",\n          \"observations\"",
            "\"letter\": \"B\",\n          \"observations\"",
            "problems[0].targets[0].letter: \"B\" is not \"A\": the targets are lettered A, B, ... in order"},
        RefusedCase{"unknown_figure", "\"figure\": \"cpa\"", "\"figure\": \"cpaBearing\"",
                    "problems[0].asked[0].figure: \"cpaBearing\" is not a figure this program asks"},
        RefusedCase{"unknown_field_in_a_figure",
                    "\"figure\": \"tcpa\",\n          \"letter\": \"A\",\n          \"exact\": ",
                    "\"figure\": \"tcpa\",\n          \"letter\": \"A\",\n          \"exact\": null, \"x\": ",
                    "problems[0].asked[1].\"x\": not a field of this format"},
        RefusedCase{
            "avoiding_way", "\"reduceSpeed\"", "\"stop\"",
            "problems[1].avoiding.way: \"stop\" is not one of \"courseToStarboard\", \"reduceSpeed\""},
        RefusedCase{"avoiding_in_a_cpa_problem", "\"rangeNm\": 9,", "\"rangeNm\": 9, \"avoiding\": {},",
                    "problems[0].avoiding: not a part of a problem of kind 1"},
        RefusedCase{"hidden_flag_a_word", "\"answersHidden\": true", "\"answersHidden\": \"yes\"",
                    "problems[0].answersHidden: \"yes\" is not true or false"},
        RefusedCase{
            "syntax", "\"version\": 1,", "\"version\": 1,,",
            "line 3, column 16: syntax error while parsing object key - unexpected ','; expected string "
            "literal"},
        RefusedCase{"unknown_top_field", "\"version\": 1,", "\"version\": 1, \"answers\": [],",
                    "\"answers\": not a field of this format"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProblemSetFileTest, ANullAnswerIsRefused) {
    std::string text = ProblemSetText(SetOf({"P-1-1-7731"}, "", UscgTolerances()));
    // The answer's number isn't known here, so its place is found by the field name. The first
    // match belongs to asked[0] of the only problem.
    const std::size_t at = text.find("\"exact\": ");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text.find('\n', at);
    // Replacing up to the line's end keeps the JSON well formed because the answer is the last
    // field of its object, with no comma after it. The refusal is then about the null, not the
    // syntax.
    text.replace(at, end - at, "\"exact\": null");
    const ProblemSetReading read = ReadProblemSet(text);
    EXPECT_FALSE(read.Value);
    EXPECT_EQ(read.Message, "problems[0].asked[0].exact: null is not a number");
}

TEST(ProblemSetFileTest, TextsThatAreNoSetAtAllAreRefused) {
    EXPECT_EQ(ReadProblemSet("[]").Message, "The text is not a problem set: its top is not a JSON object");
    // Just the 18 characters that give the place are compared; the parser's wording after them is
    // left open.
    EXPECT_EQ(ReadProblemSet("").Message.substr(0, 18), "line 1, column 1: ");
    // An empty object passes the check of the top, and the first field found missing is the
    // format.
    EXPECT_EQ(ReadProblemSet("{}").Message, "format: missing");
    EXPECT_FALSE(ReadProblemSet(std::string(MaxProblemSetTextBytes + 1, ' ')).Value);
}

}  // namespace
}  // namespace orvik
