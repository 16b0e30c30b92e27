// Numbers typed by the user and numbers written into the result boxes, under the locales a
// navigator's desktop may run: English (point), German (comma), a Finnish-like one (comma,
// with a point between the time fields) and one with a two-byte decimal separator.
#include "platform/number_text.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "test_locales.h"

namespace orvik {
namespace {

using test::EnglishUs;
using test::FinnishLike;
using test::German;

// The Arabic decimal separator U+066B, two bytes in UTF-8.
const LocaleFacts ArabicSeparator{"\xD9\xAB", ":", "AM", "PM", "HH:mm:ss"};

// head, then that many zeros, then tail: numbers longer than any double can hold exactly.
std::string Digits(std::string_view head, std::size_t zeros, std::string_view tail) {
    // Digits("1", 399, "e-399") spells 1e399 scaled back to 1, and Digits("0.", 399, "5e400")
    // spells 5e-400 scaled up to 5. The mantissa alone is outside the range of a double in both,
    // so a reader that converts it before applying the exponent gets infinity or zero.
    std::string text(head);
    text.append(zeros, '0');
    text.append(tail);
    return text;
}

// Its row reads 1.7976931348623157e308 and is compared with ==, so one unit of error in the last
// binary place fails, as does treating the top of the range as overflow.
constexpr double Largest = std::numeric_limits<double>::max();
// About 4.94e-324. The text 4.9e-324 is nearer to this than to zero, so it must come back as this
// value and not be flushed to zero.
constexpr double SmallestDenormal = std::numeric_limits<double>::denorm_min();

// ---------------------------------------------------------------------------------------
// TextToFloat: accepted texts

struct ReadCase {
    // GoogleTest makes it part of the test's name, so within one suite it must be unique and hold
    // just letters, digits and underscores.
    std::string name;
    // Not owned. The case is copied into the parameter list while the pointer stays the same, so
    // the locale must outlive the test run; a constant at namespace scope does.
    const LocaleFacts* locale;
    std::string text;
    // Compared exactly, sign of zero included: write -0.0 where the text has a minus, since 0.0
    // would fail there.
    double expected;
    // GoogleTest finds this friend by argument-dependent lookup and names the case in a failure
    // with it; otherwise it would fall back to dumping the struct's bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

class TextToFloatAccepts : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToFloatAccepts, GivesTheValueWithItsSign) {
    const ReadCase& c = GetParam();
    const std::optional<double> value = TextToFloat(c.text, *c.locale);
    // ASSERT and not EXPECT: it leaves the test here when the text was refused, because reading an
    // empty optional below is undefined behaviour.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected);
    // == holds between 0.0 and -0.0, so the comparison above cannot tell "-0" from "0". The sign
    // bit can.
    EXPECT_EQ(std::signbit(*value), std::signbit(c.expected));
    // An infinite result would equal an infinite expectation, so this also stops a row from being
    // added that accepts overflow.
    EXPECT_TRUE(std::isfinite(*value));
}

// Too small and too large are treated differently: 1e-400 is accepted as zero and keeps its minus,
// whereas 1e999 belongs to the refused texts. A zero mantissa stays zero under an exponent too
// long for an integer type. Leading zeros do not mean octal: 045,50 is 45.5. The two-byte literal
// is split because a hex escape takes in every hex digit that follows; in one piece, \xAB would
// swallow the 25.
INSTANTIATE_TEST_SUITE_P(
    Number, TextToFloatAccepts,
    testing::Values(
        ReadCase{"us_integer", &EnglishUs, "15", 15.0}, ReadCase{"us_zero", &EnglishUs, "0", 0.0},
        ReadCase{"us_negative_zero", &EnglishUs, "-0", -0.0},
        ReadCase{"us_decimal", &EnglishUs, "12.5", 12.5}, ReadCase{"us_tenth", &EnglishUs, "0.1", 0.1},
        ReadCase{"us_negative", &EnglishUs, "-2.5", -2.5}, ReadCase{"us_plus", &EnglishUs, "+3", 3.0},
        ReadCase{"us_trailing_point", &EnglishUs, "1.", 1.0},
        ReadCase{"us_leading_point", &EnglishUs, ".5", 0.5},
        ReadCase{"us_negative_leading_point", &EnglishUs, "-.25", -0.25},
        ReadCase{"us_blanks_and_tabs_around", &EnglishUs, " \t 7.25 \t", 7.25},
        ReadCase{"us_exponent", &EnglishUs, "1.5e3", 1500.0},
        ReadCase{"us_exponent_upper_negative", &EnglishUs, "25E-1", 2.5},
        ReadCase{"us_exponent_plus", &EnglishUs, "2e+2", 200.0},
        ReadCase{"us_exponent_leading_zeros", &EnglishUs, "3e007", 3e7},
        ReadCase{"us_largest_double", &EnglishUs, "1.7976931348623157e308", Largest},
        ReadCase{"us_many_digits_scaled_back", &EnglishUs, Digits("1", 399, "e-399"), 1.0},
        ReadCase{"us_many_fraction_digits", &EnglishUs, Digits("0.", 399, "5e400"), 5.0},
        ReadCase{"us_underflow_is_zero", &EnglishUs, "1e-400", 0.0},
        ReadCase{"us_negative_underflow_keeps_sign", &EnglishUs, "-1e-400", -0.0},
        ReadCase{"us_huge_negative_exponent", &EnglishUs, "7e-99999999999999999999", 0.0},
        ReadCase{"us_zero_with_huge_exponent", &EnglishUs, "0e99999999999999999999", 0.0},
        ReadCase{"us_smallest_denormal", &EnglishUs, "4.9e-324", SmallestDenormal},
        ReadCase{"de_comma", &German, "2,5", 2.5}, ReadCase{"de_negative", &German, "-0,75", -0.75},
        ReadCase{"de_exponent", &German, "1,5e-7", 1.5e-7},
        ReadCase{"de_blanks_around", &German, "  359,9 ", 359.9},
        ReadCase{"fi_comma", &FinnishLike, "045,50", 45.5},
        ReadCase{"two_byte_separator", &ArabicSeparator,
                 "3\xD9\xAB"
                 "25",
                 3.25}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// TextToFloat: refused texts

struct RefuseCase {
    std::string name;
    const LocaleFacts* locale;
    // There is no expected value beside it, since a refusal has one form: an empty optional.
    std::string text;
    friend void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

class TextToFloatRefuses : public testing::TestWithParam<RefuseCase> {};

TEST_P(TextToFloatRefuses, GivesNothing) {
    const RefuseCase& c = GetParam();
    // Holds just for an empty optional. A reader that reports bad input as 0.0 fails here, which
    // keeps a refused text distinct from a typed "0".
    EXPECT_EQ(TextToFloat(c.text, *c.locale), std::nullopt);
}

// Several rows are texts that strtod takes, whole or in part: nan, inf, 0x1p3, and 12 from "12
// kn". The whole text must be a number here. The other locale's separator is refused and not
// skipped, so German "2.5" never turns into 25. Overflow is refused whether it comes from the
// exponent (1e999), from plain digits (a 1 with 399 zeros) or by a narrow margin: 1.8e308 lies
// just above the largest double, about 1.798e308.
INSTANTIATE_TEST_SUITE_P(
    Number, TextToFloatRefuses,
    testing::Values(
        RefuseCase{"us_empty", &EnglishUs, ""}, RefuseCase{"us_blank", &EnglishUs, " \t  "},
        RefuseCase{"us_nan", &EnglishUs, "nan"}, RefuseCase{"us_nan_mixed_case", &EnglishUs, "NaN"},
        RefuseCase{"us_inf", &EnglishUs, "inf"}, RefuseCase{"us_minus_inf", &EnglishUs, "-inf"},
        RefuseCase{"us_infinity", &EnglishUs, "infinity"}, RefuseCase{"us_hex_float", &EnglishUs, "0x1p3"},
        RefuseCase{"us_thousands_separator", &EnglishUs, "1,000.5"},
        RefuseCase{"us_comma_decimal", &EnglishUs, "2,5"}, RefuseCase{"us_blank_inside", &EnglishUs, "1 000"},
        RefuseCase{"us_two_signs", &EnglishUs, "+-1"}, RefuseCase{"us_two_minus_signs", &EnglishUs, "--1"},
        RefuseCase{"us_blank_after_sign", &EnglishUs, "- 5"}, RefuseCase{"us_sign_only", &EnglishUs, "-"},
        RefuseCase{"us_point_only", &EnglishUs, "."}, RefuseCase{"us_two_points", &EnglishUs, "1.2.3"},
        RefuseCase{"us_trailing_garbage", &EnglishUs, "1.5x"},
        RefuseCase{"us_unit_after", &EnglishUs, "12 kn"},
        RefuseCase{"us_exponent_without_digits", &EnglishUs, "1e"},
        RefuseCase{"us_exponent_sign_without_digits", &EnglishUs, "1e+"},
        RefuseCase{"us_exponent_without_mantissa", &EnglishUs, "e5"},
        RefuseCase{"us_fractional_exponent", &EnglishUs, "1e1.5"},
        RefuseCase{"us_overflow", &EnglishUs, "1e999"},
        RefuseCase{"us_just_above_largest", &EnglishUs, "1.8e308"},
        RefuseCase{"us_huge_exponent", &EnglishUs, "1e99999999999999999999"},
        RefuseCase{"us_400_digit_integer", &EnglishUs, Digits("1", 399, "")},
        RefuseCase{"de_thousands_separator", &German, "1.000,5"},
        RefuseCase{"de_point_decimal", &German, "2.5"}, RefuseCase{"fi_point_decimal", &FinnishLike, "359.9"},
        RefuseCase{"two_byte_separator_cut_short", &ArabicSeparator, "3\xD9"},
        RefuseCase{"two_byte_separator_point", &ArabicSeparator, "3.25"}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// FloatToText

struct WriteCase {
    std::string name;
    const LocaleFacts* locale;
    double value;
    // Compared byte for byte, so the padding of the exponent counts: 1e-05, not 1e-5.
    std::string expected;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class FloatToTextWrites : public testing::TestWithParam<WriteCase> {};

// No digits are added to fill up to 15: 12.5 gives "12.5", and a whole number has no separator.
TEST_P(FloatToTextWrites, TheShortestFormWithUpTo15Digits) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(FloatToText(c.value, *c.locale), c.expected);
}

// The limit of 15 significant digits hides binary noise: 0.1 + 0.2 needs 17 digits to show as
// 0.30000000000000004 and is written 0.3. The exponent form begins where the whole part has more
// than 15 digits or the value is below 0.0001. So 1234567890123456 is rounded to 15 digits, its
// last 56 becoming 6, and gives 1.23456789012346e+15. Negative zero loses its sign here, although
// the reader keeps one.
INSTANTIATE_TEST_SUITE_P(
    Number, FloatToTextWrites,
    testing::Values(
        WriteCase{"us_zero", &EnglishUs, 0.0, "0"},
        WriteCase{"us_negative_zero_has_no_sign", &EnglishUs, -0.0, "0"},
        WriteCase{"us_integer", &EnglishUs, 15.0, "15"}, WriteCase{"us_half", &EnglishUs, 12.5, "12.5"},
        WriteCase{"us_tenth", &EnglishUs, 0.1, "0.1"}, WriteCase{"us_bearing", &EnglishUs, 359.9, "359.9"},
        WriteCase{"us_negative", &EnglishUs, -2.5, "-2.5"},
        WriteCase{"us_large_exponent", &EnglishUs, 1e20, "1e+20"},
        WriteCase{"us_small_exponent", &EnglishUs, 0.00001, "1e-05"},
        WriteCase{"us_small_plain", &EnglishUs, 0.0001, "0.0001"},
        WriteCase{"us_third_cut_at_15_digits", &EnglishUs, 1.0 / 3.0, "0.333333333333333"},
        WriteCase{"us_sum_of_tenths", &EnglishUs, 0.1 + 0.2, "0.3"},
        WriteCase{"us_15_digit_integer", &EnglishUs, 123456789012345.0, "123456789012345"},
        WriteCase{"us_16_digit_integer", &EnglishUs, 1234567890123456.0, "1.23456789012346e+15"},
        WriteCase{"de_half", &German, 12.5, "12,5"}, WriteCase{"de_exponent", &German, 1.5e-7, "1,5e-07"},
        WriteCase{"de_integer_has_no_separator", &German, 15.0, "15"},
        WriteCase{"fi_bearing", &FinnishLike, 359.9, "359,9"},
        WriteCase{"two_byte_separator", &ArabicSeparator, 3.25,
                  "3\xD9\xAB"
                  "25"}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// FloatToText then TextToFloat

struct RoundTripCase {
    std::string name;
    const LocaleFacts* locale;
    // Must be a double that 15 significant digits identify. 1.0 / 3.0 would not do: it is written
    // 0.333333333333333, which reads back as a different double.
    double value;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

// The unnamed namespace keeps RoundTripCase apart from the struct of the same name in the
// orientation tests; without it the two definitions would clash within orvik.
class FloatTextRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(FloatTextRoundTrip, ReadsBackTheValueWritten) {
    const RoundTripCase& c = GetParam();
    const std::string text = FloatToText(c.value, *c.locale);
    // Comparing optionals makes a refused text an ordinary failure, with no dereference to guard.
    // The message adds the text, which tells whether the writer or the reader went wrong.
    EXPECT_EQ(TextToFloat(text, *c.locale), std::optional<double>(c.value)) << "text '" << text << "'";
}

// The writer's own spellings have to be readable: 1e20 comes back through "1e+20", with its plus,
// and 1.5e-7 through "1,5e-07", with its padded exponent.
INSTANTIATE_TEST_SUITE_P(Number, FloatTextRoundTrip,
                         testing::Values(RoundTripCase{"us_tenth", &EnglishUs, 0.1},
                                         RoundTripCase{"us_speed", &EnglishUs, 12.5},
                                         RoundTripCase{"us_negative", &EnglishUs, -2.5},
                                         RoundTripCase{"us_large", &EnglishUs, 1e20},
                                         RoundTripCase{"de_bearing", &German, 359.9},
                                         RoundTripCase{"de_small", &German, 1.5e-7},
                                         RoundTripCase{"de_many_digits", &German, 6.02214076e23},
                                         RoundTripCase{"fi_range", &FinnishLike, 3.2},
                                         RoundTripCase{"fi_negative", &FinnishLike, -0.007},
                                         RoundTripCase{"two_byte_separator", &ArabicSeparator, 45.5}),
                         [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// FormatFloat

struct PatternCase {
    std::string name;
    const LocaleFacts* locale;
    // Zeros before the point set the least number of integer digits, zeros after it the exact
    // number of decimals, and other text is copied. The point stands for the locale's separator,
    // so a pattern is written with a point for German too.
    std::string pattern;
    double value;
    std::string expected;
    friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class FormatFloatWrites : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatFloatWrites, ByThePattern) {
    const PatternCase& c = GetParam();
    // The pattern comes first, then the value. The result is compared as bytes, so the degree sign
    // must be encoded alike in pattern and expectation.
    EXPECT_EQ(FormatFloat(c.pattern, c.value, *c.locale), c.expected);
}

// For the row where no digits can be written: the word NAN replaces the whole digit field and the
// unit after it stays.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Ties are judged on the 15-digit decimal, not on the stored binary value. 2.675 is stored
// slightly below the tie and would round to 2.67; as 2.67500000000000 it gives 2.68. The sign is
// settled after rounding: -0.05 becomes -00.1, but -0.04 becomes 00.0 without a minus. The minus
// takes none of the pattern's digits and goes before any prefix. Integer digits beyond the pattern
// are kept, so 9.995 grows to 10.00, and 359.96 shows as 360.0 because formatting knows nothing of
// bearings.
INSTANTIATE_TEST_SUITE_P(
    Number, FormatFloatWrites,
    testing::Values(
        // The list line of a plot: bearing and range.
        PatternCase{"list_line_bearing", &EnglishUs, "000.00°", 45.5, "045.50°"},
        PatternCase{"list_line_range", &EnglishUs, "00.00", 3.2, "03.20"},
        PatternCase{"speed_with_unit", &EnglishUs, "00.0 KN", 12.5, "12.5 KN"},
        PatternCase{"course_with_degree_sign", &EnglishUs, "000.0°", 5.0, "005.0°"},
        PatternCase{"zero", &EnglishUs, "00.0", 0.0, "00.0"},
        // Rounding of the 15-digit decimal value, ties away from zero.
        PatternCase{"tie_0_15_up", &EnglishUs, "0.0", 0.15, "0.2"},
        PatternCase{"tie_12_25_up", &EnglishUs, "00.0", 12.25, "12.3"},
        PatternCase{"tie_0_05_up", &EnglishUs, "0.0", 0.05, "0.1"},
        PatternCase{"tie_2_675_up", &EnglishUs, "0.00", 2.675, "2.68"},
        PatternCase{"tie_1_005_up", &EnglishUs, "0.00", 1.005, "1.01"},
        PatternCase{"tie_negative_away_from_zero", &EnglishUs, "00.0", -0.05, "-00.1"},
        PatternCase{"tie_no_decimals", &EnglishUs, "0", 2.5, "3"},
        PatternCase{"tie_no_decimals_negative", &EnglishUs, "0", -2.5, "-3"},
        PatternCase{"below_tie_down", &EnglishUs, "0.0", 0.149, "0.1"},
        PatternCase{"sum_of_tenths_as_15_digits", &EnglishUs, "0.0000000000000000", 0.1 + 0.2,
                    "0.3000000000000000"},
        PatternCase{"carry_into_new_digit", &EnglishUs, "0.00", 9.995, "10.00"},
        PatternCase{"bearing_rounds_to_360_not_wrapped", &EnglishUs, "000.0°", 359.96, "360.0°"},
        PatternCase{"more_integer_digits_than_pattern", &EnglishUs, "000.0 min", 1234.56, "1234.6 min"},
        PatternCase{"no_point_no_separator", &EnglishUs, "000", 7.6, "008"},
        PatternCase{"no_point_rounds_to_zero", &EnglishUs, "00", 0.4, "00"},
        PatternCase{"large_value_all_digits", &EnglishUs, "00.0", 1e20, "100000000000000000000.0"},
        PatternCase{"tiny_value", &EnglishUs, "00.00", 1e-20, "00.00"},
        // The minus sign, and none for a value that rounds to zero.
        PatternCase{"negative_speed", &EnglishUs, "00.0 KN", -2.5, "-02.5 KN"},
        PatternCase{"negative_rounds_to_zero", &EnglishUs, "00.0", -0.04, "00.0"},
        PatternCase{"negative_zero", &EnglishUs, "00.0", -0.0, "00.0"},
        PatternCase{"negative_tiny", &EnglishUs, "00.00", -1e-20, "00.00"},
        PatternCase{"minus_before_prefix", &EnglishUs, "CPA 00.00 NM", -1.234, "-CPA 01.23 NM"},
        // The locale's separator.
        PatternCase{"de_bearing", &German, "000.00°", 45.5, "045,50°"},
        PatternCase{"de_range", &German, "00.00", 3.2, "03,20"},
        PatternCase{"fi_speed", &FinnishLike, "00.0 KN", 12.25, "12,3 KN"},
        PatternCase{"two_byte_separator", &ArabicSeparator, "0.0", 3.25,
                    "3\xD9\xAB"
                    "3"},
        // Never produced by the program, but written without harm.
        PatternCase{"nan", &EnglishUs, "000.0°", NaN, "NAN°"},
        PatternCase{"infinity", &EnglishUs, "00.0 KN", Infinity, "INF KN"},
        PatternCase{"negative_infinity", &EnglishUs, "00.0 KN", -Infinity, "-INF KN"}),
    [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
