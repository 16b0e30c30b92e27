// Bearings typed true or relative to the bow, and the gyro error, against cases worked by
// hand: relative + course, gyro + easterly error, gyro - westerly error, round the card.
#include <gtest/gtest.h>

#include <string>

#include "model/own_track.h"
#include "model/typed_bearing.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;

// Checks the path from typed text to a true bearing: ReadBearingText and ReadGyroErrorText turn
// the texts into figures or a reason for refusal, and TrueBearingAt joins them with the own ship's
// course at a given time. The tables try one text per row. The tests after them go through
// ReadObservationAt and ReadOwnChange, which must also name the box at fault. Where a course
// change matters, StartOwnLeg has to put it into the state before any bearing is worked out.
struct BearingCase {
    std::string name;
    std::string text;
    double ownCourse;
    std::string gyroError;
    TypedKind kind;
    double trueDeg;  // when accepted
};

// The plain TEST cases below share this suite name but take no parameter; the rows of the table
// are registered apart from them, under the prefix Cases.
class TypedBearingTest : public testing::TestWithParam<BearingCase> {};

TEST_P(TypedBearingTest, IsMadeTrue) {
    const BearingCase& c = GetParam();
    PlotState state = test::StateAt(405);
    state.OwnCOG = c.ownCourse;
    const TypedBearing bearing = ReadBearingText(c.text, LocaleFacts{});
    // The kind is settled first, because the figure of a refused text means nothing: "360R" ends
    // here and the 0 in its row is only a filler.
    ASSERT_EQ(bearing.Kind, c.kind);
    if (c.kind != TypedKind::Accepted) {
        return;
    }
    const TypedGyroError error = ReadGyroErrorText(c.gyroError, LocaleFacts{});
    ASSERT_EQ(error.Kind, TypedKind::Accepted);
    // No leg is started here, so OwnCOG is the course at 12:00. The sum is brought back into 0 to
    // 360 either way: 359.5 + 1 = 360.5 gives 0.5, and 0.5 - 2 = -1.5 gives 358.5. A relative
    // bearing gets the error passed in too but must ignore it: 90 + 90 stays 180 with 1.5 E.
    EXPECT_NEAR(TrueBearingAt(state, bearing, At(12, 0), error.Deg), c.trueDeg, 1e-12);
}

// 0 is accepted and 360 refused, with or without the R. A negative bearing counts as a number out
// of range, not as unreadable text. The row names become test names, so they must be unique and
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedBearingTest,
    testing::Values(
        // 045 on the bow, heading 350: 350 + 45 = 395, 035.
        BearingCase{"relative_045_heading_350", "045R", 350, "0", TypedKind::Accepted, 35},
        BearingCase{"relative_350_heading_020", "350R", 20, "0", TypedKind::Accepted, 10},
        BearingCase{"relative_dead_ahead_heading_north", "0R", 0, "0", TypedKind::Accepted, 0},
        BearingCase{"relative_dead_astern", "180r", 200, "0", TypedKind::Accepted, 20},
        BearingCase{"relative_with_blanks", " 12.5 r ", 100, "0", TypedKind::Accepted, 112.5},
        BearingCase{"relative_takes_no_gyro_error", "090R", 90, "1.5 E", TypedKind::Accepted, 180},
        BearingCase{"true_045_error_1_5_east", "045", 0, "1.5 E", TypedKind::Accepted, 46.5},
        BearingCase{"true_359_5_error_1_east", "359.5", 0, "1 E", TypedKind::Accepted, 0.5},
        BearingCase{"true_000_5_error_2_west", "000.5", 0, "2 W", TypedKind::Accepted, 358.5},
        BearingCase{"true_001_error_1_west", "1", 0, "1w", TypedKind::Accepted, 0},
        BearingCase{"true_without_error", "123.4", 0, "0", TypedKind::Accepted, 123.4},
        BearingCase{"relative_360", "360R", 0, "0", TypedKind::OutOfRange, 0},
        BearingCase{"relative_negative", "-1R", 0, "0", TypedKind::OutOfRange, 0},
        BearingCase{"true_360", "360", 0, "0", TypedKind::OutOfRange, 0},
        BearingCase{"only_the_letter", "R", 0, "0", TypedKind::NotANumber, 0},
        BearingCase{"two_letters", "45RR", 0, "0", TypedKind::NotANumber, 0},
        BearingCase{"another_letter", "45 L", 0, "0", TypedKind::NotANumber, 0},
        BearingCase{"empty", "", 0, "0", TypedKind::NotANumber, 0}),
    [](const testing::TestParamInfo<BearingCase>& i) { return i.param.name; });

// The side is carried by the sign of deg, so "2 W" and "2w" both expect -2.
struct GyroCase {
    std::string name;
    std::string text;
    TypedKind kind;
    double deg;  // east positive, when accepted
};

class GyroErrorTest : public testing::TestWithParam<GyroCase> {};

TEST_P(GyroErrorTest, IsReadWithItsSide) {
    const GyroCase& c = GetParam();
    const TypedGyroError error = ReadGyroErrorText(c.text, LocaleFacts{});
    ASSERT_EQ(error.Kind, c.kind);
    if (c.kind == TypedKind::Accepted) {
        // An exact comparison will do, as the accepted figures are whole or halves. "0.0 W" passes
        // even if it is read as minus zero, which compares equal to 0.
        EXPECT_EQ(error.Deg, c.deg);
    }
}

// The limit of 10 is itself accepted. Only a zero may go without a side; 1.5 alone is refused as
// NoSide. A sign together with a letter is refused as well, so that "-1 W" cannot be taken for
// either side.
INSTANTIATE_TEST_SUITE_P(Texts, GyroErrorTest,
                         testing::Values(GyroCase{"east_with_blank", "1.5 E", TypedKind::Accepted, 1.5},
                                         GyroCase{"west_whole", "2 W", TypedKind::Accepted, -2},
                                         GyroCase{"west_lower_case_no_blank", "2w", TypedKind::Accepted, -2},
                                         GyroCase{"east_among_blanks", " 0.5 e ", TypedKind::Accepted, 0.5},
                                         GyroCase{"zero_without_side", "0", TypedKind::Accepted, 0},
                                         GyroCase{"zero_west", "0.0 W", TypedKind::Accepted, 0},
                                         GyroCase{"the_limit", "10 W", TypedKind::Accepted, -10},
                                         GyroCase{"beyond_the_limit", "10.5 E", TypedKind::OutOfRange, 0},
                                         GyroCase{"no_side", "1.5", TypedKind::NoSide, 0},
                                         GyroCase{"side_without_number", "E", TypedKind::NotANumber, 0},
                                         GyroCase{"signed_and_sided", "+1 E", TypedKind::NotANumber, 0},
                                         GyroCase{"negative_and_sided", "-1 W", TypedKind::NotANumber, 0},
                                         GyroCase{"north_is_no_side", "1.5 N", TypedKind::NotANumber, 0},
                                         GyroCase{"empty", "", TypedKind::NotANumber, 0}),
                         [](const testing::TestParamInfo<GyroCase>& i) { return i.param.name; });

TEST(TypedBearingTest, ReadsTheLocaleDecimalSeparator) {
    LocaleFacts comma;
    comma.DecimalSeparator = ",";
    EXPECT_EQ(ReadBearingText("12,5R", comma).Deg, 12.5);
    EXPECT_EQ(ReadGyroErrorText("1,5 W", comma).Deg, -1.5);
    // Writing uses the same separator as reading, so the text shown can be typed back: "1,5 W"
    // reads as -1.5 and -1.5 is written "1,5 W".
    EXPECT_EQ(GyroErrorText(-1.5, comma), "1,5 W");
}

TEST(TypedBearingTest, WritesTheGyroErrorWithItsSide) {
    EXPECT_EQ(GyroErrorText(1.5, LocaleFacts{}), "1.5 E");
    // One decimal is written even for a whole figure, and the letter takes the place of the minus
    // sign.
    EXPECT_EQ(GyroErrorText(-2, LocaleFacts{}), "2.0 W");
    EXPECT_EQ(GyroErrorText(0, LocaleFacts{}), "0.0");
    // Too small to show a tenth: no side either.
    EXPECT_EQ(GyroErrorText(-0.01, LocaleFacts{}), "0.0");
}

// A relative bearing is turned by the course steered when it was taken.
TEST(TypedBearingTest, RelativeBearingsTakeTheCourseInForceThen) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 0;
    state.OwnSOG = 12;
    // The own ship steers 000 up to 10:06 and 090 from then on. Without this leg the bearing at
    // 10:09 would be worked from the old course.
    ASSERT_TRUE(StartOwnLeg(state, At(10, 6), 90, 12));
    const TypedBearing bearing = ReadBearingText("045R", LocaleFacts{});
    // The same text gives 0 + 45 = 45 before the change and 90 + 45 = 135 after it.
    EXPECT_EQ(TrueBearingAt(state, bearing, At(10, 3), 0), 45);
    EXPECT_EQ(TrueBearingAt(state, bearing, At(10, 9), 0), 135);
    const TypedBearing gyro = ReadBearingText("045", LocaleFacts{});
    // A bearing without the R does not depend on the course; only the error is applied, 45 - 2 =
    // 43.
    EXPECT_EQ(TrueBearingAt(state, gyro, At(10, 3), -2), 43);
}

// The target dialog's entry: the observation of ReadObservation, its bearing made true. Cases
// worked by hand: own ship 000 until 10:06, then 090; gyro error 1.5 E.
TEST(TypedBearingTest, AnObservationIsTakenWithItsBearingMadeTrue) {
    PlotState state = test::StateAt(405);
    state.OwnCOG = 0;
    state.OwnSOG = 12;
    ASSERT_TRUE(StartOwnLeg(state, At(10, 6), 90, 12));
    struct Case {
        const char* name;
        const char* time;
        const char* bearing;
        // When set, a bearing typed without the R is taken as relative too.
        bool allRelative;
        double gyroError;
        double trueDeg;
    };
    const Case cases[] = {
        {"true_no_gyro", "10:03", "045", false, 0, 45},
        {"true_with_gyro_east", "10:03", "045", false, 1.5, 46.5},
        {"true_with_gyro_west_across_north", "10:03", "001", false, -2, 359},
        {"relative_before_the_change", "10:03", "045R", false, 1.5, 45},
        {"relative_after_the_change", "10:09", "045 r", false, 1.5, 135},
        {"relative_across_north", "10:09", "300R", false, 0, 30},
        {"switch_makes_every_bearing_relative", "10:09", "300", true, 1.5, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One state serves all the rows, so the error is written afresh each time; a relative row
        // with 1.5 here shows that it is left out.
        state.GyroErrorDeg = c.gyroError;
        // On 090 at 10:09, "300R" and "300" with the switch set both make 90 + 300 = 390, that is
        // 30. Across north the other way, 1 - 2 = -1 makes 359.
        const ObservationEntry entry =
            ReadObservationAt(state, c.time, c.bearing, "5", LocaleFacts{}, c.allRelative);
        // Stops before an empty Plot is read, and shows the message that refused it.
        ASSERT_TRUE(entry.Plot.has_value()) << entry.Message;
        EXPECT_NEAR(entry.Plot->Azimuth, c.trueDeg, 1e-12);
        EXPECT_EQ(entry.Plot->Distance, 5);
    }
    // A fault in any box is told as for a true bearing, the R taken off first.
    state.GyroErrorDeg = 0;
    for (const char* bearing : {"360R", "abcR", "R", "-1"}) {
        SCOPED_TRACE(bearing);
        const ObservationEntry typed = ReadObservationAt(state, "10:09", bearing, "5", LocaleFacts{}, false);
        std::string bare = bearing;
        // The bare text is what ReadObservation should be given: "360R" becomes "360", "R" becomes
        // empty and "-1" stays as it is. Both ways must end in the same message.
        if (!bare.empty() && bare.back() == 'R') {
            bare.pop_back();
        }
        const ObservationEntry plain = ReadObservation("10:09", bare, "5", LocaleFacts{});
        EXPECT_FALSE(typed.Plot.has_value());
        EXPECT_EQ(typed.Message, plain.Message);
        EXPECT_EQ(typed.Refused, ObservationBox::Azimuth);
    }
    // The list shows both bearings.
    const TPlot plot{At(10, 9), 135, 5};
    // The course is looked up at the plot's own time: at 10:09 it is 090, so 135 - 90 = 45.
    EXPECT_NEAR(RelativeBearingOf(state, plot), 45, 1e-12);
    EXPECT_EQ(ObservationLineWithRelative(state, plot, LocaleFacts{}),
              ObservationLine(plot, LocaleFacts{}) + "  R 045.00\u00B0");
}

TEST(TypedBearingTest, TheOwnShipsGyroErrorAndFromTimeAreReadOrRefusedWithTheirBox) {
    const OwnChangeEntry both = ReadOwnChange("1.5 E", std::string_view("10:06"), LocaleFacts{});
    ASSERT_TRUE(both.Accepted) << both.Message;
    EXPECT_EQ(both.GyroErrorDeg, 1.5);
    ASSERT_TRUE(both.FromTime.has_value());
    EXPECT_NEAR(*both.FromTime, At(10, 6), 1e-12);
    // No time passed at all is not a fault: the entry is accepted and FromTime stays empty.
    const OwnChangeEntry noRow = ReadOwnChange("2 w", std::nullopt, LocaleFacts{});
    ASSERT_TRUE(noRow.Accepted);
    EXPECT_EQ(noRow.GyroErrorDeg, -2);
    EXPECT_FALSE(noRow.FromTime.has_value());
    struct Refused {
        const char* gyro;
        const char* from;
        OwnChangeBox box;
        const char* message;
    };
    // Each row spoils one box and leaves the other valid, so the box reported can only come from
    // the fault meant.
    for (const Refused& r : {
             Refused{"1.5", "10:06", OwnChangeBox::GyroError,
                     "Type the gyro error with its side, such as 1.5 E or 2 W"},
             Refused{
                 "15 E", "10:06", OwnChangeBox::GyroError,
                 "A gyro error of more than 10\u00B0 is a fault of the compass, not a figure to plot with"},
             Refused{"0", "ten past", OwnChangeBox::FromTime,
                     "Type the time the own ship changed course or speed, as the observations' times"},
         }) {
        SCOPED_TRACE(r.gyro);
        const OwnChangeEntry entry = ReadOwnChange(r.gyro, std::string_view(r.from), LocaleFacts{});
        EXPECT_FALSE(entry.Accepted);
        EXPECT_EQ(entry.Refused, r.box);
        EXPECT_EQ(entry.Message, r.message);
    }
}

// The latest observation among all targets, across midnight as the plot's times run.
TEST(TypedBearingTest, TheChangeIsOfferedAtTheLatestObservation) {
    PlotState state = test::StateAt(405);
    // With no observation there is no time to offer, rather than a midnight that could be mistaken
    // for one.
    EXPECT_FALSE(LatestObservationTime(state).has_value());
    AddPlot(state, TPlot{At(23, 50), 10, 5});
    AddTarget(state);
    // 00:04 is the smallest clock time and is not the last one added, so neither the greatest
    // figure nor the order of entry would give the right answer.
    AddPlot(state, TPlot{At(0, 4), 20, 5});
    AddPlot(state, TPlot{At(23, 58), 20, 5});
    ASSERT_TRUE(LatestObservationTime(state).has_value());
    EXPECT_NEAR(*LatestObservationTime(state), At(0, 4), 1e-12);
}

}  // namespace
}  // namespace orvik
