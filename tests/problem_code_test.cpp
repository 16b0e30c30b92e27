// The problem code: written as P-kind-level-number, read back, and refused with a reason
// when anything in it is out of place.
#include <gtest/gtest.h>

#include <string>

#include "platform/quoted_text.h"
#include "training/problem_code.h"

namespace orvik {
namespace {

// Checks ProblemCode, which writes a ProblemId as text, against ReadProblemCode, which returns a
// CodeReading holding either an Id or a Message with the reason for refusal. Good and bad texts
// sit in two tables, each run through one parameterised test, and a sweep over kinds and levels
// then joins writer to reader. The last test covers the quoting helpers, whose \x escapes also
// appear in a refusal message.
TEST(ProblemCodeTest, WritesKindLevelAndNumber) {
    EXPECT_EQ(ProblemCode({ProblemKind::AvoidingAction, 2, 7731}), "P-4-2-7731");
    EXPECT_EQ(ProblemCode({ProblemKind::Cpa, 1, 0}), "P-1-1-0");
    EXPECT_EQ(ProblemCode({ProblemKind::WhichDangerous, 4, MaxProblemNumber}), "P-7-4-99999999");
}

struct AcceptedCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    ProblemId id;
};

class AcceptedCodeTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCodeTest, ReadsTheProblem) {
    const CodeReading reading = ReadProblemCode(GetParam().text);
    // Stops here on a refusal, since the next line dereferences the optional.
    ASSERT_TRUE(reading.Id) << reading.Message;
    EXPECT_EQ(*reading.Id, GetParam().id);
    EXPECT_EQ(reading.Message, "");
}

// The reader takes more than the writer produces: "P-03-1-007" reads as kind 3, level 1, number 7,
// which is written back as "P-3-1-7". Leading zeros don't count towards the eight digits, so the
// ten characters "0012345678" give 12345678.
INSTANTIATE_TEST_SUITE_P(
    Codes, AcceptedCodeTest,
    testing::Values(
        AcceptedCase{"as_written", "P-4-2-7731", {ProblemKind::AvoidingAction, 2, 7731}},
        AcceptedCase{"blanks_around_and_a_small_p", " \tp-1-1-0 \n", {ProblemKind::Cpa, 1, 0}},
        AcceptedCase{"largest_number", "P-7-4-99999999", {ProblemKind::WhichDangerous, 4, 99999999}},
        AcceptedCase{"leading_zeros", "P-03-1-007", {ProblemKind::BowCrossing, 1, 7}},
        AcceptedCase{
            "eight_digits_after_zeros", "P-6-3-0012345678", {ProblemKind::TargetAlters, 3, 12345678}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* text;
    const char* because;  // a part of the message
};

class RefusedCodeTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCodeTest, SaysWhy) {
    const CodeReading reading = ReadProblemCode(GetParam().text);
    EXPECT_FALSE(reading.Id);
    // Only a fragment has to match, so the rest of the wording can change without touching the
    // table.
    EXPECT_NE(reading.Message.find(GetParam().because), std::string::npos) << reading.Message;
}

// The cases also fix which complaint wins. "P-1-1--5" splits into four parts, one of them empty,
// and is refused for the count, while "P--1-1" has three parts and is refused for its empty kind.
// The Arabic-Indic digit one is the UTF-8 bytes D9 A1, so it is no digit here and is quoted byte
// by byte.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusedCodeTest,
    testing::Values(RefusedCase{"empty", "", "No problem code"},
                    RefusedCase{"blank", "   ", "No problem code"},
                    RefusedCase{"other_letter", "Q-1-1-1", "starts with P-"},
                    RefusedCase{"no_dash_after_p", "P1-1-1", "starts with P-"},
                    RefusedCase{"long_dash",
                                "P\u2014"
                                "1-1-1",
                                "starts with P-"},
                    RefusedCase{"two_numbers", "P-1-1", "three numbers"},
                    RefusedCase{"four_numbers", "P-1-1-1-1", "three numbers"},
                    RefusedCase{"double_dash", "P-1-1--5", "three numbers"},
                    RefusedCase{"kind_zero", "P-0-1-1", "kind (the first number) must be 1 to 7, not \"0\""},
                    RefusedCase{"kind_eight", "P-8-1-1", "kind"}, RefusedCase{"kind_empty", "P--1-1", "kind"},
                    RefusedCase{"kind_two_digits", "P-12-1-1", "kind"},
                    RefusedCase{"kind_arabic_indic_digit", "P-\u0661-1-1",
                                "must be 1 to 7, not \"\\xD9\\xA1\""},
                    RefusedCase{"level_zero", "P-1-0-1", "level (the second number) must be 1 to 4"},
                    RefusedCase{"level_five", "P-1-5-1", "level"},
                    RefusedCase{"number_nine_digits", "P-1-1-123456789", "up to eight digits"},
                    RefusedCase{"number_with_letter", "P-1-1-12a", "not \"12a\""},
                    RefusedCase{"number_with_sign", "P-1-1-+5", "problem number"},
                    RefusedCase{"number_empty", "P-1-1-", "problem number"},
                    RefusedCase{"blank_inside", "P-1-1-1 2", "problem number"},
                    RefusedCase{"decimal_point", "P-1-1-1.5", "problem number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProblemCodeTest, EveryKindAndLevelReadsBackAsWritten) {
    for (int kind = FirstProblemKind; kind <= LastProblemKind; ++kind) {
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            for (const std::uint32_t number : {0u, 1u, 9u, 10u, 7731u, 4294967u, MaxProblemNumber}) {
                const ProblemId id{static_cast<ProblemKind>(kind), level, number};
                // Goes from id to text and back; the opposite trip need not restore the text,
                // because blanks and leading zeros are dropped.
                const CodeReading reading = ReadProblemCode(ProblemCode(id));
                ASSERT_TRUE(reading.Id) << reading.Message;
                EXPECT_EQ(*reading.Id, id);
            }
        }
    }
}

TEST(QuotedTextTest, ShowsOnlyPrintableAsciiAndCutsLongTexts) {
    EXPECT_EQ(QuotedText("P-1"), "\"P-1\"");
    // The quote mark and backslash are printable but escaped too, so they can't be mistaken for
    // the closing quote or the start of an escape.
    EXPECT_EQ(QuotedText("a\nb\"c\\"), "\"a\\x0Ab\\x22c\\x5C\"");
    EXPECT_EQ(QuotedText("\u00C5"), "\"\\xC3\\x85\"");
    // The dots stand outside the closing quote, which shows that they mark the cut and aren't part
    // of the text.
    EXPECT_EQ(QuotedText("abcdef", 4), "\"abcd\"...");
    EXPECT_EQ(PrintableText("abcdef", 4), "abcd...");
    EXPECT_EQ(QuotedText(""), "\"\"");
}

}  // namespace
}  // namespace orvik
