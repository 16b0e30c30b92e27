// Times of the plots as typed by the user and as written in the plot list, under an English
// 12-hour locale, a German 24-hour one and a Finnish-like one that puts a point between the
// time fields.
#include "platform/time_text.h"

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "test_locales.h"

namespace orvik {
namespace {

using test::EnglishUs;
using test::FinnishLike;
using test::German;

// A locale whose time has no separator: only a bare hour can be typed.
const LocaleFacts NoTimeSeparator{".", "", "AM", "PM", "HH"};
// English (United Kingdom): the 24-hour clock, with lower-case markers that may still be typed.
const LocaleFacts EnglishGb{".", ":", "am", "pm", "HH:mm:ss"};

// Used as an input only. NaN is unequal even to itself, so it could not serve as an expected
// value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A time of day as the fraction of the 86 400 000 milliseconds of a day.
double Day(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    // The parts are summed as whole milliseconds, which a double holds exactly, and divided once,
    // so there is a single rounding. Day(14, 5) is 50 700 000 / 86 400 000.
    return (hours * 3600000.0 + minutes * 60000.0 + seconds * 1000.0 + milliseconds) / 86400000.0;
}

// ---------------------------------------------------------------------------------------
// TextToTime: accepted texts

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in its list and hold only
    // letters, digits and underscores.
    std::string name;
    // Points to one of the constants at namespace scope, which are still there when the tests run,
    // after the list has been built.
    const LocaleFacts* locale;
    std::string text;
    double expected;
    // GoogleTest finds this by the type of its argument and uses it to describe the parameter. The
    // quotes make leading and trailing blanks of the text visible.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

// Needs no members, as the parameter carries all the data. The class ties the test body to its
// list of cases, so its name must be the same in both.
class TextToTimeAccepts : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToTimeAccepts, GivesTheFractionOfTheDay) {
    const ReadCase& c = GetParam();
    const std::optional<double> value = TextToTime(c.text, *c.locale);
    // Ends the test when nothing was read, before the optional is dereferenced below.
    ASSERT_TRUE(value.has_value());
    // Allows a difference of a few units in the last place, since the reader may reach the
    // fraction by another order of arithmetic than Day.
    EXPECT_DOUBLE_EQ(*value, c.expected);
    EXPECT_GE(*value, 0.0);
    // The upper bound is strict because 1.0 would already be the next midnight. The largest time
    // in the list, 23:59:59.999, is 86 399 999 / 86 400 000.
    EXPECT_LT(*value, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Time, TextToTimeAccepts,
    testing::Values(ReadCase{"us_hour_only", &EnglishUs, "14", Day(14, 0)},
                    ReadCase{"us_hour_minutes", &EnglishUs, "14:05", Day(14, 5)},
                    ReadCase{"us_seconds", &EnglishUs, "14:05:30", Day(14, 5, 30)},
                    ReadCase{"us_midnight", &EnglishUs, "0", 0.0},
                    ReadCase{"us_midnight_full", &EnglishUs, "00:00:00", 0.0},
                    ReadCase{"us_six_in_the_morning_is_a_quarter", &EnglishUs, "06:00", 0.25},
                    ReadCase{"us_six_in_the_evening", &EnglishUs, "18:00", 0.75},
                    ReadCase{"us_last_millisecond", &EnglishUs, "23:59:59.999", Day(23, 59, 59, 999)},
                    ReadCase{"us_half_second", &EnglishUs, "14:05:30.5", Day(14, 5, 30, 500)},
                    ReadCase{"us_fifty_milliseconds", &EnglishUs, "14:05:30.05", Day(14, 5, 30, 50)},
                    ReadCase{"us_three_ms_digits", &EnglishUs, "14:05:30.123", Day(14, 5, 30, 123)},
                    ReadCase{"us_blanks_around_parts", &EnglishUs, " 14 : 05 : 30 ", Day(14, 5, 30)},
                    ReadCase{"us_tabs_around", &EnglishUs, "\t14:05\t", Day(14, 5)},
                    ReadCase{"us_single_digit_minutes", &EnglishUs, "14:5", Day(14, 5)},
                    ReadCase{"us_pm_after_lower_case", &EnglishUs, "2:05 pm", Day(14, 5)},
                    ReadCase{"us_pm_before", &EnglishUs, "PM 2:05", Day(14, 5)},
                    ReadCase{"us_pm_without_blank", &EnglishUs, "2:05PM", Day(14, 5)},
                    ReadCase{"us_pm_mixed_case", &EnglishUs, "2:05 Pm", Day(14, 5)},
                    ReadCase{"us_am_morning", &EnglishUs, "  6:00  AM ", 0.25},
                    ReadCase{"us_twelve_am_is_midnight", &EnglishUs, "12 am", 0.0},
                    ReadCase{"us_twelve_thirty_am", &EnglishUs, "12:30 am", Day(0, 30)},
                    ReadCase{"us_twelve_pm_is_noon", &EnglishUs, "12 PM", 0.5},
                    ReadCase{"us_one_pm", &EnglishUs, "1 PM", Day(13, 0)},
                    ReadCase{"us_eleven_pm_with_seconds", &EnglishUs, "11:59:59 PM", Day(23, 59, 59)},
                    ReadCase{"us_nine_digit_field", &EnglishUs, "000000014:05", Day(14, 5)},
                    ReadCase{"de_hour_minutes", &German, "14:05", Day(14, 5)},
                    ReadCase{"de_comma_milliseconds", &German, "14:05:30,5", Day(14, 5, 30, 500)},
                    ReadCase{"de_english_marker", &German, "2:05 PM", Day(14, 5)},
                    ReadCase{"fi_point_separator", &FinnishLike, "14.05", Day(14, 5)},
                    ReadCase{"fi_seconds_and_ms", &FinnishLike, "14.05.30,25", Day(14, 5, 30, 250)},
                    ReadCase{"fi_own_pm_marker", &FinnishLike, "2.05 ip.", Day(14, 5)},
                    ReadCase{"fi_own_am_marker_before", &FinnishLike, "ap. 9.15", Day(9, 15)},
                    ReadCase{"fi_own_marker_upper_case", &FinnishLike, "IP. 2", Day(14, 0)},
                    ReadCase{"fi_english_marker", &FinnishLike, "2.05 PM", Day(14, 5)},
                    ReadCase{"no_separator_hour", &NoTimeSeparator, "14", Day(14, 0)}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// TextToTime: refused texts

struct RefuseCase {
    std::string name;
    // Decides whether a text is wrong at all: "14:05" is refused under the Finnish-like locale but
    // read under the English one.
    const LocaleFacts* locale;
    std::string text;
    friend void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

// Kept apart from the accepting tests because a refused text has no expected value to carry.
class TextToTimeRefuses : public testing::TestWithParam<RefuseCase> {};

TEST_P(TextToTimeRefuses, GivesNothing) {
    const RefuseCase& c = GetParam();
    // The comparison is with an empty optional, not with zero, so a text wrongly read as midnight
    // (0.0) fails here.
    EXPECT_EQ(TextToTime(c.text, *c.locale), std::nullopt);
}

// The limits are tested at the first value beyond them: hour 24, minute 60, second 60, and 13 or 0
// beside a marker, where the hour must be 1 to 12. A separator must have digits on both sides, so
// "14:" and ":30" fail. Decimals may follow the seconds but not the minutes, which rules out
// "14:05.5". The ten digits of "0000000014" are one too many although their value is 14. "2.05 ip"
// lacks the point that is part of the marker, and is not taken as an abbreviation of it.
INSTANTIATE_TEST_SUITE_P(Time, TextToTimeRefuses,
                         testing::Values(RefuseCase{"us_empty", &EnglishUs, ""},
                                         RefuseCase{"us_blank", &EnglishUs, "   "},
                                         RefuseCase{"us_hour_24", &EnglishUs, "24:00"},
                                         RefuseCase{"us_minute_60", &EnglishUs, "12:60"},
                                         RefuseCase{"us_second_60", &EnglishUs, "10:00:60"},
                                         RefuseCase{"us_thirteen_pm", &EnglishUs, "13 PM"},
                                         RefuseCase{"us_zero_am", &EnglishUs, "0 AM"},
                                         RefuseCase{"us_separator_without_minutes", &EnglishUs, "14:"},
                                         RefuseCase{"us_minutes_without_hour", &EnglishUs, ":30"},
                                         RefuseCase{"us_separator_without_seconds", &EnglishUs, "14:05:"},
                                         RefuseCase{"us_point_without_milliseconds", &EnglishUs, "14:05:30."},
                                         RefuseCase{"us_four_ms_digits", &EnglishUs, "14:05:30.1234"},
                                         RefuseCase{"us_fourth_field", &EnglishUs, "14:05:30:00"},
                                         RefuseCase{"us_ms_after_minutes", &EnglishUs, "14:05.5"},
                                         RefuseCase{"us_two_numbers", &EnglishUs, "1 2"},
                                         RefuseCase{"us_blank_for_separator", &EnglishUs, "14 05"},
                                         RefuseCase{"us_letter_after_hour", &EnglishUs, "14h"},
                                         RefuseCase{"us_marker_only", &EnglishUs, "am"},
                                         RefuseCase{"us_two_markers", &EnglishUs, "AM 2 PM"},
                                         RefuseCase{"us_marker_repeated_after", &EnglishUs, "2:05 pm pm"},
                                         RefuseCase{"us_negative_hour", &EnglishUs, "-1"},
                                         RefuseCase{"us_plus_sign", &EnglishUs, "+14"},
                                         RefuseCase{"us_ten_digit_field", &EnglishUs, "0000000014"},
                                         RefuseCase{"de_comma_for_separator", &German, "14,05"},
                                         RefuseCase{"fi_colon_for_separator", &FinnishLike, "14:05"},
                                         RefuseCase{"fi_marker_cut_short", &FinnishLike, "2.05 ip"},
                                         RefuseCase{"no_separator_minutes", &NoTimeSeparator, "14:05"},
                                         RefuseCase{"no_separator_hour_24", &NoTimeSeparator, "24"}),
                         [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// TextToTime: the bridge's four or six digits, under every locale

struct BridgeCase {
    std::string name;
    // Read under five locales in turn, so a text belongs here only if its result is the same in
    // all of them.
    std::string text;
    std::optional<double> expected;  // nothing when refused
    friend void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

// Pairs a locale with a label, which is needed to tell apart the tests that run the same text
// under different locales.
struct BridgeLocale {
    std::string name;
    const LocaleFacts* locale;
};

// The parameter is a pair, so that the cases and the locales can be listed separately and crossed.
class TextToTimeBridge : public testing::TestWithParam<std::tuple<BridgeCase, BridgeLocale>> {};

TEST_P(TextToTimeBridge, ReadsFourOrSixDigitsOnTheTwentyFourHourClock) {
    // Binds by reference to the parameter that GoogleTest holds; nothing is copied.
    const auto& [c, l] = GetParam();
    const std::optional<double> value = TextToTime(c.text, *l.locale);
    // Tests whether a value is present, not what it is: the expected 0.0 of "0000" goes on to the
    // checks below.
    if (!c.expected) {
        EXPECT_EQ(value, std::nullopt);
        // Leaves before the assertion below, which would fail a text that was rightly refused.
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, *c.expected);
}

// Crosses 21 texts with 5 locales into 105 tests, named like hours_minutes_en_US. The number of
// digits decides the reading: "143012" is 14, 30 and 12, "1430" is 14 and 30, and "14" is an hour.
// Three, five, seven or eight digits are refused rather than guessed at. So is "0230 PM", since
// these digits are already on the 24-hour clock. In "143012.5" the point is the decimal separator
// for some of the locales and the time separator for the Finnish-like one, yet the text is refused
// under each. A locale without a time separator can still enter minutes in this way.
INSTANTIATE_TEST_SUITE_P(
    Time, TextToTimeBridge,
    testing::Combine(testing::Values(BridgeCase{"hours_minutes", "1430", Day(14, 30)},
                                     BridgeCase{"hours_minutes_seconds", "143012", Day(14, 30, 12)},
                                     BridgeCase{"midnight", "0000", 0.0},
                                     BridgeCase{"past_midnight", "0014", Day(0, 14)},
                                     BridgeCase{"morning_with_seconds", "090507", Day(9, 5, 7)},
                                     BridgeCase{"last_second", "235959", Day(23, 59, 59)},
                                     BridgeCase{"blanks_around", " 1430 ", Day(14, 30)},
                                     // One or two digits stay an hour, as before.
                                     BridgeCase{"bare_hour", "14", Day(14, 0)},
                                     BridgeCase{"bare_single_digit_hour", "9", Day(9, 0)},
                                     BridgeCase{"hour_24", "2400", std::nullopt},
                                     BridgeCase{"minute_60", "1260", std::nullopt},
                                     BridgeCase{"second_60", "143060", std::nullopt},
                                     BridgeCase{"hour_24_with_seconds", "240000", std::nullopt},
                                     BridgeCase{"three_digits", "143", std::nullopt},
                                     BridgeCase{"five_digits", "14301", std::nullopt},
                                     BridgeCase{"seven_digits", "1430120", std::nullopt},
                                     BridgeCase{"eight_digits", "14301200", std::nullopt},
                                     BridgeCase{"with_a_marker", "0230 PM", std::nullopt},
                                     BridgeCase{"blank_inside", "14 30", std::nullopt},
                                     BridgeCase{"with_milliseconds", "143012.5", std::nullopt},
                                     BridgeCase{"with_a_sign", "+1430", std::nullopt}),
                     testing::Values(BridgeLocale{"en_US", &EnglishUs}, BridgeLocale{"en_GB", &EnglishGb},
                                     BridgeLocale{"de_DE", &German}, BridgeLocale{"fi_like", &FinnishLike},
                                     BridgeLocale{"no_separator", &NoTimeSeparator})),
    [](const auto& i) { return std::get<0>(i.param).name + "_" + std::get<1>(i.param).name; });

// ---------------------------------------------------------------------------------------
// ClockTimeText: a worked-out clock time to the nearest second

struct ClockCase {
    std::string name;
    // Held by value, unlike the pointers of the reading cases.
    LocaleFacts locale;
    // In days, and not confined to one day: a negative value, one above 1, NaN and infinity are
    // all valid inputs here.
    double timeOfDay;
    std::string expected;
    friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class ClockTimeTextWrites : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTimeTextWrites, ToTheNearestSecond) {
    const ClockCase& c = GetParam();
    // Compares text, so padding, separators and marker must match as well as the time.
    EXPECT_EQ(ClockTimeText(c.timeOfDay, c.locale), c.expected);
}

// Like NaN it has no place on the clock, and the list below expects midnight for it.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A half second goes up: 31.499 s is written as 31 and 31.500 s as 32. The carry can run through
// all the fields: 23:59:59.6 rounds to 86 400 s, which must become 0 and not be written as
// 24:00:00. Before midnight the time counts back from the end of the day, so minus 5 min 45 s
// gives 23:54:15. The result is then written in the locale's own format, as "9.05.07" without a
// leading zero shows.
INSTANTIATE_TEST_SUITE_P(
    Time, ClockTimeTextWrites,
    testing::Values(ClockCase{"whole_second", German, Day(10, 27, 27), "10:27:27"},
                    // 10:00:00 and 35.5167 min: 35 min 31.002 s.
                    ClockCase{"cpa_after_ten", German, Day(10, 0) + 35.5167 / 1440.0, "10:35:31"},
                    ClockCase{"just_under_half_rounds_down", German, Day(10, 35, 31, 499), "10:35:31"},
                    ClockCase{"half_rounds_up", German, Day(10, 35, 31, 500), "10:35:32"},
                    ClockCase{"up_into_the_next_minute", German, Day(10, 35, 59, 600), "10:36:00"},
                    ClockCase{"us_clock", EnglishUs, Day(22, 27, 27, 300), "10:27:27 PM"},
                    ClockCase{"fi_clock", FinnishLike, Day(9, 5, 6, 700), "9.05.07"},
                    // Round the clock: the last half second of the day is the next midnight, a time past
                    // midnight or before it is brought into the day.
                    ClockCase{"up_to_midnight", German, Day(23, 59, 59, 600), "00:00:00"},
                    ClockCase{"past_midnight", German, 1.0 + Day(0, 5, 45), "00:05:45"},
                    ClockCase{"before_midnight", German, -Day(0, 5, 45), "23:54:15"},
                    ClockCase{"us_past_midnight", EnglishUs, 1.0 + Day(0, 5, 45), "12:05:45 AM"},
                    ClockCase{"nan_is_midnight", German, NaN, "00:00:00"},
                    ClockCase{"infinity_is_midnight", German, Infinity, "00:00:00"}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// TimeToText

struct WriteCase {
    std::string name;
    // A copy, because WithFormat returns a temporary; a pointer to that would be left dangling
    // once the list is built.
    LocaleFacts locale;
    // Meant to lie from 0 up to but not including 1. Values outside are clamped to the day here,
    // whereas ClockTimeText carries them round the clock.
    double dayFraction;
    std::string expected;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class TimeToTextWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(TimeToTextWrites, ByTheLongTimeFormat) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(TimeToText(c.dayFraction, c.locale), c.expected);
}

// Takes the locale by value, so the shared constants stay as they are and just the copy gets the
// new format. Separators given in the format are what is written; the time separator of the locale
// is not adjusted to match.
LocaleFacts WithFormat(LocaleFacts locale, std::string format) {
    locale.LongTimeFormat = std::move(format);
    return locale;
}

INSTANTIATE_TEST_SUITE_P(
    Time, TimeToTextWrites,
    testing::Values(
        WriteCase{"list_line_time", German, Day(14, 5), "14:05:00"},
        WriteCase{"de_morning_with_leading_zero", German, Day(9, 5, 7), "09:05:07"},
        WriteCase{"de_midnight", German, 0.0, "00:00:00"},
        WriteCase{"us_afternoon", EnglishUs, Day(14, 5), "2:05:00 PM"},
        WriteCase{"us_midnight_is_twelve_am", EnglishUs, 0.0, "12:00:00 AM"},
        WriteCase{"us_noon_is_twelve_pm", EnglishUs, 0.5, "12:00:00 PM"},
        WriteCase{"us_one_pm", EnglishUs, Day(13, 0), "1:00:00 PM"},
        WriteCase{"us_morning", EnglishUs, Day(9, 5, 7), "9:05:07 AM"},
        WriteCase{"fi_point_separators", FinnishLike, Day(14, 5), "14.05.00"},
        WriteCase{"fi_hour_without_leading_zero", FinnishLike, Day(9, 5, 7), "9.05.07"},
        WriteCase{"fi_two_digit_hour", WithFormat(FinnishLike, "HH.mm.ss"), Day(14, 5), "14.05.00"},
        WriteCase{"fi_lower_case_marker", WithFormat(FinnishLike, "h.mm a"), Day(14, 5), "2.05 ip."},
        WriteCase{"fi_upper_case_marker", WithFormat(FinnishLike, "h.mm A"), Day(14, 5), "2.05 IP."},
        WriteCase{"us_lower_case_marker", WithFormat(EnglishUs, "h:mm ap"), Day(14, 5), "2:05 pm"},
        WriteCase{"us_two_digit_twelve_hour", WithFormat(EnglishUs, "hh:mm AP"), Day(9, 5), "09:05 AM"},
        WriteCase{"us_capital_h_stays_24_hour", WithFormat(EnglishUs, "HH:mm AP"), Day(14, 5), "14:05 PM"},
        WriteCase{"us_single_letter_fields", WithFormat(German, "H:m:s"), Day(9, 5, 7), "9:5:7"},
        WriteCase{"time_zone_dropped_with_blank", WithFormat(EnglishUs, "h:mm:ss AP t"), Day(14, 5),
                  "2:05:00 PM"},
        WriteCase{"time_zone_in_front_dropped", WithFormat(German, "t HH:mm"), Day(14, 5), "14:05"},
        WriteCase{"quoted_letters_literal", WithFormat(German, "HH'h'mm"), Day(14, 5), "14h05"},
        WriteCase{"quoted_field_letters_literal", WithFormat(German, "'hh:mm' HH"), Day(14, 5), "hh:mm 14"},
        WriteCase{"doubled_quote_inside_quotes", WithFormat(German, "HH 'o''clock'"), Day(14, 0),
                  "14 o'clock"},
        WriteCase{"doubled_quote_alone", WithFormat(German, "'' HH"), Day(14, 0), "' 14"},
        WriteCase{"milliseconds_three_digits", WithFormat(German, "HH:mm:ss.zzz"), Day(14, 5, 30, 45),
                  "14:05:30.045"},
        WriteCase{"milliseconds_unpadded", WithFormat(German, "HH:mm:ss.z"), Day(14, 5, 30, 45),
                  "14:05:30.45"},
        // Rounded to the millisecond, then the milliseconds dropped.
        WriteCase{"rounds_up_to_next_second", German, (Day(14, 5, 30) * 86400000.0 - 0.4) / 86400000.0,
                  "14:05:30"},
        WriteCase{"milliseconds_dropped_not_rounded", German, Day(14, 5, 30, 999), "14:05:30"},
        // Out of the day: clamped.
        WriteCase{"negative_clamped_to_midnight", German, -0.25, "00:00:00"},
        WriteCase{"one_clamped_to_last_second", German, 1.0, "23:59:59"},
        WriteCase{"beyond_one_clamped", German, 1.5, "23:59:59"},
        WriteCase{"just_below_one_clamped", German, 0.9999999999, "23:59:59"},
        WriteCase{"nan_written_as_midnight", German, NaN, "00:00:00"}),
    [](const auto& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------
// TimeToText then TextToTime

struct RoundTripCase {
    std::string name;
    const LocaleFacts* locale;
    // Must be a whole number of seconds. The formats of these locales write no milliseconds, so a
    // half second would be lost in the text and the comparison would fail.
    double dayFraction;
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class TimeTextRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(TimeTextRoundTrip, ReadsBackTheTimeWritten) {
    const RoundTripCase& c = GetParam();
    // Writing and reading use the same locale; text written under another could have separators or
    // markers that are refused.
    const std::string text = TimeToText(c.dayFraction, *c.locale);
    const std::optional<double> value = TextToTime(text, *c.locale);
    // The text is added to the message because it shows which of the two functions went wrong.
    ASSERT_TRUE(value.has_value()) << "text '" << text << "'";
    EXPECT_DOUBLE_EQ(*value, c.dayFraction) << "text '" << text << "'";
}

// Chosen where the two directions could disagree: 0.0 is written as "12:00:00 AM" and 0.5 as
// "12:00:00 PM", and the marker alone tells them apart when read. The Finnish-like locale writes
// one second past midnight as "0.00.01", with a single-digit hour and points throughout.
INSTANTIATE_TEST_SUITE_P(Time, TimeTextRoundTrip,
                         testing::Values(RoundTripCase{"us_midnight", &EnglishUs, 0.0},
                                         RoundTripCase{"us_afternoon", &EnglishUs, Day(14, 5, 30)},
                                         RoundTripCase{"us_noon", &EnglishUs, 0.5},
                                         RoundTripCase{"de_last_second", &German, Day(23, 59, 59)},
                                         RoundTripCase{"de_morning", &German, Day(9, 5, 7)},
                                         RoundTripCase{"fi_afternoon", &FinnishLike, Day(14, 5, 30)},
                                         RoundTripCase{"fi_morning", &FinnishLike, Day(0, 0, 1)}),
                         [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
