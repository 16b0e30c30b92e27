// Version 2 of the exercise file: the own ship's track and each target's first fitted
// observation. A plot on one course, fitted whole, is still written and read as version 1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "files/exercise_file.h"
#include "files/exercise_state.h"
#include "exercise_printing.h"
#include "model/own_track.h"
#include "solution/target_manoeuvre.h"
#include "solution/plot_figures.h"
#include "solution/relative_motion.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;

// Reads the file in binary, so its line ends arrive as stored and the text can be compared exactly
// with what ExerciseText writes. A file that cannot be opened gives an empty string, which the
// search for the version in the first test then fails on.
std::string ExampleText() {
    std::ifstream in(ORVIK_EXAMPLE_FILE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Own ship 000 at 10 kn, 045 at 10 kn from 10:06, 090 at 12.5 kn from 00:03 across midnight;
// target A fitted from its third observation.
Exercise Tracked() {
    Exercise e;
    // The present course and speed repeat the last leg of the track, 090 at 12.5 kn. A reader
    // refuses a track whose last leg disagrees, so change the two together.
    e.Settings.OwnCourseDeg = 90;
    e.Settings.OwnSpeedKn = 12.5;
    e.Settings.OwnTrack = {{At(23, 40), 0, 10}, {At(23, 51), 45, 10}, {At(0, 3), 90, 12.5}};
    // The last figure of a target is FitFrom, counted from zero: 2 starts A at its 23:57
    // observation, and 0 fits all of B's.
    e.Targets = {
        {'A', {{At(23, 45), 30, 8}, {At(23, 51), 31, 7.5}, {At(23, 57), 33, 7}, {At(0, 3), 36, 6.5}}, 2},
        {'B', {{At(23, 50), 200, 4}}, 0}};
    e.Current = 'A';
    return e;
}

TEST(ExerciseVersionTest, AVersionOneFileOpensUnchanged) {
    const std::string text = ExampleText();
    // Holds the premise of the test: were the example saved as version 2, the checks below would
    // say nothing about version 1.
    ASSERT_NE(text.find("\"version\": 1,"), std::string::npos);
    const ExerciseReading reading = ReadExercise(text);
    ASSERT_TRUE(reading.Value) << reading.Message;
    // An empty track is how one course and speed throughout is held, and FitFrom 0 is how a target
    // fitted whole is held.
    EXPECT_TRUE(reading.Value->Settings.OwnTrack.empty());
    for (const ExerciseTarget& target : reading.Value->Targets) {
        EXPECT_EQ(target.FitFrom, 0);
    }
    // Written again it is the same text, still version 1.
    EXPECT_EQ(ExerciseText(*reading.Value), text);

    // Put into the plot, it is a track of one leg: the file's course and speed throughout.
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(*reading.Value, state));
    // OwnLegs gives one leg though the exercise carries no track, so code that walks the legs
    // needs no separate case for a ship that did not alter.
    ASSERT_EQ(OwnLegs(state).size(), 1u);
    EXPECT_EQ(OwnLegs(state)[0].CourseDeg, 45);
    EXPECT_EQ(OwnLegs(state)[0].SpeedKn, 12);
    EXPECT_TRUE(HeldOneLeg(state));
    const Exercise saved = ExerciseFromState(state);
    // The single leg must not come back as a stored track, or saving an old file from the plot
    // would turn it into version 2.
    EXPECT_EQ(saved.Settings, reading.Value->Settings);
    EXPECT_EQ(saved.Targets, reading.Value->Targets);
}

TEST(ExerciseVersionTest, AVersionTwoFileComesBackWhole) {
    const Exercise e = Tracked();
    EXPECT_EQ(ExerciseVersionOf(e), 2);
    const std::string text = ExerciseText(e);
    const ExerciseReading reading = ReadExercise(text);
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_EQ(*reading.Value, e);
    // Writing the read exercise again also compares the text, which would show a difference in
    // layout or number format that comparing the values cannot.
    EXPECT_EQ(ExerciseText(*reading.Value), text);

    // And through the plot: the track, the present course, the first fitted observation.
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(e, state));
    EXPECT_EQ(state.OwnTrack, e.Settings.OwnTrack);
    EXPECT_EQ(state.OwnCOG, 90);
    EXPECT_EQ(state.OwnSOG, 12.5);
    // A's observations already stand in time order, so its index passes into the plot unchanged. A
    // test further down covers the other case.
    EXPECT_EQ(state.Targets[0].FitFrom, 2);
    EXPECT_EQ(ExerciseFromState(state), e);
}

TEST(ExerciseVersionTest, WritesTheTrackAndTheFirstFittedInTheirPlaces) {
    Exercise e = Tracked();
    // The new last leg is still 090 at 12.5 kn, matching the present course and speed that Tracked
    // set.
    e.Settings.OwnTrack = {{At(10, 0), 0, 10}, {At(10, 6), 90, 12.5}};
    e.Targets = {{'A', {{At(10, 0), 30, 8}, {At(10, 6), 31, 7.5}}, 1}};
    const std::string text = ExerciseText(e);
    // The raw string pins spaces, line breaks, the order of the fields and one decimal in courses
    // and speeds. The refusal cases below search for pieces of this same layout, so a change of
    // layout breaks their edits too.
    EXPECT_NE(text.find(R"(  "version": 2,
  "ownShip": {
    "courseDeg": 90.0,
    "speedKn": 12.5,
    "track": [
      {
        "fromTime": "10:00:00.000",
        "courseDeg": 0.0,
        "speedKn": 10.0
      },
      {
        "fromTime": "10:06:00.000",
        "courseDeg": 90.0,
        "speedKn": 12.5
      }
    ]
  },)"),
              std::string::npos)
        << text;
    // The index follows the closed list of observations, and is written as a whole number without
    // a decimal.
    EXPECT_NE(text.find(R"(          "distanceNm": 7.5
        }
      ],
      "fitFrom": 1
    })"),
              std::string::npos)
        << text;
}

TEST(ExerciseVersionTest, OnlyWhatVersionOneCannotSayMakesVersionTwo) {
    Exercise e;
    EXPECT_EQ(ExerciseVersionOf(e), 1);
    // A default Exercise already holds a target, so its first one can be filled without adding
    // one.
    e.Targets[0].Observations = {{At(10, 0), 30, 8}, {At(10, 6), 31, 7.5}};
    e.Targets[0].FitFrom = 1;
    EXPECT_EQ(ExerciseVersionOf(e), 2);
    // Back to fitting everything, so that the track alone accounts for the version below.
    e.Targets[0].FitFrom = 0;
    // Both legs are 000 at 15 kn, so nothing changes at 10:06, yet two legs are a track and a
    // version 1 file has no field for one.
    e.Settings.OwnTrack = {{At(10, 0), 0, 15}, {At(10, 6), 0, 15}};
    EXPECT_EQ(ExerciseVersionOf(e), 2);
}

// A file's observations may stand out of time order; the first fitted is the one the file
// names, wherever the table puts it.
TEST(ExerciseVersionTest, TheFirstFittedIsTheObservationTheFileNames) {
    Exercise e;
    // In file order index 2 is the 10:06 observation. Sorted by time the table runs 10:00, 10:06,
    // 10:12, so the index has to become 1. Keeping 2 would start the fit at 10:12.
    e.Targets = {{'A', {{At(10, 12), 33, 7}, {At(10, 0), 30, 8}, {At(10, 6), 31, 7.5}}, 2}};
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(e, state));
    const Target& a = state.Targets[0];
    EXPECT_EQ(a.Plots[static_cast<std::size_t>(a.FitFrom)].Time, At(10, 6));
    EXPECT_EQ(a.FitFrom, 1);
}

// The valid text that the refusal cases start from. As each of them makes a single edit to it, the
// message they expect can be laid to that edit.
std::string TrackedText() {
    return ExerciseText(Tracked());
}

// Replaces the first place where the wanted text stands, so a phrase that occurs more than once
// needs enough of its surroundings to pick the right one. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = TrackedText();
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Replacing at npos would throw, so a phrase not found leaves the text as it was, after the
    // failure above has named it.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A gyro error alone makes a version 2 file; it comes back through the file and the plot,
// and a version 1 file or an error beyond the limit is refused with its field named.
TEST(ExerciseVersionTest, TheGyroErrorComesBackAndIsCheckedInTheFile) {
    Exercise e;
    e.Settings.GyroErrorDeg = -1.5;
    EXPECT_EQ(ExerciseVersionOf(e), 2);
    const std::string text = ExerciseText(e);
    EXPECT_NE(text.find("\"gyroErrorDeg\": -1.5"), std::string::npos) << text;
    const ExerciseReading reading = ReadExercise(text);
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_EQ(*reading.Value, e);
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(e, state));
    EXPECT_EQ(state.GyroErrorDeg, -1.5);
    EXPECT_EQ(ExerciseFromState(state), e);
    // None: left out, and version 1 as before.
    EXPECT_EQ(ExerciseText(Exercise{}).find("gyroErrorDeg"), std::string::npos);
    EXPECT_EQ(ExerciseVersionOf(Exercise{}), 1);

    // Works on a copy, so each edit starts from the valid text and not from the one before. A
    // phrase that is not found makes replace throw, which fails the test.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return ReadExercise(changed);
    };
    const ExerciseReading versionOne = edited("\"version\": 2", "\"version\": 1");
    EXPECT_FALSE(versionOne.Value);
    // A field of the later version is refused in a version 1 file and not passed over, so the
    // error cannot be lost without a word.
    EXPECT_EQ(versionOne.Message, "ownShip.gyroErrorDeg: not a field of this format");
    const ExerciseReading tooLarge = edited("-1.5", "12.0");
    EXPECT_FALSE(tooLarge.Value);
    EXPECT_EQ(tooLarge.Message, "ownShip.gyroErrorDeg: 12 is outside -10 to 10");
    e.Settings.GyroErrorDeg = 10.5;
    // The same limit holds for an exercise in memory, with the same field name and wording as the
    // reader gives.
    EXPECT_EQ(ExerciseFault(e), "ownShip.gyroErrorDeg: 10.5 is outside -10 to 10");
}

TEST(ExerciseVersionTest, TheEblAndVrmComeBackAndAreCheckedInTheFile) {
    Exercise e;
    e.Settings.EblDeg = 123.5;
    e.Settings.VrmNm = 2.25;
    EXPECT_EQ(ExerciseVersionOf(e), 2);
    const std::string text = ExerciseText(e);
    const ExerciseReading reading = ReadExercise(text);
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_EQ(*reading.Value, e);
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(e, state));
    EXPECT_EQ(state.EblDeg, 123.5);
    EXPECT_EQ(state.VrmNm, 2.25);
    EXPECT_EQ(ExerciseFromState(state), e);
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return ReadExercise(changed);
    };
    // Both display fields are foreign to version 1, but the message names one fault, the EBL's.
    EXPECT_EQ(edited("\"version\": 2", "\"version\": 1").Message,
              "display.eblDeg: not a field of this format");
    // The bearing's range is open at the top, so 360 itself is refused.
    EXPECT_EQ(edited("123.5", "360.0").Message, "display.eblDeg: 360 is outside 0 to under 360");
    EXPECT_EQ(edited("2.25", "49.0").Message, "display.vrmNm: 49 is outside 0 to 48");
}

// The README's example of plotting on a bridge: the own ship altered at 10:06, A held its
// course and B altered after 10:06. Solved from the file as it stands.
TEST(ExerciseVersionTest, TheBridgeExampleShowsBAlteringAndANot) {
    std::ifstream in(ORVIK_BRIDGE_FILE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const ExerciseReading reading = ReadExercise(text.str());
    ASSERT_TRUE(reading.Value) << reading.Message;
    PlotState state = test::StateAt(405);
    ASSERT_TRUE(ApplyExercise(*reading.Value, state));
    EXPECT_EQ(OwnLegs(state).size(), 2u);
    // The records stand in the order of the targets: records[0] is A's and goes with Targets[0]
    // below.
    const Solutions records = SolveAllTargets(state, LocaleFacts{});
    // A's relative track bends when the own ship alters, though A holds its course. The check has
    // to take the own ship's legs into account, or A would be reported as altering.
    EXPECT_EQ(CheckTargetManoeuvre(state, state.Targets[0]).Verdict, ManoeuvreVerdict::NoAlterationSeen);
    EXPECT_EQ(CheckTargetManoeuvre(state, state.Targets[1]).Verdict, ManoeuvreVerdict::Altering);
    // A's true motion over the ground, from plots taken on both of the own ship's legs.
    const PlotFigures a = FiguresOf(state, state.Targets[0], records[0], test::At(10, 12), LocaleFacts{});
    // Stops here when a figure is missing, because the lines below read both values.
    ASSERT_TRUE(a.TrueCourse.Value && a.TrueSpeed.Value);
    EXPECT_NEAR(*a.TrueCourse.Value, 90, 0.5);
    EXPECT_NEAR(*a.TrueSpeed.Value, 12, 0.2);
}

// One edited file and the whole message it must give. The name becomes part of the test's name, so
// it is kept to letters, digits and underscores and must be unique.
struct RefusedCase {
    std::string name;
    std::string text;
    std::string message;
};

class RefusedTrackTest : public testing::TestWithParam<RefusedCase> {};

// The message is compared whole, so the path and index of the field are checked along with the
// wording.
TEST_P(RefusedTrackTest, IsRefusedWithItsFaultNamed) {
    const ExerciseReading reading = ReadExercise(GetParam().text);
    EXPECT_FALSE(reading.Value);
    EXPECT_EQ(reading.Message, GetParam().message);
}

// The one-leg case removes the first two legs and keeps the 00:03 one, which still matches the
// present course, so the count alone is at fault. The course case matches the own ship's own
// figures by their indentation, as the legs stand deeper. The speed case reaches on to 23:51
// because two legs are at 10 kn. A change at 23:50 comes before the one at 23:51, while 00:03 is
// accepted as after midnight.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTrackTest,
    testing::Values(
        RefusedCase{"track_in_a_version_one_file", Edited("\"version\": 2", "\"version\": 1"),
                    "ownShip.track: not a field of this format"},
        RefusedCase{
            "one_leg",
            Edited(R"("track": [
      {
        "fromTime": "23:40:00.000",
        "courseDeg": 0.0,
        "speedKn": 10.0
      },
      {
        "fromTime": "23:51:00.000",
        "courseDeg": 45.0,
        "speedKn": 10.0
      },)",
                   R"("track": [)"),
            "ownShip.track: 1 leg; a track holds 2 to 24 (a ship on one course and speed throughout has "
            "none)"},
        RefusedCase{"present_course_not_last",
                    Edited("\"courseDeg\": 90.0,\n    \"speedKn\"", "\"courseDeg\": 91.0,\n    \"speedKn\""),
                    "ownShip.track[2].courseDeg: 90 is not the present course 91"},
        RefusedCase{"changes_out_of_order",
                    Edited("\"fromTime\": \"00:03:00.000\"", "\"fromTime\": \"23:50:00.000\""),
                    "ownShip.track[2].fromTime: not after the change before it"},
        RefusedCase{"leg_speed_too_high",
                    Edited("\"speedKn\": 10.0\n      },\n      {\n        \"fromTime\": \"23:51",
                           "\"speedKn\": 51.0\n      },\n      {\n        \"fromTime\": \"23:51"),
                    "ownShip.track[0].speedKn: 51 is outside 0 to 50"},
        RefusedCase{"leg_time_missing", Edited("\"fromTime\": \"23:40:00.000\",", ""),
                    "ownShip.track[0].fromTime: missing"},
        RefusedCase{"fit_from_beyond", Edited("\"fitFrom\": 2", "\"fitFrom\": 5"),
                    "targets[0].fitFrom: 5 is beyond the 4 observations"},
        RefusedCase{"fit_from_fraction", Edited("\"fitFrom\": 2", "\"fitFrom\": 1.5"),
                    "targets[0].fitFrom: 1.5 is not a whole number"}),
    [](const testing::TestParamInfo<RefusedCase>& i) { return i.param.name; });

}  // namespace
}  // namespace orvik
