// The names of the user's changes, as Undo and Redo carry them in the Edit menu.
#include <gtest/gtest.h>

#include "model/change_names.h"
#include "model/entries.h"

namespace orvik {
namespace {

// Checks the wording of each change name and of the clock times inside them. A table pairs text
// built by the naming functions with the text expected, and one parameterised test compares the
// two. Times reach those functions as fractions of a day, which this helper makes: 10:06 is 36360
// / 86400, about 0.42083. A separate test covers how such fractions round.
double Clock(int hours, int minutes, int seconds = 0) {
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// The naming function is called where the row is written, so the test body receives two finished
// strings.
struct NameCase {
    std::string made;
    std::string expected;
};

class ChangeNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ChangeNameTest, ReadsAsTheBridgeSaysIt) {
    EXPECT_EQ(GetParam().made, GetParam().expected);
}

// No name generator is given, so gtest numbers the rows from 0; a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeNameTest,
    testing::Values(
        NameCase{AddObservationName(TPlot{Clock(10, 6), 90, 5}, 'A'), "Add observation 10:06 to A"},
        NameCase{AddObservationName(TPlot{Clock(0, 0, 30), 90, 5}, 'J'), "Add observation 00:00:30 to J"},
        NameCase{RemoveObservationName(TPlot{Clock(23, 59), 90, 5}, 'B'), "Remove observation 23:59 from B"},
        NameCase{NewTargetName('B'), "New target B"},
        NameCase{DeleteTargetName('C', false), "Delete target C"},
        NameCase{DeleteTargetName('A', true), "Clear target A"},
        NameCase{OwnShipName(45, 12.5), "Own ship 045\u00B0 12.5 kn"},
        NameCase{OwnShipName(0, 0), "Own ship 000\u00B0 0.0 kn"},
        NameCase{OwnShipName(5.5, 8), "Own ship 005.5\u00B0 8.0 kn"},
        NameCase{OwnShipName(359.9, 30), "Own ship 359.9\u00B0 30.0 kn"},
        NameCase{RangeName(12), "Range 12 M"}, NameCase{RingsName(2), "Rings every 2 M"},
        NameCase{RingSwitchName(false), "Hide rings"}, NameCase{RingSwitchName(true), "Show rings"},
        NameCase{VectorTimeName(6), "Vectors of 6 min"},
        NameCase{VectorModeName(VectorMode::True), "True vectors"},
        NameCase{VectorModeName(VectorMode::Relative), "Relative vectors"},
        NameCase{VectorModeName(VectorMode::Both), "True and relative vectors"},
        NameCase{SolveModeName(SolveMode::PlottedMarks), "Solve from plotted marks"},
        NameCase{LimitsName(2, 30), "Limits 2.0 M, 30.0 min"}, NameCase{TitleAndNoteName(), "Title and note"},
        NameCase{ClockToTheSecond(Clock(9, 5)), "09:05:00"},
        NameCase{SameTimeRefusal('A', Clock(12, 0)), "Target A already has an observation at 12:00:00"},
        NameCase{SameTimeRefusal('J', Clock(0, 0, 7)), "Target J already has an observation at 00:00:07"}));

// A time a hair short of a whole minute, as arithmetic leaves it, reads as that minute.
TEST(ChangeNameTest, RoundsTheClockToTheNearestSecond) {
    // 1e-9 of a day is about 0.09 ms, so cutting off instead of rounding would read 10:05:59.
    EXPECT_EQ(ClockName(Clock(10, 6) - 1e-9), "10:06");
    // 23:59:59.6 rounds up to 24:00:00, which must wrap to midnight and not read 24:00.
    EXPECT_EQ(ClockName(Clock(23, 59, 59) + 0.6 / 86400.0), "00:00");
}

}  // namespace
}  // namespace orvik
