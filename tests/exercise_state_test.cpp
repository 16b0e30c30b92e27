// The mapping between the plot state and an exercise: what a save takes, what a load puts
// back, and a load that changes nothing when the exercise is bad.
#include "files/exercise_state.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/exercise_file.h"
#include "exercise_printing.h"
#include "test_support.h"

namespace orvik {
namespace {

using test::At;

// Yields one character per target in the order the state holds them, so a single string comparison
// checks the number of targets, their letters and their order.
std::string Letters(const PlotState& state) {
    std::string letters;
    for (const Target& t : state.Targets) {
        letters += t.Letter;
    }
    return letters;
}

// Copies only the first PlotCount entries. What lies above them is left over from earlier edits
// and may differ between two states that hold the same observations, so comparing the whole of
// Plots after a load would be too strict.
std::vector<TPlot> HeldPlots(const Target& target) {
    return {target.Plots.begin(), target.Plots.begin() + target.PlotCount};
}

// Three targets, B current, with stale entries above the held ones.
PlotState Busy() {
    PlotState state = test::StateAt(405);
    state.RangeNM = 24;
    state.RingsNM = 6;
    state.OwnCOG = 271.25;
    // The sum is 0.30000000000000004 in a double, not 0.3, so a digit lost on the way through the
    // file text shows up in an exact comparison.
    state.OwnSOG = 0.1 + 0.2;
    state.VectorMin = 12;
    // AddPlot names no target and works on the current one, and AddTarget makes the new target
    // current. The order of these calls therefore decides who owns what: the first two plots go to
    // A, the next three to B.
    AddPlot(state, {At(9, 0), 10.0, 5.0});
    AddPlot(state, {At(9, 6), 12.5, 4.25});
    AddTarget(state);  // B
    AddPlot(state, {At(23, 59, 59), 359.75, 48.0});
    AddPlot(state, {At(0, 0, 1), 0.0, 0.0});
    AddPlot(state, {At(0, 0, 2), 1.0 / 3.0, 1.0 / 7.0});
    RemovePlot(state, 2);  // leaves a stale entry at index 2
    AddTarget(state);      // C, no observations
    // AddTarget left C current. Going back to B makes the current target neither the first nor the
    // last, so a mapping that falls back to either end is caught.
    SelectTarget(state, 1);
    return state;
}

// Takes the state by value, so the caller's own state keeps its setting.
PlotState RingsHidden(PlotState state) {
    state.RingsShown = false;
    return state;
}

// Compares whole exercises, so the defaults of Exercise and the values SetStartValues gives have
// to change together.
TEST(ExerciseFromStateTest, TheStartStateIsTheStartExercise) {
    PlotState state;
    SetStartValues(state);
    EXPECT_EQ(ExerciseFromState(state), Exercise{});
}

TEST(ExerciseFromStateTest, TakesTheSettingsTheHeldObservationsAndTheCurrentLetter) {
    const Exercise e = ExerciseFromState(RingsHidden(Busy()));
    EXPECT_EQ(e.Settings.OwnCourseDeg, 271.25);
    EXPECT_EQ(e.Settings.OwnSpeedKn, 0.1 + 0.2);
    EXPECT_EQ(e.Settings.RangeNm, 24);
    EXPECT_EQ(e.Settings.RingsNm, 6);
    EXPECT_FALSE(e.Settings.RingsShown);
    EXPECT_EQ(e.Settings.VectorMin, 12);
    ASSERT_EQ(e.Targets.size(), 3u);
    EXPECT_EQ(e.Targets[0], (ExerciseTarget{'A', {{At(9, 0), 10.0, 5.0}, {At(9, 6), 12.5, 4.25}}}));
    // B had three plots and lost the last, so the stale one must not be saved. The pair also keeps
    // its order across midnight, 23:59:59 before 00:00:01.
    EXPECT_EQ(e.Targets[1], (ExerciseTarget{'B', {{At(23, 59, 59), 359.75, 48.0}, {At(0, 0, 1), 0.0, 0.0}}}));
    // A target without observations is saved too, not dropped.
    EXPECT_EQ(e.Targets[2], (ExerciseTarget{'C', {}}));
    EXPECT_EQ(e.Current, 'B');
    EXPECT_EQ(ExerciseFault(e), "");
}

// Saved, written, read and loaded into a state that has other targets and colours: every
// field the exercise holds comes back the same, colours and geometry stay.
TEST(ExerciseStateRoundTripTest, GivesBackTheSameState) {
    const PlotState saved = Busy();
    const ExerciseReading reading = ReadExercise(ExerciseText(ExerciseFromState(RingsHidden(saved))));
    ASSERT_TRUE(reading.Value) << reading.Message;
    EXPECT_FALSE(reading.Value->Settings.RingsShown);

    // The receiving state differs on purpose: another radius and colour, and four targets against
    // the three being loaded. D is current at index 3, an index that no longer exists after the
    // load.
    PlotState loaded = test::StateAt(600);
    loaded.PlotColor = Black;
    AddTarget(loaded);
    AddTarget(loaded);
    AddTarget(loaded);
    AddPlot(loaded, {At(1, 0), 1.0, 1.0});
    ASSERT_TRUE(ApplyExercise(*reading.Value, loaded));

    EXPECT_EQ(loaded.RangeNM, saved.RangeNM);
    EXPECT_EQ(loaded.RingsNM, saved.RingsNM);
    EXPECT_FALSE(loaded.RingsShown);
    EXPECT_EQ(loaded.OwnCOG, saved.OwnCOG);
    EXPECT_EQ(loaded.OwnSOG, saved.OwnSOG);
    EXPECT_EQ(loaded.VectorMin, saved.VectorMin);
    EXPECT_EQ(loaded.CurrentIndex, saved.CurrentIndex);
    // Stops the test on a mismatch, because the loop below indexes both target lists by the size
    // of the saved one.
    ASSERT_EQ(Letters(loaded), Letters(saved));
    for (std::size_t i = 0; i < saved.Targets.size(); ++i) {
        EXPECT_EQ(loaded.Targets[i].PlotCount, saved.Targets[i].PlotCount) << i;
        EXPECT_EQ(HeldPlots(loaded.Targets[i]), HeldPlots(saved.Targets[i])) << i;
    }
    EXPECT_EQ(loaded.PlotColor, Black);
    EXPECT_EQ(loaded.RadiusPx, test::StateAt(600).RadiusPx);
}

// One row: the letters as the file lists them, then the letters and the current index expected in
// the state. With J, D and current D the state reads "DJ" and the index is 0, the place after
// sorting, not the 1 it had in the file.
struct ApplyCase {
    std::string name;
    std::vector<char> letters;  // in the exercise's order
    char current;
    std::string stateLetters;
    int currentIndex;
    friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyExerciseOrderTest : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyExerciseOrderTest, PutsTheTargetsInLetterOrderAndFindsTheCurrentOne) {
    const ApplyCase& c = GetParam();
    Exercise e;
    e.Targets.clear();
    for (const char letter : c.letters) {
        // The letter's character code serves as the bearing, 65 for A up to 74 for J, which is
        // valid and ties each observation to its target.
        e.Targets.push_back({letter, {{At(12, 0), static_cast<double>(letter), 1.0}}});
    }
    e.Current = c.current;
    PlotState state;
    SetStartValues(state);
    ASSERT_TRUE(ApplyExercise(e, state));
    EXPECT_EQ(Letters(state), c.stateLetters);
    EXPECT_EQ(state.CurrentIndex, c.currentIndex);
    for (const Target& t : state.Targets) {
        EXPECT_EQ(t.Plots[0].Azimuth, static_cast<double>(t.Letter)) << "observations follow their letter";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, ApplyExerciseOrderTest,
    testing::Values(ApplyCase{"in_order", {'A', 'B', 'C'}, 'B', "ABC", 1},
                    ApplyCase{"reversed", {'C', 'B', 'A'}, 'C', "ABC", 2},
                    ApplyCase{"gaps", {'J', 'D'}, 'D', "DJ", 0}, ApplyCase{"one_not_a", {'E'}, 'E', "E", 0},
                    ApplyCase{
                        "all_ten", {'J', 'I', 'H', 'G', 'F', 'E', 'D', 'C', 'B', 'A'}, 'F', "ABCDEFGHIJ", 5}),
    [](const auto& info) { return info.param.name; });

// A file may list a target's observations in any order; the plot holds them in time order, a
// run across midnight included, so the figures never run against the motion.
TEST(ApplyExerciseTest, PutsEachTargetsObservationsInTimeOrder) {
    // The bearings 1 to 6 are tags for the listed positions. A's times 14:30, 14:36, 14:24 must
    // come out as 3, 1, 2. B runs 23:54, 00:00, 00:06, hence 5, 6, 4; sorting by clock time alone
    // would give 6, 4, 5.
    Exercise e;
    e.Targets = {ExerciseTarget{'A', {{At(14, 30), 1, 4}, {At(14, 36), 2, 3}, {At(14, 24), 3, 5}}},
                 ExerciseTarget{'B', {{At(0, 6), 4, 4}, {At(23, 54), 5, 5}, {At(0, 0), 6, 4.5}}}};
    PlotState state;
    SetStartValues(state);
    ASSERT_TRUE(ApplyExercise(e, state));
    const auto azimuths = [](const Target& t) {
        std::vector<double> held;
        for (int k = 0; k < t.PlotCount; ++k) {
            held.push_back(t.Plots[k].Azimuth);
        }
        return held;
    };
    EXPECT_EQ(azimuths(state.Targets[0]), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(azimuths(state.Targets[1]), (std::vector<double>{5, 6, 4}));
}

// The spoil function damages an otherwise good exercise in place. A plain function pointer is
// enough because the lambdas in the rows capture nothing.
struct BadCase {
    std::string name;
    void (*spoil)(Exercise&);
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyBadExerciseTest : public testing::TestWithParam<BadCase> {};

TEST_P(ApplyBadExerciseTest, ChangesNothing) {
    Exercise e = ExerciseFromState(Busy());
    // Busy has a range of 24, so settings copied before the exercise is refused would show.
    e.Settings.RangeNm = 48;  // a change the load would make, were it made
    GetParam().spoil(e);
    PlotState state = Busy();
    const PlotState before = Busy();
    EXPECT_FALSE(ApplyExercise(e, state));
    EXPECT_EQ(state.RangeNM, before.RangeNM);
    EXPECT_EQ(state.OwnCOG, before.OwnCOG);
    EXPECT_EQ(state.CurrentIndex, before.CurrentIndex);
    ASSERT_EQ(Letters(state), Letters(before));
    for (std::size_t i = 0; i < before.Targets.size(); ++i) {
        // Here the whole of Plots is compared, stale entries included: both states come from the
        // same calls, so any difference was made by the refused load.
        EXPECT_EQ(state.Targets[i].Plots, before.Targets[i].Plots);
        EXPECT_EQ(state.Targets[i].PlotCount, before.Targets[i].PlotCount);
    }
}

// The rows rely on what Busy builds: targets A, B and C, with observations in A and B. Renaming
// index 2 to 'A' gives a duplicate, and 'D' names no target. Changing Busy means checking these
// indexes and letters again.
INSTANTIATE_TEST_SUITE_P(
    Exercise, ApplyBadExerciseTest,
    testing::Values(BadCase{"eleven_targets", [](Exercise& e) { e.Targets.resize(11); }},
                    BadCase{"no_targets", [](Exercise& e) { e.Targets.clear(); }},
                    BadCase{"letter_twice", [](Exercise& e) { e.Targets[2].Letter = 'A'; }},
                    BadCase{"eleven_observations", [](Exercise& e) { e.Targets[0].Observations.resize(11); }},
                    BadCase{"bearing_360", [](Exercise& e) { e.Targets[1].Observations[0].Azimuth = 360.0; }},
                    BadCase{"current_unknown", [](Exercise& e) { e.Current = 'D'; }},
                    BadCase{"speed_51", [](Exercise& e) { e.Settings.OwnSpeedKn = 51.0; }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvik
