// The exercise file under the C library's locale set as Qt sets it from the desktop: German
// and Finnish write a comma for decimals, Pashto a two-byte Arabic decimal separator. The
// file reads and writes the same under each as under the classic locale. The locales are
// compiled into the build tree (see tests/CMakeLists.txt), so the test needs none installed.
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files/exercise_file.h"
#include "exercise_printing.h"
#include "platform/classic_numbers.h"

namespace orvik {
namespace {

std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Numbers with long mantissas in every double field, so a comma or a cut-off digit shows.
Exercise ManyDigits() {
    Exercise e;
    e.Settings.OwnCourseDeg = 359.99999999999994;
    e.Settings.OwnSpeedKn = 0.1 + 0.2;
    e.Settings.CpaLimitNm = 1.0 / 3.0 + 1.0;
    e.Targets = {{'A', {{0.5, 12.5, 47.999999999999993}, {0.25, 1e-7, 5e-324}}},
                 {'B', {{0.75, 1.0 / 7.0, 0.5}}}};
    return e;
}

struct LocaleCase {
    std::string name;
    std::string locale;        // as setlocale takes it
    std::string decimalPoint;  // what localeconv gives under it
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

class ExerciseLocaleTest : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        // A second reading of the classic results, under the row's locale, follows in each test.
        ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
        exampleText_ = FileText(ORVIK_EXAMPLE_FILE);
        ASSERT_FALSE(exampleText_.empty());
        classicExample_ = ReadExercise(exampleText_);
        ASSERT_TRUE(classicExample_.Value) << classicExample_.Message;
        classicText_ = ExerciseText(ManyDigits());

        setenv("LOCPATH", ORVIK_TEST_LOCALE_DIR, 1);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale.c_str()), nullptr)
            << GetParam().locale << " is not in " << ORVIK_TEST_LOCALE_DIR;
        // The locale is in force: the C library now reads and writes numbers its way.
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), GetParam().decimalPoint);
        ASSERT_EQ(std::strtod("12.5", nullptr), 12.0);
    }

    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    std::string exampleText_;
    ExerciseReading classicExample_;
    std::string classicText_;
};

TEST_P(ExerciseLocaleTest, ReadsTheSameValues) {
    const ExerciseReading reading = ReadExercise(exampleText_);
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_EQ(*reading.Value, *classicExample_.Value);
    EXPECT_EQ(reading.Value->Targets[1].Observations[3].Azimuth, 309.25);
    EXPECT_EQ(reading.Value->Targets[1].Observations[3].Distance, 5.45);

    const ExerciseReading digits = ReadExercise(classicText_);
    ASSERT_TRUE(digits.Value) << digits.Message;
    EXPECT_EQ(*digits.Value, ManyDigits());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(digits.Value->Targets[0].Observations[1].Distance),
              std::bit_cast<std::uint64_t>(5e-324));
}

TEST_P(ExerciseLocaleTest, WritesTheSameText) {
    EXPECT_EQ(ExerciseText(ManyDigits()), classicText_);
    EXPECT_EQ(ExerciseText(*classicExample_.Value), exampleText_);
}

TEST_P(ExerciseLocaleTest, RefusesADecimalCommaAsUnderAnyOtherLocale) {
    const std::string text =
        R"({"format": "orvik-exercise", "version": 1, "targets": [{"letter": "A", "observations": [)"
        R"({"time": "10:00:00", "bearingDeg": 12,5, "distanceNm": 3}]}]})";
    const ExerciseReading reading = ReadExercise(text);
    EXPECT_FALSE(reading.Value);
    EXPECT_THAT(reading.Message, testing::StartsWith("line 1, column 127: syntax error"));
}

TEST_P(ExerciseLocaleTest, TheClassicScopeHoldsOnlyWhileItLasts) {
    {
        const ClassicNumbersScope classic;
        EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
        EXPECT_EQ(std::strtod("12.5", nullptr), 12.5);
    }
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), GetParam().decimalPoint);
    EXPECT_EQ(std::strtod("12.5", nullptr), 12.0);
}

INSTANTIATE_TEST_SUITE_P(Exercise, ExerciseLocaleTest,
                         testing::Values(LocaleCase{"german", "de_DE.UTF-8", ","},
                                         LocaleCase{"finnish", "fi_FI.UTF-8", ","},
                                         LocaleCase{"pashto", "ps_AF.UTF-8", "\xD9\xAB"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvik
