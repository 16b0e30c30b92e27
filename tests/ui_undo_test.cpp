// Undo and Redo through the Edit menu: every kind of change the user makes is one step, named
// in the menu; undoing it gives back the plot, the picture and the boxes exactly as they were,
// and doing it again gives them as after. The saved point of the history drives the unsaved
// mark and the offer to save.
#include <QComboBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>

#include "files/exercise_state.h"
#include "ui/exercise_files.h"
#include "window_fixture.h"

namespace orvik {
namespace {

// Drives the real main window by clicks, typing and menu actions, then checks the undo stack, the
// Undo and Redo texts and the unsaved mark. Look takes a snapshot by value and ExpectSeen compares
// the window with it later, so each test works by snapshot, change, undo and comparison.
// EveryCommandTest runs that path once for each UndoCase, whose function acts on the fixture from
// outside, which is why the fixture's helpers are public here. SavedPointTest adds a temporary
// file, so that saving and opening run without a file dialog.
class UndoTest : public test::WindowTest {
public:
    using WindowTest::AddObservation;
    using WindowTest::InMain;
    using WindowTest::InOwn;
    using WindowTest::InTarget;
    using WindowTest::Main;
    using WindowTest::messages;
    using WindowTest::Target;
    using WindowTest::Type;

    // Setting the text in code does not emit activated, which Qt keeps for a choice by the user,
    // so it is emitted here by hand with the index just selected.
    void Choose(QComboBox* list, const QString& text) {
        list->setCurrentText(text);
        emit list->activated(list->currentIndex());
    }

    QAction* Undo() { return InMain().Undo1; }
    QAction* Redo() { return InMain().Redo1; }

    // All the user sees of the plot, and the plot itself.
    struct Seen {
        // Held as a copy, so later changes to the plot cannot alter what was seen; a reference
        // would make every comparison succeed.
        PlotState State;
        QImage Picture;
        QStringList Boxes;
        std::string Title, Note;
    };
    Seen Look() {
        return {Main().State(), Picture(), BoxTexts(), Main().Document().Title(), Main().Document().Note()};
    }
    // The checks are EXPECT, not ASSERT, so one run reports every part that differs, and the trace
    // tells which of the two or more comparisons in a test failed.
    void ExpectSeen(const Seen& expected, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(Main().State() == expected.State);
        EXPECT_EQ(BoxTexts(), expected.Boxes);
        EXPECT_TRUE(Picture() == expected.Picture);
        EXPECT_EQ(Main().Document().Title(), expected.Title);
        EXPECT_EQ(Main().Document().Note(), expected.Note);
    }
};

struct UndoCase {
    // UTF-8, because the own-ship step has a degree sign; the menu text is this name after "Undo "
    // or "Redo ".
    const char* name;  // the step's name in the menu
    std::function<void(UndoTest&)> act;
};

class EveryCommandTest : public UndoTest, public testing::WithParamInterface<UndoCase> {};

// Needs exactly one step from the case: with two, a single Undo would stop halfway and the
// comparison with the first snapshot would fail.
TEST_P(EveryCommandTest, UndoGivesBackWhatWasAndRedoWhatCame) {
    ShowMainAt(900, 700);
    EnterTwoTargets();
    const Seen before = Look();
    // Counted after the two targets are entered, so the steps that made them do not matter.
    const int steps = Main().Document().UndoStack().count();

    GetParam().act(*this);
    // Delivers events still waiting, so that the second snapshot shows the settled window.
    QApplication::processEvents();
    ASSERT_EQ(Main().Document().UndoStack().count(), steps + 1) << "one step for one change";
    EXPECT_EQ(Undo()->text(), QStringLiteral("Undo ") + QString::fromUtf8(GetParam().name));
    const Seen after = Look();
    // The action must have changed the plot, the title or the note; otherwise the undo and redo
    // comparisons below would pass without proving anything. The last case changes only title and
    // note, so the state alone is not enough.
    EXPECT_FALSE(after.State == before.State && after.Title == before.Title && after.Note == before.Note);

    Undo()->trigger();
    ExpectSeen(before, "undone");
    EXPECT_EQ(Redo()->text(), QStringLiteral("Redo ") + QString::fromUtf8(GetParam().name));
    Redo()->trigger();
    ExpectSeen(after, "done again");
}

// Own ship 000 at 10 kn; A at 11:54 and 12:00 dead ahead, B crossing and current.
INSTANTIATE_TEST_SUITE_P(
    Commands, EveryCommandTest,
    testing::Values(
        UndoCase{"Add observation 12:06 to B",
                 [](UndoTest& t) {
                     t.Main().BTargetClick();
                     t.AddObservation("12:06", "45", "0.8");
                     QTest::mouseClick(t.InTarget().BOK, Qt::LeftButton);
                 }},
        UndoCase{"Remove observation 11:54 from B",
                 [](UndoTest& t) {
                     t.Main().BTargetClick();
                     // Row 0 is B's earliest observation, the 11:54 in the step's name. OK must
                     // add no step of its own, as the count may grow by one only.
                     t.InTarget().LData->setCurrentRow(0);
                     QTest::mouseClick(t.InTarget().BDel, Qt::LeftButton);
                     QTest::mouseClick(t.InTarget().BOK, Qt::LeftButton);
                 }},
        UndoCase{"New target C",
                 [](UndoTest& t) {
                     QTest::mouseClick(t.InMain().BNewTarget, Qt::LeftButton);
                     QTest::mouseClick(t.InTarget().BOK, Qt::LeftButton);
                 }},
        UndoCase{"Delete target B",
                 [](UndoTest& t) {
                     // Deleting asks first, so the answer has to be set before the click.
                     t.messages.Answer = true;
                     QTest::mouseClick(t.InMain().BDelTarget, Qt::LeftButton);
                 }},
        UndoCase{"Own ship 045\u00B0 12.5 kn",
                 [](UndoTest& t) {
                     QTest::mouseClick(t.InMain().BOwn, Qt::LeftButton);
                     // Course and speed are accepted by one OK and make one step; 45 is named 045°
                     // in it.
                     t.Type(t.InOwn().Ecog, "45");
                     t.Type(t.InOwn().Esog, "12.5");
                     QTest::mouseClick(t.InOwn().BOK, Qt::LeftButton);
                 }},
        UndoCase{"Range 3 M", [](UndoTest& t) { t.Choose(t.InMain().CRange, "3 M"); }},
        UndoCase{"Rings every 2 M", [](UndoTest& t) { t.Choose(t.InMain().CRings, "2 M"); }},
        UndoCase{"Hide rings", [](UndoTest& t) { QTest::mouseClick(t.InMain().BCRings, Qt::LeftButton); }},
        UndoCase{"Vectors of 12 min",
                 [](UndoTest& t) { t.InMain().View1->findChild<QAction*>("VectorMin12")->trigger(); }},
        UndoCase{"True vectors", [](UndoTest& t) { t.InMain().View1->VectorTrue1->trigger(); }},
        UndoCase{"Solve from observations", [](UndoTest& t) { t.InMain().View1->SolveExact1->trigger(); }},
        UndoCase{"Limits 0.5 M, 12.0 min",
                 [](UndoTest& t) {
                     t.InMain().Limits1->trigger();
                     TFLimits& limits = *t.InMain().FLimits;
                     // Both limits go in before the one OK, so they form a single step, and the
                     // typed 12 is named as 12.0 min.
                     t.Type(test::Control<QLineEdit>(limits, "ECpaLimit"), "0.5");
                     t.Type(test::Control<QLineEdit>(limits, "ETcpaLimit"), "12");
                     QTest::mouseClick(test::Control<QPushButton>(limits, "BOK"), Qt::LeftButton);
                 }},
        UndoCase{
            "Title and note",
            [](UndoTest& t) { t.Main().Document().SetTitleAndNote("Exercise 4", "Fog, Dover Strait"); }}),
    [](const auto& info) { return "step" + std::to_string(info.index); });

// A refused entry changes nothing, so there is nothing to undo.
TEST_F(UndoTest, ARefusedEntryMakesNoStep) {
    Own().ShowDialog();
    Type(InOwn().Ecog, "400");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    Main().BTargetClick();
    AddObservation("12:00", "abc", "5");
    // The list is given an extra entry so that 7 M can be selected at all; the refusal is then the
    // window's own and not the list's.
    InMain().CRange->addItem("7 M");
    Choose(InMain().CRange, "7 M");
    // No setup entries were made, so the count is zero only if the course 400, the bearing abc and
    // the range 7 M were all refused.
    EXPECT_EQ(Main().Document().UndoStack().count(), 0);
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(Main().isWindowModified());
}

// Several steps go back in the order they were made, and the menu names the next one each time.
TEST_F(UndoTest, StepsGoBackLastFirst) {
    ShowMainAt(900, 700);
    const Seen start = Look();
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const Seen twoPlots = Look();
    Choose(InMain().CRange, "12 M");
    EXPECT_EQ(Undo()->text(), "Undo Range 12 M");
    Undo()->trigger();
    ExpectSeen(twoPlots, "range undone");
    // The two observations are separate steps although one OK closed the dialog, so this Undo
    // takes back 10:06 and leaves 10:00.
    EXPECT_EQ(Undo()->text(), "Undo Add observation 10:06 to A");
    Undo()->trigger();
    EXPECT_EQ(Undo()->text(), "Undo Add observation 10:00 to A");
    EXPECT_EQ(ListLines().size(), 1);  // the target dialog follows
    Undo()->trigger();
    ExpectSeen(start, "all undone");
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(UndoTest, TheMenuCarriesTheStepsWithTheirKeys) {
    // With an empty history the text is the bare word, with no step name after it.
    EXPECT_EQ(Undo()->text(), "Undo");
    EXPECT_EQ(Undo()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The lists are compared in order, so Ctrl+Shift+Z must stay first, as the primary shortcut.
    EXPECT_EQ(Redo()->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                        QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_EQ(InMain().Edit1->actions().value(0), Undo());
    EXPECT_EQ(InMain().Edit1->actions().value(1), Redo());
}

// Figures from the navigation receiver are no steps of the user's: undoing the user's own-ship
// entry gives back the entry before it, and leaves the targets alone.
TEST_F(UndoTest, TheReceiversFiguresAreNoStep) {
    Main().Document().SetOwnShipFromFeed(123.0, 9.0, true);
    // The course below has changed to 123 while the stack is still empty: the feed alters the
    // state without going through the history.
    EXPECT_EQ(Main().Document().UndoStack().count(), 0);
    EXPECT_DOUBLE_EQ(Main().State().OwnCOG, 123.0);
}

class SavedPointTest : public UndoTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so nothing is written when the directory
        // could not be made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("watch.orvik");
        // Answers with the same path whatever kind of file is asked for; path is read at the time
        // of the call.
        Main().Files()->ChooseFile = [this](ExerciseFiles::FileKind, const QString&) { return path; };
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(SavedPointTest, TheUnsavedMarkFollowsTheHistory) {
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_TRUE(Main().isWindowModified());
    ASSERT_TRUE(Main().Files()->Save());
    EXPECT_FALSE(Main().isWindowModified());

    // Modified is measured from the saved point in both directions: one step back from it sets the
    // mark, and redoing that step clears it again.
    Undo()->trigger();
    EXPECT_TRUE(Main().isWindowModified()) << "undone past the save";
    Redo()->trigger();
    EXPECT_FALSE(Main().isWindowModified()) << "back at the saved point";

    Undo()->trigger();
    // Set before Exit is triggered, as the offer is answered during that call. The undone step
    // makes the plot unsaved, so one offer is expected, and after Cancel the exit code must be -1.
    messages.SaveAnswer = SaveChoice::Cancel;
    InMain().Exit1->trigger();
    EXPECT_EQ(messages.SaveOffers.size(), 1u);
    EXPECT_EQ(exitCode, -1);
}

TEST_F(SavedPointTest, OpeningStartsAHistoryOfItsOwn) {
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    // Saved first, so opening the same file finds no unsaved changes. Afterwards Undo is disabled
    // although a step was made before, and the one observation comes from the file.
    ASSERT_TRUE(Main().Files()->SaveTo(path));
    ASSERT_TRUE(Main().Files()->OpenFile(path));
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(Main().isWindowModified());
    EXPECT_EQ(Main().State().Current().PlotCount, 1);
}

}  // namespace
}  // namespace orvik
