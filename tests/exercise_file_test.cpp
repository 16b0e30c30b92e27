// The exercise file: the text written for an exercise, reading it back to the same record
// bit for bit, the times to the millisecond, the example exercise, and a table of refused
// texts, each with the message that names its bad field or the place of its syntax error.
#include "files/exercise_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exercise_printing.h"
#include "platform/time_text.h"
#include "test_locales.h"

namespace orvik {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A time of day as the fraction of the 86 400 000 milliseconds of a day.
double Day(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    // The sum is a whole number of milliseconds, held exactly in a double, so the one division at
    // the end is the only rounding. The bit-for-bit comparisons against file times depend on that:
    // adding up hours, minutes and seconds as separate fractions could end a last bit away. Day(6,
    // 0) gives 21600000 / 86400000 = 0.25.
    return (hours * 3600000.0 + minutes * 60000.0 + seconds * 1000.0 + milliseconds) / 86400000.0;
}

// Comparing patterns is stricter than ==: it tells 0.0 from -0.0, which == calls equal, and it
// lets a NaN match itself.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Binary mode keeps the line ends as they are on disk, which matters where the result is compared
// with the text ExerciseText writes. A path that cannot be opened gives an empty string rather
// than an error, so a caller has to check for that itself.
std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every double of two exercises the same bit for bit, and the rest equal.
void ExpectSameBits(const Exercise& a, const Exercise& b) {
    // Covers the title, note, letters, modes and current target as well; the lines below add what
    // == on doubles lets through, such as a zero that changed its sign.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Bits(a.Settings.OwnCourseDeg), Bits(b.Settings.OwnCourseDeg));
    EXPECT_EQ(Bits(a.Settings.OwnSpeedKn), Bits(b.Settings.OwnSpeedKn));
    EXPECT_EQ(Bits(a.Settings.CpaLimitNm), Bits(b.Settings.CpaLimitNm));
    // ASSERT rather than EXPECT, because the loops index b by a's sizes and would run past its
    // end. It leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.Targets.size(), b.Targets.size());
    for (std::size_t i = 0; i < a.Targets.size(); ++i) {
        ASSERT_EQ(a.Targets[i].Observations.size(), b.Targets[i].Observations.size());
        for (std::size_t k = 0; k < a.Targets[i].Observations.size(); ++k) {
            const TPlot& p = a.Targets[i].Observations[k];
            const TPlot& q = b.Targets[i].Observations[k];
            EXPECT_EQ(Bits(p.Time), Bits(q.Time)) << "target " << i << " observation " << k;
            EXPECT_EQ(Bits(p.Azimuth), Bits(q.Azimuth)) << "target " << i << " observation " << k;
            EXPECT_EQ(Bits(p.Distance), Bits(q.Distance)) << "target " << i << " observation " << k;
        }
    }
}

// Writes and reads in one go. A refusal is recorded as a failure with the reader's message, and
// the start exercise is handed back so that the caller can go on comparing without touching an
// empty optional. ASSERT is no choice here, since it cannot be used in a function that returns a
// value.
Exercise ReadBack(const Exercise& exercise) {
    const ExerciseReading reading = ReadExercise(ExerciseText(exercise));
    EXPECT_TRUE(reading.Value.has_value()) << reading.Message;
    return reading.Value.value_or(Exercise{});
}

// Every setting away from its start value, three targets out of letter order.
Exercise Busy() {
    // Valid by design: tests first check that ExerciseFault finds nothing in it, then send it
    // through the file, cut its text short or spoil one value. A value added here must keep it
    // valid, or those tests stop at their first check.
    Exercise e;
    // Quotes have to be escaped in JSON, while the two- and three-byte UTF-8 characters have to
    // come through as they are.
    e.Title = "Crossing \"Nordkap\" \xC3\xA5 \xE2\x80\x94 test";
    // A line break, a tab and a backslash each need an escape. The backslash stands last, where a
    // missing escape would swallow the closing quote of the string.
    e.Note = "Line one\nLine two\ttabbed\\";
    // The order is own course, own speed, range, rings, rings shown, vector minutes, vector mode,
    // CPA limit, TCPA limit, solve mode. CPA 0.1 and TCPA 99 sit on the ends of their permitted
    // ranges, and 123.456, 17.3 and 0.1 have no exact binary form, so a writer that drops digits
    // is caught.
    e.Settings = {123.456, 17.3, 24, 3, false, 12, VectorMode::Relative, 0.1, 99, SolveMode::Observations};
    // The observations are time, bearing, distance. They lie on the edges: distance 48 is
    // included, bearing 360 is not, so nextafter gives the greatest double below it, and 5e-324 is
    // the smallest double above zero. J's run crosses midnight: from 86399999 ms to 43199998 ms of
    // the next day is 43199999 ms, one short of the 43200000 of twelve hours. A has no
    // observations, which is allowed.
    e.Targets = {
        {'C', {{Day(9, 0), 0.0, 0.0}, {Day(9, 3, 0, 1), 359.9, 48.0}}},
        {'A', {}},
        {'J',
         {{Day(23, 59, 59, 999), 1.0 / 3.0, 0.1},
          {Day(0, 0, 0, 1), 0.1 + 0.2, 5e-324},
          // The latest a run of twelve hours from 23:59:59.999 allows, but a millisecond.
          {Day(11, 59, 59, 998), std::nextafter(360.0, 0.0), std::nextafter(48.0, 0.0)}}},
    };
    // The last target, not the first: a file without "current" falls back to its first target,
    // here C, so a lost field would show.
    e.Current = 'J';
    return e;
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(ExerciseTextTest, WritesEveryFieldInItsPlaceAndOrder) {
    // The note stays empty, which is why the expected text has no "note" line.
    Exercise e;
    e.Title = "Golden";
    // Modes and switches differ from the start values, so a writer that put out defaults would
    // fail. The whole-number settings 24, 3 and 12 are expected without a decimal point, the TCPA
    // limit 15 as 15.0.
    e.Settings = {359.5, 0.1, 24, 3, false, 12, VectorMode::Relative, 1.5, 15, SolveMode::Observations};
    // One target with an observation and one without, so that both the nested form and the empty
    // list written as [] are pinned down.
    e.Targets = {{'A', {{Day(14, 5, 30, 123), 45.0, 3.2}}}, {'B', {}}};
    e.Current = 'B';
    // The whole text is compared, so key order, the indent of two blanks and the line break after
    // the last brace are all part of the format. A change to any of them fails here, and the
    // example file in the docs then has to be written anew too.
    EXPECT_EQ(ExerciseText(e), R"({
  "format": "orvik-exercise",
  "version": 1,
  "title": "Golden",
  "ownShip": {
    "courseDeg": 359.5,
    "speedKn": 0.1
  },
  "display": {
    "rangeNm": 24,
    "ringsNm": 3,
    "ringsShown": false
  },
  "vectors": {
    "minutes": 12,
    "mode": "relative"
  },
  "limits": {
    "cpaNm": 1.5,
    "tcpaMin": 15.0
  },
  "solveFrom": "observations",
  "targets": [
    {
      "letter": "A",
      "observations": [
        {
          "time": "14:05:30.123",
          "bearingDeg": 45.0,
          "distanceNm": 3.2
        }
      ]
    },
    {
      "letter": "B",
      "observations": []
    }
  ],
  "current": "B"
}
)");
}

// An empty title or note is not written at all, and reading a file without them gives empty
// strings again, so nothing is lost. The modes are written even when they are the defaults.
TEST(ExerciseTextTest, StartValuesLeaveOutTitleAndNoteAndNameTheDefaults) {
    const std::string text = ExerciseText(Exercise{});
    EXPECT_THAT(text, Not(HasSubstr("\"title\"")));
    EXPECT_THAT(text, Not(HasSubstr("\"note\"")));
    EXPECT_THAT(text, HasSubstr("\"mode\": \"both\""));
    EXPECT_THAT(text, HasSubstr("\"solveFrom\": \"marks\""));
    EXPECT_THAT(text, HasSubstr("\"speedKn\": 15.0"));
    EXPECT_THAT(text, HasSubstr("\"ringsShown\": true"));
}

// The mode is the quoted string "true", not the JSON literal; the reader refuses the bare literal
// as not a string. The two other modes are covered by the tests above.
TEST(ExerciseTextTest, WritesTheTrueVectorModeAsText) {
    Exercise e;
    e.Settings.Vectors = VectorMode::True;
    EXPECT_THAT(ExerciseText(e), HasSubstr("\"mode\": \"true\""));
    EXPECT_EQ(ReadBack(e).Settings.Vectors, VectorMode::True);
}

// A negative zero passes a check for 0 or more, because -0.0 == 0.0, so it can sit in a valid
// exercise. The writer drops the sign, which makes this a value that does not come back bit for
// bit.
TEST(ExerciseTextTest, WritesANegativeZeroAsZero) {
    Exercise e;
    e.Settings.OwnCourseDeg = -0.0;
    // A start exercise already has target A without observations, so index 0 is there to be
    // filled.
    e.Targets[0].Observations = {{0.0, -0.0, -0.0}};
    const std::string text = ExerciseText(e);
    // Searches the entire text; no other field of this exercise puts a minus sign before a 0.
    EXPECT_THAT(text, Not(HasSubstr("-0")));
    const Exercise back = ReadBack(e);
    // EXPECT_EQ with 0.0 would pass for either sign, hence signbit.
    EXPECT_FALSE(std::signbit(back.Settings.OwnCourseDeg));
    EXPECT_FALSE(std::signbit(back.Targets[0].Observations[0].Azimuth));
}

// The byte FF occurs nowhere in valid UTF-8. It is written as EF BF BD, the Unicode replacement
// character, so the exercise can still be saved and read, though with a changed title, instead of
// the write failing.
TEST(ExerciseTextTest, ReplacesBrokenUtf8InTheTitle) {
    Exercise e;
    // The blank after \xFF ends the escape; with the b directly behind it, the compiler would take
    // that as another hex digit.
    e.Title = "bad \xFF byte";
    const ExerciseReading reading = ReadExercise(ExerciseText(e));
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_EQ(reading.Value->Title, "bad \xEF\xBF\xBD byte");
}

// ---------------------------------------------------------------------------------------
// Round trips

TEST(ExerciseRoundTripTest, GivesTheSameExerciseBitForBit) {
    // The exercise must be valid before the trip: the reader refuses what ExerciseFault names, and
    // a fault in the test data would otherwise look like one in the reader.
    const Exercise e = Busy();
    ASSERT_EQ(ExerciseFault(e), "");
    const Exercise back = ReadBack(e);
    ExpectSameBits(back, e);
    // The order of the targets is the text's, not the letters'.
    EXPECT_EQ(back.Targets[0].Letter, 'C');
    EXPECT_EQ(back.Title, e.Title);
    EXPECT_EQ(back.Note, e.Note);
    // Written again, the text is the same.
    EXPECT_EQ(ExerciseText(back), ExerciseText(e));
}

// Covers the smallest exercise: target A without observations, no title, no note.
TEST(ExerciseRoundTripTest, StartValuesComeBack) {
    EXPECT_EQ(ReadBack(Exercise{}), Exercise{});
}

// Random doubles in each field's range, drawn both evenly and by their bits so that long
// mantissas and tiny values come up, all read back bit for bit.
TEST(ExerciseRoundTripTest, RandomNumbersComeBackBitForBit) {
    // A fixed seed makes the draws the same in every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(20240611);
    // Gives a finite value from 0 up to `top`, with `top` itself only when topIncluded is set:
    // distances and speeds may reach their limit, bearings, courses and times of day may not. A
    // draw that does not fit is thrown away and made again.
    const auto draw = [&random](double top, bool topIncluded) {
        for (;;) {
            double value = 0.0;
            if (random() % 2 == 0) {
                // Even draws land mostly in the upper part of the range: only about one in a
                // thousand is below a thousandth of `top`. Tiny values therefore need the other
                // branch.
                value = std::uniform_real_distribution<double>(0.0, top)(random);
            } else {
                // Any bit pattern of a non-negative double, then scaled into the range by halving.
                value = std::bit_cast<double>(random() >> 1);
                // Dividing by a power of two moves the exponent and keeps the mantissa bits, so
                // the long mantissa survives. With top 50, a value of 60000 goes to 58.59375 and
                // then to about 0.0572. The isfinite test is needed for the loop to end: infinity
                // divided by 1024 stays infinity.
                while (std::isfinite(value) && value > top) {
                    value /= 1024.0;
                }
            }
            // Turns away the infinities and NaNs that random bits can form, and a value that hits
            // an excluded top exactly.
            if (std::isfinite(value) && value >= 0.0 && (value < top || (topIncluded && value == top))) {
                return value;
            }
        }
    };
    // Fifty rounds of ten targets with ten observations make 5000 observations, each with a time,
    // a bearing and a distance.
    for (int round = 0; round < 50; ++round) {
        Exercise e;
        e.Settings.OwnCourseDeg = draw(360.0, false);
        e.Settings.OwnSpeedKn = draw(50.0, true);
        // The CPA limit starts at 0.1, not 0, so the draw covers the width of 9.8 and is shifted
        // up. The min holds the sum at 9.9 should the addition round past it.
        e.Settings.CpaLimitNm = std::min(0.1 + draw(9.8, true), 9.9);
        // The start exercise brings a target A of its own; left in, it would give that letter
        // twice and one target too many.
        e.Targets.clear();
        for (int t = 0; t < MaxTargets; ++t) {
            // Letters run from A up to the full number of targets. Current is left at its start
            // value A, which is the first target here and so names an existing one.
            ExerciseTarget target{static_cast<char>('A' + t), {}};
            // Any time of day, each target's run within twelve hours of its start.
            const double startMs = std::floor(draw(86400000.0, false));
            for (int k = 0; k < MaxPlots; ++k) {
                // Floor keeps to whole milliseconds, the finest step the file holds; anything
                // finer would be rounded on writing and not come back. Each offset is under
                // 43200000 ms from the same start, so two observations are less than twelve hours
                // apart, and fmod wraps past midnight: 80000000 + 20000000 = 100000000 becomes
                // 13600000, which is 03:46:40.
                const double ms = std::fmod(startMs + std::floor(draw(43200000.0, false)), 86400000.0);
                target.Observations.push_back({ms / 86400000.0, draw(360.0, false), draw(48.0, true)});
            }
            e.Targets.push_back(target);
        }
        // Stops at a drawn exercise that breaks a rule, before the reader is blamed for refusing
        // it.
        ASSERT_EQ(ExerciseFault(e), "");
        ExpectSameBits(ReadBack(e), e);
    }
}

// ---------------------------------------------------------------------------------------
// Times

struct TimeTextCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    std::string name;
    // May lie outside 0 to 1 or be NaN; the function has an answer for those too.
    double dayFraction;
    std::string text;
    // Found by GoogleTest through the argument's type; without it a failing case would be printed
    // as raw bytes.
    friend void PrintTo(const TimeTextCase& c, std::ostream* os) { *os << c.name; }
};

class ExerciseTimeTextTest : public testing::TestWithParam<TimeTextCase> {};

// Times inside the day are rounded to the nearest millisecond, and whatever would fall outside it
// is held to its first or last millisecond, so the result is one that ExerciseTimeFromText
// accepts.
TEST_P(ExerciseTimeTextTest, WritesTheNearestMillisecond) {
    EXPECT_EQ(ExerciseTimeText(GetParam().dayFraction), GetParam().text);
}

// The rounding is done on the whole count of milliseconds before it is split into fields, so it
// carries: 59999.7 ms becomes 60000, written 00:01:00.000 and not with 60 seconds. The greatest
// double below 1 would round to 86400000, which is 24:00:00.000, a time the reader refuses; it is
// held at 86399999 instead. Negative values and NaN give midnight.
INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseTimeTextTest,
    testing::Values(TimeTextCase{"midnight", 0.0, "00:00:00.000"},
                    TimeTextCase{"six_in_the_morning", 0.25, "06:00:00.000"},
                    TimeTextCase{"noon", 0.5, "12:00:00.000"},
                    TimeTextCase{"seconds_and_ms", Day(14, 5, 30, 123), "14:05:30.123"},
                    TimeTextCase{"last_ms", Day(23, 59, 59, 999), "23:59:59.999"},
                    TimeTextCase{"four_tenths_ms_down", (1000.0 * 3600 + 7.4) / 86400000.0, "01:00:00.007"},
                    TimeTextCase{"six_tenths_ms_up", (1000.0 * 3600 + 7.6) / 86400000.0, "01:00:00.008"},
                    TimeTextCase{"up_into_the_next_second", (59999.7) / 86400000.0, "00:01:00.000"},
                    TimeTextCase{"last_half_ms_stays_in_the_day", std::nextafter(1.0, 0.0), "23:59:59.999"},
                    TimeTextCase{"one_day_is_the_last_ms", 1.0, "23:59:59.999"},
                    TimeTextCase{"negative_is_midnight", -0.25, "00:00:00.000"},
                    TimeTextCase{"nan_is_midnight", std::numeric_limits<double>::quiet_NaN(),
                                 "00:00:00.000"}),
    [](const auto& info) { return info.param.name; });

struct TimeReadCase {
    std::string name;
    std::string text;
    // Empty for a text that must be refused.
    std::optional<double> expected;
    // The quotes make a leading or trailing blank visible in the failure output.
    friend void PrintTo(const TimeReadCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }
};

class ExerciseTimeFromTextTest : public testing::TestWithParam<TimeReadCase> {};

TEST_P(ExerciseTimeFromTextTest, ReadsOnlyTheFileForm) {
    const std::optional<double> value = ExerciseTimeFromText(GetParam().text);
    // Once both are known to have a value or both to be empty, the check on `value` alone is
    // enough to read `expected` as well.
    ASSERT_EQ(value.has_value(), GetParam().expected.has_value());
    if (value) {
        // The exact double is demanded, not a near one, since reading and Day must both come from
        // the same whole number of milliseconds.
        EXPECT_EQ(Bits(*value), Bits(*GetParam().expected));
    }
}

// One to three digits after the point are a decimal fraction, not a count of milliseconds: .5 is
// 500 ms and .05 is 50 ms. Hours, minutes and seconds need two digits each and colons between
// them. Blanks, signs, a comma or an AM/PM marker are refused whatever the user's locale, because
// a file has to read the same on every machine.
INSTANTIATE_TEST_SUITE_P(Exercise, ExerciseTimeFromTextTest,
                         testing::Values(TimeReadCase{"full", "14:05:30.123", Day(14, 5, 30, 123)},
                                         TimeReadCase{"whole_seconds", "14:05:30", Day(14, 5, 30)},
                                         TimeReadCase{"tenths", "14:05:30.5", Day(14, 5, 30, 500)},
                                         TimeReadCase{"hundredths", "14:05:30.05", Day(14, 5, 30, 50)},
                                         TimeReadCase{"midnight", "00:00:00.000", 0.0},
                                         TimeReadCase{"last_ms", "23:59:59.999", Day(23, 59, 59, 999)},
                                         TimeReadCase{"hour_24", "24:00:00.000", std::nullopt},
                                         TimeReadCase{"hour_25", "25:00:00", std::nullopt},
                                         TimeReadCase{"minute_60", "12:60:00", std::nullopt},
                                         TimeReadCase{"second_60", "12:00:60", std::nullopt},
                                         TimeReadCase{"one_digit_hour", "9:00:00", std::nullopt},
                                         TimeReadCase{"no_seconds", "12:00", std::nullopt},
                                         TimeReadCase{"point_without_digits", "12:00:00.", std::nullopt},
                                         TimeReadCase{"four_decimals", "12:00:00.1234", std::nullopt},
                                         TimeReadCase{"decimal_comma", "12:00:00,5", std::nullopt},
                                         TimeReadCase{"points_between_fields", "12.00.00", std::nullopt},
                                         TimeReadCase{"blank_before", " 12:00:00", std::nullopt},
                                         TimeReadCase{"blank_after", "12:00:00 ", std::nullopt},
                                         TimeReadCase{"pm_marker", "02:00:00 PM", std::nullopt},
                                         TimeReadCase{"signed_hour", "+1:00:00", std::nullopt},
                                         TimeReadCase{"empty", "", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// A time typed in the target dialog in whole seconds or milliseconds is the double the file
// gives back, for every second of the day and for every millisecond of a few seconds.
TEST(ExerciseTimeTest, TypedTimesComeBackAsTheSameDouble) {
    // An ASSERT in here leaves the lambda only, so the loops below go on with the next time after
    // a failure.
    const auto check = [](int hour, int minute, int second, int ms) {
        char typed[32];
        // Twelve characters and the closing zero, in the same form ExerciseTimeText writes, so the
        // same buffer serves as input and as expected text.
        std::snprintf(typed, sizeof typed, "%02d:%02d:%02d.%03d", hour, minute, second, ms);
        // The dialog's parser depends on a locale, the file's does not; this checks that the two
        // arrive at the same double.
        const std::optional<double> fromDialog = TextToTime(typed, test::EnglishUs);
        ASSERT_TRUE(fromDialog) << typed;
        const std::string written = ExerciseTimeText(*fromDialog);
        ASSERT_EQ(written, typed);
        const std::optional<double> back = ExerciseTimeFromText(written);
        ASSERT_TRUE(back) << typed;
        // Were the two parsers to round differently, a plot would shift by a last bit on saving
        // and loading, and the exercise would no longer equal the one that was saved.
        ASSERT_EQ(Bits(*back), Bits(*fromDialog)) << typed;
    };
    // Second 45296 splits into 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, typed as
    // 12:34:56.000.
    for (int s = 0; s < 86400; ++s) {
        check(s / 3600, s / 60 % 60, s % 60, 0);
    }
    // The first two seconds of the day, the two around noon and the last two, with 1000
    // milliseconds each: 6000 more times.
    for (const int s : {0, 1, 43199, 43200, 86398, 86399}) {
        for (int ms = 0; ms < 1000; ++ms) {
            check(s / 3600, s / 60 % 60, s % 60, ms);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Reading

TEST(ReadExerciseTest, FieldsLeftOutTakeTheirStartValues) {
    // Only the format, the version and a target with its letter are given here; other tests show
    // that leaving out one of these is refused. Observations may be left out and then count as
    // none.
    const ExerciseReading reading =
        ReadExercise(R"({"format": "orvik-exercise", "version": 1, "targets": [{"letter": "A"}]})");
    ASSERT_TRUE(reading.Value) << reading.Message;
    // This alone would still pass if a start value were changed in the record, since both sides
    // would change together; the plain numbers below catch that, and with it a change in what
    // older files mean.
    EXPECT_EQ(*reading.Value, Exercise{});
    // The start values, each as a number of its own.
    const ExerciseSettings& s = reading.Value->Settings;
    EXPECT_EQ(s.OwnCourseDeg, 0.0);
    EXPECT_EQ(s.OwnSpeedKn, 15.0);
    EXPECT_EQ(s.RangeNm, 6);
    EXPECT_EQ(s.RingsNm, 1);
    EXPECT_TRUE(s.RingsShown);
    EXPECT_EQ(s.VectorMin, 6);
    EXPECT_EQ(s.Vectors, VectorMode::Both);
    EXPECT_EQ(s.CpaLimitNm, 2.0);
    EXPECT_EQ(s.TcpaLimitMin, 30);
    EXPECT_EQ(s.Solve, SolveMode::PlottedMarks);
    // With no "current" in the text, the first target is taken.
    EXPECT_EQ(reading.Value->Current, 'A');
    EXPECT_EQ(reading.Value->Title, "");
}

// The version comes after the targets here, so the reader cannot rely on having met it first. A
// whole number may be written 2.0, and 1E2 is 100.
TEST(ReadExerciseTest, TakesFieldsInAnyOrderWholeNumbersWithAPointAndAByteOrderMark) {
    const ExerciseReading reading = ReadExercise(
        "\xEF\xBB\xBF"
        R"({"targets": [{"observations": [{"distanceNm": 2, "time": "01:02:03", "bearingDeg": 1E2}],
                          "letter": "B"}, {"letter": "A"}],
            "display": {"ringsNm": 2.0, "rangeNm": 3},
            "version": 1.0, "format": "orvik-exercise"})");
    ASSERT_TRUE(reading.Value) << reading.Message;
    const Exercise& e = *reading.Value;
    EXPECT_EQ(e.Settings.RangeNm, 3);
    EXPECT_EQ(e.Settings.RingsNm, 2);
    // The size must hold before the two targets are indexed.
    ASSERT_EQ(e.Targets.size(), 2u);
    EXPECT_EQ(e.Targets[0].Letter, 'B');
    // The text gives the distance first and the bearing last; the record holds time, bearing,
    // distance, so the values are placed by key and not by position.
    EXPECT_EQ(e.Targets[0].Observations, (std::vector<TPlot>{{Day(1, 2, 3), 100.0, 2.0}}));
    EXPECT_EQ(e.Current, 'B');  // the first target of the text
}

TEST(ReadExerciseTest, ReadsTheExampleInTheDocs) {
    const std::string text = FileText(ORVIK_EXAMPLE_FILE);
    // FileText gives an empty string for a path it cannot open, and the reader would then only say
    // that the file is empty. This names the path instead.
    ASSERT_FALSE(text.empty()) << "cannot read " << ORVIK_EXAMPLE_FILE;
    const ExerciseReading reading = ReadExercise(text);
    ASSERT_TRUE(reading.Value) << reading.Message;
    const Exercise& e = *reading.Value;
    EXPECT_EQ(e.Title, "Three contacts in the approaches");
    // In the order of the record: course, speed, range, rings, rings shown, vector minutes, vector
    // mode, CPA limit, TCPA limit, solve mode.
    EXPECT_EQ(e.Settings, (ExerciseSettings{45.0, 12.0, 12, 2, true, 6, VectorMode::Both, 1.5, 20,
                                            SolveMode::PlottedMarks}));
    // Guards the indexing below.
    ASSERT_EQ(e.Targets.size(), 3u);
    EXPECT_EQ(e.Targets[0].Letter, 'A');
    EXPECT_EQ(e.Targets[1].Letter, 'B');
    EXPECT_EQ(e.Targets[2].Letter, 'C');
    EXPECT_EQ(
        e.Targets[0].Observations,
        (std::vector<TPlot>{{Day(10, 0), 30.0, 8.0}, {Day(10, 3), 30.0, 6.5}, {Day(10, 6), 30.0, 5.0}}));
    // The fourth argument of Day is milliseconds: the last time is 10:12:30.500, the one here with
    // a fraction of a second.
    EXPECT_EQ(e.Targets[1].Observations, (std::vector<TPlot>{{Day(10, 0, 30), 300.0, 7.5},
                                                             {Day(10, 4, 30), 302.5, 6.8},
                                                             {Day(10, 8, 30), 305.5, 6.1},
                                                             {Day(10, 12, 30, 500), 309.25, 5.45}}));
    EXPECT_EQ(e.Targets[2].Observations,
              (std::vector<TPlot>{{Day(10, 1), 180.0, 4.0}, {Day(10, 7), 175.0, 4.5}}));
    EXPECT_EQ(e.Current, 'B');
    // The example is written as the program writes it.
    EXPECT_EQ(ExerciseText(e), text);
}

// The braces and brackets close only at the very end, so a shorter piece is never a complete
// object, and a file cut off while being copied cannot pass for a smaller exercise.
TEST(ReadExerciseTest, RefusesEveryCutOffFile) {
    const std::string text = ExerciseText(Busy());
    // Up to the closing brace: the line break after it is not needed.
    ASSERT_EQ(text.substr(text.size() - 2), "}\n");
    // The last length tried is size - 2, which lacks just the closing brace; size - 1 would be the
    // complete object without its line break and would be accepted.
    for (std::size_t n = 0; n < text.size() - 1; ++n) {
        // The title and note make some cuts fall inside an escape or in the middle of a UTF-8
        // character, and those too must give a message.
        const ExerciseReading reading = ReadExercise(std::string_view(text).substr(0, n));
        EXPECT_FALSE(reading.Value) << n;
        EXPECT_FALSE(reading.Message.empty()) << n;
    }
    // Shows that the refusals above come from the cut and not from the text itself.
    EXPECT_TRUE(ReadExercise(text).Value);
}

// Two targets of four observations each: the file that every refused text changes in one place.
const std::string Base = R"({
  "format": "orvik-exercise",
  "version": 1,
  "title": "Two contacts",
  "ownShip": {"courseDeg": 45.0, "speedKn": 12.0},
  "display": {"rangeNm": 12, "ringsNm": 2, "ringsShown": true},
  "vectors": {"minutes": 6, "mode": "both"},
  "limits": {"cpaNm": 2.0, "tcpaMin": 30},
  "solveFrom": "marks",
  "targets": [
    {"letter": "A", "observations": [
      {"time": "10:00:00.000", "bearingDeg": 10.5, "distanceNm": 8.5},
      {"time": "10:03:00.000", "bearingDeg": 11.5, "distanceNm": 7.5},
      {"time": "10:06:00.000", "bearingDeg": 12.5, "distanceNm": 6.5},
      {"time": "10:09:00.000", "bearingDeg": 13.5, "distanceNm": 5.5}]},
    {"letter": "B", "observations": [
      {"time": "11:00:00.000", "bearingDeg": 30.25, "distanceNm": 9.25},
      {"time": "11:03:00.000", "bearingDeg": 31.25, "distanceNm": 8.25},
      {"time": "11:06:00.000", "bearingDeg": 32.25, "distanceNm": 7.25},
      {"time": "11:09:00.000", "bearingDeg": 33.25, "distanceNm": 6.25}]}
  ],
  "current": "B"
}
)";

// The text with its only occurrence of `from` replaced; the base file, which the refusal test
// then notices, when `from` is not there once.
std::string Edit(const std::string& text, const std::string& from, const std::string& to) {
    // The second search starts one past the first hit, so overlapping repeats count as well.
    // Giving back Base and not `text` matters when edits are nested: a failed outer edit also
    // drops the inner one, and the comparison with Base then catches it.
    const std::size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        return Base;
    }
    return text.substr(0, at) + to + text.substr(at + from.size());
}

// For a single change to the base file; for two, its result goes through Edit again.
std::string Edited(const std::string& from, const std::string& to) {
    return Edit(Base, from, to);
}

// Ends right before the first occurrence. If `before` is not found, substr takes the whole base
// file, which the refusal test then reports as unchanged.
std::string Cut(const std::string& before) {
    return Base.substr(0, Base.find(before));
}

// All the observations are the same valid one, repeated at one time and place, so that their
// number is the only thing that can be wrong. A count of 0 gives an empty list.
std::string Observations(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += std::string(k > 0 ? ", " : "") + R"({"time": "10:00:00", "bearingDeg": 1, "distanceNm": 1})";
    }
    return text;
}

// Builds a file with just the required fields for the limits on counts, which an edit to the base
// file could not reach in one place.
std::string WithTargets(int targetCount, int observationCount) {
    std::string targets;
    for (int t = 0; t < targetCount; ++t) {
        // The eleventh target gets the letter K, which is itself not permitted. The row for eleven
        // targets expects the message about their number, so the count has to be checked before
        // the letters.
        targets += std::string(t > 0 ? ", " : "") + R"({"letter": ")" +
                   std::string(1, static_cast<char>('A' + t)) + R"(", "observations": [)" +
                   Observations(observationCount) + "]}";
    }
    return R"({"format": "orvik-exercise", "version": 1, "targets": [)" + targets + "]}";
}

// Start compares only the beginning of the message, for syntax errors whose text goes on after the
// part that matters here; Whole demands every character.
enum class Match { Whole, Start };

struct RefusedCase {
    std::string name;
    std::string text;
    // The full message or its beginning, depending on `match`.
    std::string message;
    // Rows that leave this out are compared in full.
    Match match = Match::Whole;
    // Prints the name alone, since the text is a whole file of many lines.
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

// The refusal rows prove something only if the unchanged file is accepted: then each refusal comes
// from the row's own change.
TEST(RefusedFileBaseTest, TheBaseFileIsAccepted) {
    const ExerciseReading reading = ReadExercise(Base);
    ASSERT_TRUE(reading.Value) << reading.Message;
    // The last number of the last observation, so the reading got to the end of the targets.
    EXPECT_EQ(reading.Value->Targets[1].Observations[3].Azimuth, 33.25);
}

TEST_P(RefusedFileTest, IsRefusedWithItsFirstFaultNamed) {
    const RefusedCase& c = GetParam();
    // An edit that did not find its place gives back Base. Without this stop, the row would fail
    // with a puzzling "not refused" instead of pointing at the edit.
    ASSERT_NE(c.text, Base) << "the row does not change the base file";
    const ExerciseReading reading = ReadExercise(c.text);
    // EXPECT, so the message is compared even when the file was wrongly accepted.
    EXPECT_FALSE(reading.Value.has_value());
    if (c.match == Match::Whole) {
        EXPECT_EQ(reading.Message, c.message);
    } else {
        EXPECT_THAT(reading.Message, StartsWith(c.message));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exercise, RefusedFileTest,
    testing::Values(
        // Not an exercise file at all
        RefusedCase{"empty", "", "the file is empty"},
        RefusedCase{"blanks_only", " \n\t\r\n", "the file is empty"},
        RefusedCase{"not_json", "Target A at 10:00, 045 degrees, 8 miles",
                    "line 1, column 1: syntax error while parsing value - invalid literal", Match::Start},
        RefusedCase{"truncated_mid_array", Cut(R"({"time": "10:06)"),
                    "line 14, column 7: syntax error while parsing value - unexpected end of input", Match::Start},
        RefusedCase{"truncated_in_a_string", Cut(R"(11:03:00.000")"),
                    "line 18, column 17: syntax error while parsing value - invalid string: missing closing quote",
                    Match::Start},
        RefusedCase{"german_decimal_comma", Edited(R"("bearingDeg": 10.5)", R"("bearingDeg": 10,5)"),
                    "line 12, column 49: syntax error while parsing object key - unexpected number literal",
                    Match::Start},
        RefusedCase{"trailing_comma", Edited(R"("current": "B")", R"("current": "B",)"),
                    "line 23, column 1: syntax error while parsing object key - unexpected '}'", Match::Start},
        RefusedCase{"text_after_the_object", Base + "{}", "line 24, column 1: syntax error while parsing value - "
                    "unexpected '{'; expected end of input"},
        RefusedCase{"number_too_large", Edited("\"distanceNm\": 8.5", "\"distanceNm\": 1e400"),
                    "line 12, column 70: number overflow parsing '1e400'"},
        RefusedCase{"nan_literal", Edited("\"distanceNm\": 8.5", "\"distanceNm\": NaN"),
                    "line 12, column 66: syntax error while parsing value - invalid literal", Match::Start},
        RefusedCase{"array_at_the_top", "[" + Base + "]", "the file holds an array; an exercise file holds one object"},
        RefusedCase{"too_long", std::string(MaxExerciseTextBytes + 1, ' '),
                    "the file is 1048577 bytes; an exercise file is at most 1048576"},
        RefusedCase{"key_twice", Edited(R"("version": 1,)", R"("version": 1, "version": 1,)"), "version: given twice"},
        RefusedCase{"key_twice_in_an_observation",
                    Edited(R"("distanceNm": 7.25})", R"("distanceNm": 7.25, "time": "11:06:00"})"),
                    "targets[1].observations[2].time: given twice"},
        // The header
        RefusedCase{"version_99", Edited(R"("version": 1,)", R"("version": 99,)"),
                    "version: 99 is newer than this program reads (2)"},
        RefusedCase{"version_0", Edited(R"("version": 1,)", R"("version": 0,)"),
                    "version: 0 is no version of this format; they start at 1"},
        RefusedCase{"version_text", Edited(R"("version": 1,)", R"("version": "1",)"),
                    "version: \"1\" is not a number"},
        RefusedCase{"version_fraction", Edited(R"("version": 1,)", R"("version": 1.5,)"),
                    "version: 1.5 is not a whole number"},
        RefusedCase{"version_missing", Edited(R"("version": 1,)", ""), "version: missing"},
        RefusedCase{"format_other", Edited(R"("orvik-exercise")", R"("gpx")"),
                    "format: \"gpx\" is not \"orvik-exercise\""},
        RefusedCase{"format_missing", Edited(R"("format": "orvik-exercise",)", ""), "format: missing"},
        RefusedCase{"newer_version_with_a_new_field",
                    Edited(R"("version": 1,)", R"("version": 3, "radarBand": "X",)"),
                    "version: 3 is newer than this program reads (2)"},
        RefusedCase{"unknown_field", Edited(R"("solveFrom")", R"("colour": "red", "solveFrom")"),
                    "colour: not a field of this format"},
        // Settings
        RefusedCase{"title_number", Edited(R"("Two contacts")", "2"), "title: 2 is not a string"},
        RefusedCase{"own_course_360", Edited(R"("courseDeg": 45.0)", R"("courseDeg": 360)"),
                    "ownShip.courseDeg: 360 is outside 0 to under 360"},
        RefusedCase{"own_speed_51", Edited(R"("speedKn": 12.0)", R"("speedKn": 50.5)"),
                    "ownShip.speedKn: 50.5 is outside 0 to 50"},
        RefusedCase{"own_speed_text", Edited(R"("speedKn": 12.0)", R"("speedKn": "12")"),
                    "ownShip.speedKn: \"12\" is not a number"},
        RefusedCase{"own_ship_array", Edited(R"({"courseDeg": 45.0, "speedKn": 12.0})", "[45, 12]"),
                    "ownShip: an array is not an object"},
        RefusedCase{"own_ship_unknown_field", Edited(R"("speedKn": 12.0)", R"("speedKn": 12.0, "headingDeg": 3)"),
                    "ownShip.headingDeg: not a field of this format"},
        RefusedCase{"range_5", Edited(R"("rangeNm": 12)", R"("rangeNm": 5)"),
                    "display.rangeNm: 5 is not one of 1, 3, 6, 9, 12, 24, 48"},
        RefusedCase{"range_fraction", Edited(R"("rangeNm": 12)", R"("rangeNm": 6.5)"),
                    "display.rangeNm: 6.5 is not one of 1, 3, 6, 9, 12, 24, 48"},
        RefusedCase{"rings_4", Edited(R"("ringsNm": 2)", R"("ringsNm": 4)"),
                    "display.ringsNm: 4 is not one of 1, 2, 3, 6, 9, 12, 24"},
        RefusedCase{"rings_shown_text", Edited(R"("ringsShown": true)", R"("ringsShown": "yes")"),
                    "display.ringsShown: \"yes\" is not true or false"},
        RefusedCase{"vector_minutes_0", Edited(R"("minutes": 6)", R"("minutes": 0)"),
                    "vectors.minutes: 0 is outside 1 to 60"},
        RefusedCase{"vector_minutes_61", Edited(R"("minutes": 6)", R"("minutes": 61)"),
                    "vectors.minutes: 61 is outside 1 to 60"},
        RefusedCase{"vector_minutes_fraction", Edited(R"("minutes": 6)", R"("minutes": 6.5)"),
                    "vectors.minutes: 6.5 is not a whole number"},
        RefusedCase{"vector_mode_unknown", Edited(R"("mode": "both")", R"("mode": "sideways")"),
                    "vectors.mode: \"sideways\" is not one of \"true\", \"relative\", \"both\""},
        RefusedCase{"vector_mode_json_true", Edited(R"("mode": "both")", R"("mode": true)"),
                    "vectors.mode: true is not a string"},
        RefusedCase{"cpa_10", Edited(R"("cpaNm": 2.0)", R"("cpaNm": 10)"), "limits.cpaNm: 10 is outside 0.1 to 9.9"},
        RefusedCase{"cpa_below", Edited(R"("cpaNm": 2.0)", R"("cpaNm": 0.09)"),
                    "limits.cpaNm: 0.09 is outside 0.1 to 9.9"},
        RefusedCase{"tcpa_100", Edited(R"("tcpaMin": 30)", R"("tcpaMin": 100)"),
                    "limits.tcpaMin: 100 is outside 1 to 99"},
        RefusedCase{"solve_from_unknown", Edited(R"("solveFrom": "marks")", R"("solveFrom": "guess")"),
                    "solveFrom: \"guess\" is not one of \"marks\", \"observations\""},
        // Targets
        RefusedCase{"eleven_targets", WithTargets(11, 1), "targets: 11 targets; an exercise holds at most 10"},
        RefusedCase{"no_targets", WithTargets(0, 0), "targets: no targets; an exercise holds 1 to 10"},
        RefusedCase{"targets_missing", R"({"format": "orvik-exercise", "version": 1})", "targets: missing"},
        RefusedCase{"target_not_an_object", Edited(R"({"letter": "A", "observations": [)", R"(7, {"letter": "A", "observations": [)"),
                    "targets[0]: 7 is not an object"},
        RefusedCase{"letter_k", Edited(R"("letter": "B")", R"("letter": "K")"), "targets[1].letter: \"K\" is not a letter A to J"},
        RefusedCase{"letter_lower_case", Edited(R"("letter": "B")", R"("letter": "b")"), "targets[1].letter: \"b\" is not a letter A to J"},
        RefusedCase{"letter_two", Edited(R"("letter": "B")", R"("letter": "BB")"), "targets[1].letter: \"BB\" is not a letter A to J"},
        RefusedCase{"letter_twice", Edited(R"("letter": "B")", R"("letter": "A")"),
                    "targets[1].letter: \"A\" is also the letter of targets[0]"},
        RefusedCase{"letter_missing", Edited(R"("letter": "B", )", ""), "targets[1].letter: missing"},
        RefusedCase{"current_unknown", Edited(R"("current": "B")", R"("current": "C")"), "current: \"C\" is the letter of no target"},
        // Observations
        RefusedCase{"eleven_observations", WithTargets(1, 11), "targets[0].observations: 11 observations; a target holds at most 10"},
        RefusedCase{"bearing_360", Edited(R"("bearingDeg": 33.25)", R"("bearingDeg": 360)"),
                    "targets[1].observations[3].bearingDeg: 360 is outside 0 to under 360"},
        RefusedCase{"bearing_negative", Edited(R"("bearingDeg": 10.5)", R"("bearingDeg": -0.5)"),
                    "targets[0].observations[0].bearingDeg: -0.5 is outside 0 to under 360"},
        RefusedCase{"distance_49", Edited(R"("distanceNm": 8.5)", R"("distanceNm": 49)"),
                    "targets[0].observations[0].distanceNm: 49 is outside 0 to 48"},
        RefusedCase{"distance_null", Edited(R"("distanceNm": 6.25)", R"("distanceNm": null)"),
                    "targets[1].observations[3].distanceNm: null is not a number"},
        RefusedCase{"distance_missing", Edited(R"(, "distanceNm": 6.5)", ""),
                    "targets[0].observations[2].distanceNm: missing"},
        RefusedCase{"time_25", Edited(R"("10:00:00.000")", R"("25:00:00")"),
                    "targets[0].observations[0].time: \"25:00:00\" has hour 25; hours run 00 to 23"},
        RefusedCase{"time_minute_60", Edited(R"("11:09:00.000")", R"("11:60:00.000")"),
                    "targets[1].observations[3].time: \"11:60:00.000\" has minute 60; minutes run 00 to 59"},
        RefusedCase{"time_second_60", Edited(R"("11:09:00.000")", R"("11:09:60")"),
                    "targets[1].observations[3].time: \"11:09:60\" has second 60; seconds run 00 to 59"},
        RefusedCase{"time_short_hour", Edited(R"("10:03:00.000")", R"("9:03:00")"),
                    "targets[0].observations[1].time: \"9:03:00\" is not a time HH:MM:SS.mmm"},
        RefusedCase{"time_as_fraction", Edited(R"("10:03:00.000")", "0.42"),
                    "targets[0].observations[1].time: 0.42 is not a string"},
        // Times carry no date: a target's run longer than 12 hours could be read either way.
        RefusedCase{"run_over_twelve_hours", Edit(Edited(R"("10:03:00.000")", R"("18:30:00.000")"),
                                                  R"("10:09:00.000")", R"("02:00:00.000")"),
                    "targets[0].observations[3].time: The observation at 02:00:00 lies more than 12 hours from "
                    "target A's first, at 10:00:00: a plot covers at most 12 hours"},
        RefusedCase{"observation_unknown_field", Edited(R"("distanceNm": 5.5})", R"("distanceNm": 5.5, "speedKn": 3})"),
                    "targets[0].observations[3].speedKn: not a field of this format"},
        // The first fault in the file's order of fields wins: the header, settings, targets.
        RefusedCase{"first_fault_wins", Edit(Edited(R"("bearingDeg": 10.5)", R"("bearingDeg": 400)"),
                                             R"("tcpaMin": 30)", R"("tcpaMin": 0)"),
                    "limits.tcpaMin: 0 is outside 1 to 99"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// A file too long to read is refused with its own size; a reader reads at most one byte more
// than the limit, enough to tell, and passes the file's size along.
struct FileSizeCase {
    const char* name;
    std::size_t readBytes;  // blanks read from the file, or the base file when 0
    // Sixty-four bits wide, because 5368709120 is more than 32 bits can hold.
    std::uint64_t fileBytes;
    const char* message;  // empty when the text is read
};

class FileSizeTest : public testing::TestWithParam<FileSizeCase> {};

TEST_P(FileSizeTest, ARefusedFileGivesItsOwnSize) {
    const FileSizeCase& c = GetParam();
    // Blanks are enough for the length check, which comes before parsing: at 1048576 they pass it
    // and are then refused as an empty file, at 1048577 the size is named.
    const std::string text = c.readBytes == 0 ? Base : std::string(c.readBytes, ' ');
    // The second argument is the size for the message, as the text may be just the first part of
    // the file. With 0 the message gives the length of the text instead.
    const ExerciseReading reading = ReadExercise(text, c.fileBytes);
    EXPECT_EQ(reading.Message, c.message);
    // Ties the two results together: a value comes with an empty message, and a refusal with a
    // text.
    EXPECT_EQ(reading.Value.has_value(), std::string(c.message).empty());
}

// The limit is 1024 * 1024 = 1048576 bytes; 20 MB are 20 * 1048576 = 20971520 bytes, 5 GB
// 5 * 1024 * 1048576 = 5368709120.
INSTANTIATE_TEST_SUITE_P(
    Exercise, FileSizeTest,
    testing::Values(FileSizeCase{"twenty_megabytes", 1048577, 20971520,
                                 "the file is 20971520 bytes; an exercise file is at most 1048576"},
                    FileSizeCase{"five_gigabytes", 1048577, 5368709120,
                                 "the file is 5368709120 bytes; an exercise file is at most 1048576"},
                    FileSizeCase{"one_byte_over", 1048577, 1048577,
                                 "the file is 1048577 bytes; an exercise file is at most 1048576"},
                    // A file whose size cannot be told (a pipe gives 0): what was read is the least it is.
                    FileSizeCase{"size_not_known", 1048577, 0,
                                 "the file is 1048577 bytes; an exercise file is at most 1048576"},
                    FileSizeCase{"at_the_limit_is_read_on", 1048576, 1048576, "the file is empty"},
                    FileSizeCase{"the_base_file", 0, 1000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Deeply nested texts are read without recursion, and a path in a message is cut to its end.
TEST(ReadExerciseTest, ReadsDeepTextsAndShortensTheirPaths) {
    // Two runs of 200000 brackets are 400000 bytes, well under the limit of 1048576, so the text
    // is refused for its content and not for its length. A reader that called itself for each
    // level could use up the stack here.
    constexpr int Depth = 200000;
    const ExerciseReading arrays = ReadExercise(std::string(Depth, '[') + std::string(Depth, ']'));
    EXPECT_EQ(arrays.Message, "the file holds an array; an exercise file holds one object");

    std::string text;
    // Each round opens an object and an array, so 20000 rounds nest 40000 levels deep in about
    // 180000 bytes.
    for (int i = 0; i < Depth / 10; ++i) {
        text += R"({"k": [)";
    }
    // The fault lies in the innermost object. It is reported although the outer key "k" is no
    // field of the format, so repeated keys are found before field names are checked.
    text += R"({"x": 1, "x": 2})";
    for (int i = 0; i < Depth / 10; ++i) {
        text += "]}";
    }
    const ExerciseReading twice = ReadExercise(text);
    EXPECT_FALSE(twice.Value);
    // The path is k[0].k[0]...k[0].x; its last 200 bytes before the duplicate key are forty
    // ".k[0]".
    std::string tail;
    // Forty times five bytes are the 200 that are kept. The full path is 20000 * 5 - 1 = 99999
    // bytes long before ".x", the first k having no dot in front.
    for (int i = 0; i < 40; ++i) {
        tail += ".k[0]";
    }
    // The dots at the front mark the cut; the end is kept because it holds the place of the fault.
    EXPECT_EQ(twice.Message, "..." + tail + ".x: given twice");
}

TEST(ReadExerciseTest, MessagesShowBytesFromTheFileAsPrintableText) {
    // The file holds the two characters \n, which JSON turns into a line break, followed by the
    // two bytes of one UTF-8 letter.
    const ExerciseReading reading = ReadExercise(Edited(R"("letter": "B")", "\"letter\": \"\\n\xC3\xA5\""));
    ASSERT_FALSE(reading.Value);
    // The bytes are shown one by one as \x with two upper-case hex digits, so the message stays on
    // one line and readable whatever the file holds.
    EXPECT_EQ(reading.Message, "targets[1].letter: \"\\x0A\\xC3\\xA5\" is not a letter A to J");
}

// ---------------------------------------------------------------------------------------
// The record's own check

struct FaultCase {
    std::string name;
    // A plain function pointer: the lambdas in the table convert to it as long as they capture
    // nothing.
    void (*change)(Exercise&);
    std::string message;
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class ExerciseFaultTest : public testing::TestWithParam<FaultCase> {};

// Each case gets a fresh Busy exercise, known to be valid, and spoils it, so the message can only
// come from that change.
TEST_P(ExerciseFaultTest, NamesTheFirstBadValue) {
    Exercise e = Busy();
    ASSERT_EQ(ExerciseFault(e), "");
    GetParam().change(e);
    EXPECT_EQ(ExerciseFault(e), GetParam().message);
}

// Busy's targets are C, A and J at indexes 0 to 2, with J current. Some changes cause a second
// fault, and the order of the checks decides: without targets, or with J renamed to C, the current
// letter names no target either, yet the target list is reported first. NaN compares false with
// both limits and must still be refused. The mode value 7 is valid for the enum's type but matches
// no name the writer could put out.
INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseFaultTest,
    testing::Values(
        FaultCase{"course_nan", [](Exercise& e) { e.Settings.OwnCourseDeg = std::nan(""); },
                  "ownShip.courseDeg: nan is outside 0 to under 360"},
        FaultCase{"rings_5", [](Exercise& e) { e.Settings.RingsNm = 5; },
                  "display.ringsNm: 5 is not one of 1, 2, 3, 6, 9, 12, 24"},
        FaultCase{"vector_mode_unknown", [](Exercise& e) { e.Settings.Vectors = static_cast<VectorMode>(7); },
                  "vectors.mode: not a known mode"},
        FaultCase{"solve_mode_unknown", [](Exercise& e) { e.Settings.Solve = static_cast<SolveMode>(7); },
                  "solveFrom: not a known mode"},
        FaultCase{"no_targets", [](Exercise& e) { e.Targets.clear(); },
                  "targets: 0 targets; an exercise holds 1 to 10"},
        FaultCase{"letter_twice", [](Exercise& e) { e.Targets[2].Letter = 'C'; },
                  "targets[2].letter: \"C\" is also the letter of targets[0]"},
        FaultCase{"letter_nul", [](Exercise& e) { e.Targets[1].Letter = '\0'; },
                  "targets[1].letter: \"\\x00\" is not a letter A to J"},
        FaultCase{"eleven_observations", [](Exercise& e) { e.Targets[1].Observations.resize(11); },
                  "targets[1].observations: 11 observations; a target holds at most 10"},
        FaultCase{"time_one_day", [](Exercise& e) { e.Targets[2].Observations[1].Time = 1.0; },
                  "targets[2].observations[1].time: 1 is outside 0 to under 1 day"},
        FaultCase{"distance_infinite",
                  [](Exercise& e) {
                      // JSON has no way to write infinity or NaN, so such values reach the check
                      // only from a record built in the program, never from a file.
                      e.Targets[0].Observations[0].Distance = std::numeric_limits<double>::infinity();
                  },
                  "targets[0].observations[0].distanceNm: inf is outside 0 to 48"},
        FaultCase{"current_missing", [](Exercise& e) { e.Current = 'B'; },
                  "current: \"B\" is the letter of no target"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvik
