// The plot document's undo works on the model's fields, all of them: every field has a command
// that changes it, and undoing that command gives the model back exactly; a field added to the
// model and left out of this table fails here. A change from the network between a step and
// its undo stays.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "app/plot_document.h"
#include "files/exercise_state.h"
#include "test_support.h"

namespace orvik {
namespace {

constexpr std::size_t FieldCount = std::tuple_size_v<decltype(ModelFields(std::declval<PlotModel&>()))>;

// Which of the model's fields differ between two models, by their place in ModelFields.
template <std::size_t... I>
std::set<std::size_t> ChangedFields(const PlotModel& a, const PlotModel& b, std::index_sequence<I...>) {
    std::set<std::size_t> changed;
    const auto af = ModelFields(a);
    const auto bf = ModelFields(b);
    ((std::get<I>(af) != std::get<I>(bf) ? void(changed.insert(I)) : void()), ...);
    return changed;
}
std::set<std::size_t> ChangedFields(const PlotModel& a, const PlotModel& b) {
    return ChangedFields(a, b, std::make_index_sequence<FieldCount>{});
}

// What the user told the plot: the model alone, without what the screen makes of it. The
// solutions are kept beside it, in the document's snapshot.
PlotModel ModelOf(const PlotDocument& document) {
    return document.State();
}

struct FieldCase {
    const char* name;
    std::function<void(PlotDocument&)> prepare;  // what the command needs beforehand
    std::function<void(PlotDocument&)> change;   // the command, one undo step
};

// Two observations of A, so that a change of the own ship from a time has a plot to fall in.
void TwoObservations(PlotDocument& d) {
    d.AddObservation(TPlot{test::At(10, 0), 30, 5});
    d.AddObservation(TPlot{test::At(10, 6), 32, 4});
}

// In the order of ModelFields: case k changes field k (and may change others with it).
std::vector<FieldCase> FieldCases() {
    return {
        {"RangeNM", {}, [](PlotDocument& d) { d.SetRange(12); }},
        {"RingsNM", {}, [](PlotDocument& d) { d.SetRings(2); }},
        {"RingsShown", {}, [](PlotDocument& d) { d.SetRingsShown(false); }},
        {"VectorMin", {}, [](PlotDocument& d) { d.SetVectorMin(12); }},
        {"OwnCOG", {}, [](PlotDocument& d) { d.SetOwnShip(45, 15); }},
        {"OwnSOG", {}, [](PlotDocument& d) { d.SetOwnShip(0, 12.5); }},
        {"OwnTrack", TwoObservations, [](PlotDocument& d) { d.ChangeOwnShip(90, 10, test::At(10, 3), 0); }},
        {"GyroErrorDeg", {}, [](PlotDocument& d) { d.ChangeOwnShip(0, 15, std::nullopt, 1.5); }},
        {"EblDeg", [](PlotDocument& d) { d.PlaceEblVrm(40, 3); }, [](PlotDocument& d) { d.TurnEbl(5); }},
        {"VrmNm", [](PlotDocument& d) { d.PlaceEblVrm(40, 3); }, [](PlotDocument& d) { d.WidenVrm(0.5); }},
        {"Targets",
         {},
         [](PlotDocument& d) {
             d.AddObservation(TPlot{test::At(11, 0), 10, 3});
         }},
        {"CurrentIndex", {}, [](PlotDocument& d) { d.AddTarget(); }},
        {"CpaLimitNm", {}, [](PlotDocument& d) { d.SetLimits(1.5, 30); }},
        {"TcpaLimitMin", {}, [](PlotDocument& d) { d.SetLimits(2, 12); }},
        {"Solve", {}, [](PlotDocument& d) { d.SetSolve(SolveMode::Observations); }},
        {"Vectors", {}, [](PlotDocument& d) { d.SetVectors(VectorMode::True); }},
    };
}

TEST(PlotDocumentTest, EveryFieldOfTheModelIsUndoneExactly) {
    const std::vector<FieldCase> cases = FieldCases();
    // A field added to the model needs its row here.
    ASSERT_EQ(cases.size(), FieldCount);
    std::set<std::size_t> covered;
    for (std::size_t field = 0; field < cases.size(); ++field) {
        const FieldCase& c = cases[field];
        SCOPED_TRACE(c.name);
        PlotDocument document(LocaleFacts{}, nullptr);
        document.SetPictureSide(613);
        if (c.prepare) {
            c.prepare(document);
        }
        const PlotModel before = ModelOf(document);
        const int steps = document.UndoStack().count();
        c.change(document);
        ASSERT_EQ(document.UndoStack().count(), steps + 1) << "one step for one change";
        const PlotModel after = ModelOf(document);
        const std::set<std::size_t> changed = ChangedFields(before, after);
        EXPECT_TRUE(changed.count(field)) << "the command leaves its field alone";
        covered.insert(changed.begin(), changed.end());

        document.UndoStack().undo();
        EXPECT_TRUE(ModelOf(document) == before) << "undone";
        for (const std::size_t left : ChangedFields(ModelOf(document), before)) {
            ADD_FAILURE() << "field " << left << " not given back";
        }
        document.UndoStack().redo();
        EXPECT_TRUE(ModelOf(document) == after) << "done again";
    }
    EXPECT_EQ(covered.size(), FieldCount);
}

// The receiver turns the own course between a step and its undo: undo takes the step back,
// and the receiver's course stays.
TEST(PlotDocumentTest, UndoAcrossAFeedChangeKeepsTheFeedsCourse) {
    PlotDocument document(LocaleFacts{}, nullptr);
    document.SetPictureSide(613);
    TwoObservations(document);
    const std::vector<Target> targetsBefore = document.State().Targets;
    ASSERT_TRUE(document.AddObservation(TPlot{test::At(10, 12), 34, 3}));
    document.SetOwnShipFromFeed(123.0, 9.0, true);
    document.UndoStack().undo();
    EXPECT_EQ(document.State().Current().PlotCount, 2);
    EXPECT_EQ(document.State().Current().Plots[1], targetsBefore[0].Plots[1]);
    EXPECT_DOUBLE_EQ(document.State().OwnCOG, 123.0);
    EXPECT_DOUBLE_EQ(document.State().OwnSOG, 9.0);
    document.UndoStack().redo();
    EXPECT_EQ(document.State().Current().PlotCount, 3);
    EXPECT_DOUBLE_EQ(document.State().OwnCOG, 123.0);
}

// An observation that would spread a target's observations over more than 12 hours is no
// step: times carry no date, and the order of such a run would be a guess.
TEST(PlotDocumentTest, AnObservationMoreThanTwelveHoursFromTheOthersIsRefused) {
    PlotDocument document(LocaleFacts{}, nullptr);
    document.SetPictureSide(613);
    ASSERT_TRUE(document.AddObservation(TPlot{test::At(6, 30), 40, 6}));
    ASSERT_TRUE(document.AddObservation(TPlot{test::At(21, 53), 41, 5}));  // 8.6 h before 06:30
    const int steps = document.UndoStack().count();
    EXPECT_FALSE(document.AddObservation(TPlot{test::At(18, 27), 42, 4}));
    EXPECT_EQ(document.UndoStack().count(), steps);
    EXPECT_EQ(document.State().Current().PlotCount, 2);
    const Solution& s =
        RecordAt(document.Snapshot().Records, static_cast<std::size_t>(document.State().CurrentIndex));
    EXPECT_GE(s.TrueSpeed, 0.0);
    EXPECT_GE(s.RelSpeed, 0.0);
}

// A plot opened or a problem taken is solved afresh: a target of the new plot that its run
// cannot solve shows nothing of the old plot's target of the same letter.
TEST(PlotDocumentTest, APlotTakenInIsSolvedAfresh) {
    PlotDocument document(LocaleFacts{}, nullptr);
    document.SetPictureSide(613);
    TwoObservations(document);
    document.ShowPlot();
    ASSERT_TRUE(document.Snapshot().Records.at(0).Ran);
    ASSERT_GT(document.Snapshot().Records.at(0).CpaNm, 0.0);

    PlotState one = document.State();
    one.Current().PlotCount = 1;
    ASSERT_TRUE(document.TakeExercise(ExerciseFromState(one)));
    ASSERT_EQ(document.State().Current().PlotCount, 1);
    EXPECT_EQ(document.Snapshot().Records.at(0), Solution{});
}

}  // namespace
}  // namespace orvik
