// The plot state, the observation table, and what the dialogs make of typed text.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/entries.h"
#include "model/plot_state.h"
#include "solution/relative_motion.h"
#include "test_support.h"

namespace orvik {
namespace {

// The state and the record are dirtied first, a count of 4 and a failed fit with a CPA text, so
// the checks below show values being overwritten and not just defaults that happened to fit. The
// state is cleared by SetStartValues, the record only by the solving run further down.
TEST(PlotStateTest, StartValues) {
    PlotState state;
    state.Current().PlotCount = 4;
    // A record left beside the plot by an earlier run.
    Solutions records(1);
    records[0].FitFailed = true;
    records[0].Boxes.ECPA = "01.5 M";
    SetStartValues(state);
    EXPECT_EQ(state.RangeNM, 6);
    EXPECT_EQ(state.RingsNM, 1);
    EXPECT_EQ(state.Rotation, 0);
    EXPECT_EQ(state.VectorMin, 6);
    EXPECT_EQ(state.OwnCOG, 0.0);
    EXPECT_EQ(state.OwnSOG, 15.0);
    EXPECT_FALSE(state.ShowPlotTimes);
    EXPECT_EQ(state.Current().PlotCount, 0);
    EXPECT_EQ(state.OwnVectorColor, (Color{0, 0, 128}));
    EXPECT_EQ(state.TrueVectorColor, (Color{0, 0, 0}));
    EXPECT_EQ(state.RelVectorColor, (Color{0, 128, 0}));
    EXPECT_EQ(state.PlotColor, (Color{255, 0, 0}));
    EXPECT_EQ(state.RelLineColor, (Color{0, 128, 0}));
    // Nothing of a solution before the first run on observations.
    SolveAllTargets(state, LocaleFacts{}, records);
    // The whole set of texts is compared with an empty one, so the "01.5 M" left in the record
    // must be gone. With no observations held, the run has to clear what an earlier run wrote and
    // not leave it standing.
    EXPECT_EQ(RecordAt(records, static_cast<std::size_t>(state.CurrentIndex)).Boxes, ResultTexts{});
}

// All three fields come from k, in the order time, azimuth, distance: k = 3 gives 0.03 of a day, 3
// degrees and 0.3 M. The azimuth therefore names the entry wherever it ends up, and rising k gives
// rising times.
TPlot P(double k) {
    return TPlot{k / 100, k, k / 10};
}

TEST(PlotStateTest, HoldsTenObservationsAndNoMore) {
    PlotState state;
    SetStartValues(state);
    for (int k = 1; k <= MaxPlots; ++k) {
        EXPECT_TRUE(AddPlot(state, P(k)));
    }
    // A full table refuses by returning false and stays as it was. The two checks after this one
    // need both halves of that: the count stays at 10, and the last place still holds entry 10 and
    // not entry 11.
    EXPECT_FALSE(AddPlot(state, P(11)));
    EXPECT_EQ(state.Current().PlotCount, 10);
    EXPECT_EQ(state.Current().Plots[9].Azimuth, 10);
}

// A time of day from hours and minutes, as a fraction of a day.
double Clock(int hours, int minutes, int seconds = 0) {
    // The 3600.0 makes the sum a double before the division, which would otherwise cut every time
    // of day to 0. 14:30 gives 52200 / 86400, about 0.604. Typed and expected times both come
    // through here, so equal clock times are equal to the last bit.
    return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

// The times within one case must differ from each other, since the test looks up the typed
// position of a held time by its value and would find the first of two equal ones.
struct OrderCase {
    const char* name;
    std::vector<double> entered;  // times of day, in the order typed
    std::vector<double> held;     // the times held after, in the target's order
};

class PlotOrderTest : public testing::TestWithParam<OrderCase> {};

// The observations stand in time order whatever order they were typed in; a run that crosses
// midnight keeps its order, since each time is taken within 12 hours of the first.
TEST_P(PlotOrderTest, KeepsTheObservationsInTimeOrder) {
    const OrderCase& c = GetParam();
    PlotState state;
    SetStartValues(state);
    for (std::size_t k = 0; k < c.entered.size(); ++k) {
        // The bearing tells which typed entry ended where.
        ASSERT_TRUE(PlacePlot(state, TPlot{c.entered[k], static_cast<double>(k), 5.0}));
    }
    // This stops the test on a wrong count, because the loop below indexes the held plots by the
    // length of the expected list.
    ASSERT_EQ(state.Current().PlotCount, static_cast<int>(c.held.size()));
    for (std::size_t k = 0; k < c.held.size(); ++k) {
        // Exact equality means the stored time is the typed one. Whatever day shift the ordering
        // across midnight uses must not reach the table: 00:06 stays 0.0041..., not 1.0041...
        EXPECT_EQ(state.Current().Plots[k].Time, c.held[k]) << k;
        // The position among the typed times is the bearing the plot was given. In "earlier_last"
        // the first held time, 14:24, was typed third, so its azimuth must be 2. This shows that
        // the whole plot moved and not the time alone.
        const auto typed = std::find(c.entered.begin(), c.entered.end(), c.held[k]) - c.entered.begin();
        EXPECT_EQ(state.Current().Plots[k].Azimuth, static_cast<double>(typed)) << k;
    }
}

// The backwards case is the hard one: with 00:06 held first, 23:54 counts as 12 minutes earlier
// and not as 23 h 48 min later, so it goes to the front. The names become parts of test names,
// where only letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotOrderTest,
    testing::Values(OrderCase{"in_order", {Clock(14, 30), Clock(14, 36)}, {Clock(14, 30), Clock(14, 36)}},
                    OrderCase{"earlier_last",
                              {Clock(14, 30), Clock(14, 36), Clock(14, 24)},
                              {Clock(14, 24), Clock(14, 30), Clock(14, 36)}},
                    OrderCase{"into_the_middle",
                              {Clock(14, 24), Clock(14, 36), Clock(14, 30)},
                              {Clock(14, 24), Clock(14, 30), Clock(14, 36)}},
                    OrderCase{"across_midnight",
                              {Clock(23, 54), Clock(0, 0), Clock(0, 6)},
                              {Clock(23, 54), Clock(0, 0), Clock(0, 6)}},
                    OrderCase{"across_midnight_typed_backwards",
                              {Clock(0, 6), Clock(0, 0), Clock(23, 54)},
                              {Clock(23, 54), Clock(0, 0), Clock(0, 6)}},
                    OrderCase{"before_midnight_between",
                              {Clock(23, 54), Clock(0, 6), Clock(23, 59, 30)},
                              {Clock(23, 54), Clock(23, 59, 30), Clock(0, 6)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Times are matched by the second and not by the exact double: 0.4 s past 12:00:00 is still the
// held time, while a whole second either way is a new one. PlacePlot is called here on a bare
// target, without a plot state around it.
TEST(PlotStateTest, KnowsATimeItHoldsToTheSecond) {
    Target target;
    ASSERT_TRUE(PlacePlot(target, TPlot{Clock(12, 0), 90, 5}));
    ASSERT_TRUE(PlacePlot(target, TPlot{Clock(23, 59, 59), 90, 5}));
    EXPECT_TRUE(HoldsPlotAt(target, Clock(12, 0)));
    EXPECT_TRUE(HoldsPlotAt(target, Clock(12, 0) + 0.4 / 86400.0));
    EXPECT_FALSE(HoldsPlotAt(target, Clock(12, 0, 1)));
    EXPECT_FALSE(HoldsPlotAt(target, Clock(11, 59, 59)));
    // 00:00:00 is a second after 23:59:59, not the same time.
    EXPECT_FALSE(HoldsPlotAt(target, 0.0));
    EXPECT_TRUE(HoldsPlotAt(target, Clock(23, 59, 59)));
}

// The index counts from zero. Whether a removal is expected is not stored: it follows from the
// list of what is left being shorter than the number held.
struct RemoveCase {
    const char* name;
    int held;
    int index;
    std::vector<double> left;  // azimuths after
};

class RemovePlotTest : public testing::TestWithParam<RemoveCase> {};

TEST_P(RemovePlotTest, MovesTheLaterEntriesDownOnePlace) {
    const RemoveCase& c = GetParam();
    PlotState state;
    SetStartValues(state);
    for (int k = 1; k <= c.held; ++k) {
        AddPlot(state, P(k));
    }
    const bool removed = RemovePlot(state, c.index);
    // An index equal to the count, or -1 for no selection, must return false and leave the table
    // alone. In those two cases the list left has as many entries as were held, so the right-hand
    // side is false too.
    EXPECT_EQ(removed, static_cast<int>(c.left.size()) != c.held);
    ASSERT_EQ(state.Current().PlotCount, static_cast<int>(c.left.size()));
    for (int k = 0; k < state.Current().PlotCount; ++k) {
        EXPECT_EQ(state.Current().Plots[k].Azimuth, c.left[k]) << k;
        // The division is the same as in P, so the times can be compared exactly. Together with
        // the azimuth it shows that an entry moves down as a whole.
        EXPECT_EQ(state.Current().Plots[k].Time, c.left[k] / 100) << k;
    }
}

// Removing the first of ten works on a full table, where nothing stands beyond the last place to
// be moved down. Index 3 of three held entries is the first one past the end.
INSTANTIATE_TEST_SUITE_P(Cases, RemovePlotTest,
                         testing::Values(RemoveCase{"first_of_three", 3, 0, {2, 3}},
                                         RemoveCase{"middle_of_three", 3, 1, {1, 3}},
                                         RemoveCase{"last_of_three", 3, 2, {1, 2}},
                                         RemoveCase{"first_of_ten", 10, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                         RemoveCase{"only_one", 1, 0, {}},
                                         RemoveCase{"index_beyond_held", 3, 3, {1, 2, 3}},
                                         RemoveCase{"no_selection", 3, -1, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OwnCase {
    const char* name;
    const char* course;
    const char* speed;
    std::vector<std::string> messages;
    bool accepted;
};

class OwnShipEntryTest : public testing::TestWithParam<OwnCase> {};

TEST_P(OwnShipEntryTest, AcceptsOnlyWhatConvertsAndIsInRange) {
    const OwnCase& c = GetParam();
    const OwnShipEntry entry = CheckOwnShip(c.course, c.speed, LocaleFacts{});
    EXPECT_EQ(entry.Messages, c.messages);
    EXPECT_EQ(entry.Accepted, c.accepted);
    // The rollback flag has to agree with the messages: it is set just when the last one is the
    // rollback text. The test for an empty list comes first because back() on an empty vector is
    // undefined.
    EXPECT_EQ(entry.RolledBack, !c.messages.empty() && c.messages.back() == OwnRollingBack);
}

const std::vector<std::string> NotANumber{OwnNotANumber};
const std::vector<std::string> RollBack{OwnRollingBack};
// The order counts, since the lists are compared element by element and the test above takes the
// rollback from the last place.
const std::vector<std::string> Both{OwnNotANumber, OwnRollingBack};

// Speed may be 0 to 50 with both ends included, course 0 up to but not including 360. Infinity,
// NaN and 1e999, which overflows a double, count as not a number and not as out of range. An
// unreadable course still lets speed 60 be rolled back and gives both messages, while an
// unreadable speed beside course 400 gives the one message only.
INSTANTIATE_TEST_SUITE_P(Entries, OwnShipEntryTest,
                         testing::Values(OwnCase{"speed_0", "10", "0", {}, true},
                                         OwnCase{"speed_50", "10", "50", {}, true},
                                         OwnCase{"speed_50_01", "10", "50.01", RollBack, false},
                                         OwnCase{"speed_minus_1", "10", "-1", RollBack, false},
                                         OwnCase{"course_0", "0", "15", {}, true},
                                         OwnCase{"course_359_9", "359.9", "15", {}, true},
                                         OwnCase{"course_360", "360", "15", RollBack, false},
                                         OwnCase{"course_not_a_number", "abc", "20", NotANumber, false},
                                         OwnCase{"speed_not_a_number", "400", "fast", NotANumber, false},
                                         OwnCase{"speed_out_course_not_a_number", "x", "60", Both, false},
                                         OwnCase{"speed_60_course_10", "10", "60", RollBack, false},
                                         OwnCase{"nan_speed", "10", "nan", NotANumber, false},
                                         OwnCase{"infinite_course", "inf", "10", NotANumber, false},
                                         OwnCase{"huge_course", "1e999", "10", NotANumber, false},
                                         OwnCase{"leading_zeros", "045", "12.50", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ObservationCase {
    const char* name;
    const char* time;
    const char* azimuth;
    const char* distance;
    const char* message;  // empty: accepted
};

class ObservationEntryTest : public testing::TestWithParam<ObservationCase> {};

TEST_P(ObservationEntryTest, ConvertsAllThreeBeforeAnyRangeTest) {
    const ObservationCase& c = GetParam();
    const ObservationEntry entry = ReadObservation(c.time, c.azimuth, c.distance, LocaleFacts{});
    EXPECT_EQ(entry.Message, c.message);
    // A plot comes back exactly when there is no message, so a caller can test either one.
    EXPECT_EQ(entry.Plot.has_value(), std::string(c.message).empty());
}

// Azimuth 0 is in and 360 is out, while distance includes both 0 and 48. The mixed cases fix the
// order of the tests: "25:00" with azimuth 400 reports the failed conversion, although 400 is out
// of range as well, and 1e999 with distance 99 does the same.
INSTANTIATE_TEST_SUITE_P(
    Entries, ObservationEntryTest,
    testing::Values(ObservationCase{"azimuth_0", "14:05", "0", "3", ""},
                    ObservationCase{"azimuth_359_99", "14:05", "359.99", "3", ""},
                    ObservationCase{"azimuth_360", "14:05", "360", "3", TargetOutOfRange},
                    ObservationCase{"azimuth_minus_0_01", "14:05", "-0.01", "3", TargetOutOfRange},
                    ObservationCase{"distance_0", "14:05", "10", "0", ""},
                    ObservationCase{"distance_48", "14:05", "10", "48", ""},
                    ObservationCase{"distance_48_01", "14:05", "10", "48.01", TargetOutOfRange},
                    ObservationCase{"bad_time_and_bad_azimuth", "25:00", "400", "3", TargetNoMatch},
                    ObservationCase{"empty_time", "", "10", "3", TargetNoMatch},
                    ObservationCase{"empty_azimuth", "14:05", "", "3", TargetNoMatch},
                    ObservationCase{"empty_distance", "14:05", "10", "", TargetNoMatch},
                    ObservationCase{"nan_distance", "14:05", "10", "nan", TargetNoMatch},
                    ObservationCase{"huge_azimuth_out_of_range_distance", "14:05", "1e999", "99",
                                    TargetNoMatch},
                    ObservationCase{"hour_alone", "14", "10", "3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The azimuth is padded to three whole digits and the distance to two, both with two decimals, so
// 45.5 becomes 045.50 and 3.2 becomes 03.20. The locale's separator replaces the point in both
// numbers and leaves the colons of the time alone.
TEST(ObservationLineTest, WritesTimeAzimuthAndDistance) {
    const TPlot plot{test::At(14, 5), 45.5, 3.2};
    EXPECT_EQ(ObservationLine(plot, LocaleFacts{}), "14:05:00 - 045.50\u00B0  - 03.20");
    LocaleFacts german;
    german.DecimalSeparator = ",";
    EXPECT_EQ(ObservationLine(plot, german), "14:05:00 - 045,50\u00B0  - 03,20");
    // An hour alone is read as that hour sharp.
    const ObservationEntry entry = ReadObservation("14", "45.5", "3.2", LocaleFacts{});
    // An empty optional must not be dereferenced, so the test stops here if the entry was refused.
    ASSERT_TRUE(entry.Plot);
    EXPECT_EQ(ObservationLine(*entry.Plot, LocaleFacts{}), "14:00:00 - 045.50\u00B0  - 03.20");
}

// Case counts, and the two lists are not interchangeable: "2 M" is a ring distance but no range,
// "48 M" a range but no ring distance. A text outside the list, the empty one included, gives no
// value and not some nearest choice.
TEST(RangeChoiceTest, MatchesTheListTextsExactly) {
    EXPECT_EQ(RangeFromText("48 M"), 48);
    EXPECT_EQ(RangeFromText("1 M"), 1);
    EXPECT_EQ(RangeFromText("2 M"), std::nullopt);
    EXPECT_EQ(RangeFromText("6 m"), std::nullopt);
    EXPECT_EQ(RingsFromText("2 M"), 2);
    EXPECT_EQ(RingsFromText("24 M"), 24);
    EXPECT_EQ(RingsFromText("48 M"), std::nullopt);
    EXPECT_EQ(RingsFromText(""), std::nullopt);
}

}  // namespace
}  // namespace orvik
