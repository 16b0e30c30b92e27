// A teacher's own tolerances typed in: read under English and German numbers, each bound
// refused with the field at fault named, and a name required.
#include <gtest/gtest.h>

#include "test_locales.h"
#include "training/tolerances_entry.h"

namespace orvik {
namespace {

TEST(TolerancesEntryTest, FourNumbersInTheLocalesFormat) {
    // The blanks around the name must be gone from the result, and "2,5" must be read as 2.5
    // because the German decimal separator is a comma.
    const TolerancesEntry german = ReadTolerances(" Schule ", "2,5", "0,5", "0,1", "1,5", test::German);
    // Ends the test before the dereference below, and shows the reader's own message as the
    // reason.
    ASSERT_TRUE(german.Value.has_value()) << german.Message;
    EXPECT_EQ(*german.Value, (Tolerances{"Schule", 2.5, 0.5, 0.1, 1.5}));
    // "4" and "2" show that a number needs no decimals.
    const TolerancesEntry english = ReadTolerances("Exam", "4", "2.5", "0.3", "2", test::EnglishUs);
    ASSERT_TRUE(english.Value.has_value()) << english.Message;
    EXPECT_EQ(*english.Value, (Tolerances{"Exam", 4.0, 2.5, 0.3, 2.0}));
}

struct Refusal {
    const char* name;
    // In the order in which ReadTolerances takes them: the name, then the four numbers.
    const char* texts[5];
    // Index of the faulty text in texts, so 0 is the name, 1 the course, 2 the speed and 4 the
    // time.
    int field;
    const char* message;
};

class TolerancesRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(TolerancesRefusalTest, NamesTheFieldAtFault) {
    const Refusal& r = GetParam();
    const TolerancesEntry entry =
        ReadTolerances(r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4], test::EnglishUs);
    // A refusal must give no value at all, even when the other four texts are good.
    EXPECT_FALSE(entry.Value.has_value());
    EXPECT_EQ(entry.FaultyField, r.field);
    // The whole message is compared, including the typed text or number it repeats.
    EXPECT_EQ(entry.Message, r.message);
}

// Each case has a single fault, so the field named does not depend on the order of the checks. A
// name of blanks counts as missing. Zero is outside the range, while the upper bound belongs to
// it: 91 is refused against a limit of 90. An empty number is reported as not a number, with
// nothing between the quotes.
INSTANTIATE_TEST_SUITE_P(
    Fields, TolerancesRefusalTest,
    testing::Values(
        Refusal{"no_name",
                {"  ", "5", "5", "0.5", "3"},
                0,
                "Give the tolerances a name, such as the school's or the examiner's"},
        Refusal{"course_not_a_number",
                {"A", "five", "5", "0.5", "3"},
                1,
                "The course tolerance is not a number: \"five\""},
        Refusal{"speed_zero",
                {"A", "5", "0", "0.5", "3"},
                2,
                "The speed tolerance must be more than 0 and at most 25 kn, not 0"},
        Refusal{"course_too_wide",
                {"A", "91", "5", "0.5", "3"},
                1,
                "The course tolerance must be more than 0 and at most 90 degrees, not 91"},
        Refusal{"time_empty", {"A", "5", "5", "0.5", ""}, 4, "The time tolerance is not a number: \"\""}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik
