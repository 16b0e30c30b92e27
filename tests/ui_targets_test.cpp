// Several targets in the windows: the target table, New target and Delete target, the target
// dialog following the current target, and the result boxes following the table.
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QTableView>

#include "display/target_colors.h"
#include "test_support.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

class TargetsTest : public WindowTest {
protected:
    void SetUp() override { ShowMainAt(1000, 700); }

    QTableView& Table() { return *InMain().LTargets; }
    int Rows() { return Table().model()->rowCount(); }
    QString Cell(int row, int column) { return Table().model()->index(row, column).data().toString(); }
    QStringList Row(int row) { return {Cell(row, 0), Cell(row, 1), Cell(row, 2)}; }

    void ClickRow(int row) {
        const QRect cell = Table().visualRect(Table().model()->index(row, 1));
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(TargetsTest, StartsWithTargetAAloneInTheTable) {
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0), (QStringList{"A", "", ""}));
    EXPECT_EQ(Table().currentIndex().row(), 0);
    EXPECT_EQ(Table().model()->headerData(1, Qt::Horizontal).toString(), "CPA");
    EXPECT_EQ(Table().model()->headerData(2, Qt::Horizontal).toString(), "TCPA");
    const Color hue = TargetHue('A');
    EXPECT_EQ(Table().model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(hue.R, hue.G, hue.B));
    // Below the approach boxes, as wide as the panel allows, down to the two buttons.
    EXPECT_GT(Table().y(), InMain().ETCPA->geometry().bottom());
    EXPECT_LT(Table().geometry().bottom(), InMain().BNewTarget->y());
    EXPECT_LT(InMain().BNewTarget->geometry().bottom(), InMain().BDelTarget->y());
    EXPECT_LE(InMain().BDelTarget->geometry().bottom(), InMain().GEdit->height());
    EXPECT_EQ(InMain().BNewTarget->text(), "New target");
    EXPECT_EQ(InMain().BDelTarget->text(), "Delete target");
    EXPECT_EQ(Target().windowTitle(), "Define Target");
    // The TCPA column ends inside the table: nothing to scroll sideways.
    EXPECT_LE(Table().horizontalHeader()->length(), Table().viewport()->width());
}

TEST_F(TargetsTest, NewTargetTakesTheNextLetterAndOpensTheDialogForIt) {
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    Target().close();
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(1, 0), "B");
    EXPECT_EQ(State().Current().Letter, 'B');
    EXPECT_EQ(Table().currentIndex().row(), 1);
    EXPECT_TRUE(Target().isVisible());
    EXPECT_EQ(Target().windowTitle(), "Define Target B");
    EXPECT_EQ(InTarget().LData->count(), 0);
    AddObservation("10:00", "200", "3");
    EXPECT_EQ(State().Targets[1].PlotCount, 1);
    EXPECT_EQ(State().Targets[0].PlotCount, 1);

    // The menu item and its shortcut do the same.
    EXPECT_EQ(InMain().NewTarget1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    InMain().NewTarget1->trigger();
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Target().windowTitle(), "Define Target C");
    for (int i = 3; i < MaxTargets; ++i) {
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    }
    EXPECT_EQ(Rows(), MaxTargets);
    EXPECT_FALSE(InMain().BNewTarget->isEnabled());
    EXPECT_FALSE(InMain().NewTarget1->isEnabled());
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TargetsTest, EachTargetKeepsItsOwnFiguresAndTheBoxesFollowTheSelection) {
    EnterTwoTargets();
    ASSERT_TRUE(messages.Errors.empty());
    ASSERT_EQ(Rows(), 2);
    const QStringList b = BoxTexts();
    EXPECT_EQ(b[1], "10.0 KN");  // relative speed
    EXPECT_EQ(b[2], "045.0\u00B0");
    EXPECT_EQ(b[3], "14.1 KN");
    EXPECT_EQ(Row(1), (QStringList{"B", b[4], b[5]}));

    ClickRow(0);
    EXPECT_EQ(State().Current().Letter, 'A');
    const QStringList a = BoxTexts();
    EXPECT_EQ(a[1], "20.0 KN");
    EXPECT_EQ(a[2], "180.0\u00B0");
    EXPECT_EQ(a[3], "10.0 KN");
    EXPECT_EQ(a[4], "00.0 M");
    EXPECT_EQ(Row(0), (QStringList{"A", a[4], a[5]}));
    EXPECT_EQ(Target().windowTitle(), "Define Target A");
    EXPECT_EQ(ListLines(),
              (QStringList{"11:54:00 AM - 000.00\u00B0  - 10.00", "12:00:00 PM - 000.00\u00B0  - 08.00"}));

    // Down and Up in the table move the current target too.
    Table().setFocus();
    QTest::keyClick(&Table(), Qt::Key_Down);
    EXPECT_EQ(State().Current().Letter, 'B');
    EXPECT_EQ(BoxTexts(), b);
    QTest::keyClick(&Table(), Qt::Key_Up);
    EXPECT_EQ(BoxTexts(), a);

    // Editing A leaves B's figures and row as they were.
    const QStringList rowB = Row(1);
    Main().BTargetClick();
    AddObservation("12:06", "0", "6");
    InTarget().LData->setCurrentRow(0);
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(Row(1), rowB);
    EXPECT_NE(BoxTexts(), a);
    QTest::keyClick(&Table(), Qt::Key_Down);
    EXPECT_EQ(BoxTexts(), b);
}

TEST_F(TargetsTest, AFaultOfOneTargetIsNamedAndTheOtherIsStillSolvedAndDrawn) {
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const QStringList rowA = Row(0);
    // B with two observations at one time, which the dialog refuses, as an older file may hold
    // them: nothing to divide by.
    Exercise withB = Main().CurrentExercise();
    withB.Targets.push_back(
        ExerciseTarget{'B', {TPlot{test::At(10, 0), 200, 3}, TPlot{test::At(10, 0), 210, 2}}});
    withB.Current = 'B';
    ASSERT_TRUE(Main().TakeExercise(withB));
    EXPECT_EQ(messages.Errors, std::vector<std::string>{"Target B: Floating point division by zero."});
    // B shows what its run reached; the boxes after the fault are cleared.
    EXPECT_FALSE(InMain().ECPA->text().isEmpty());
    EXPECT_TRUE(InMain().ERSpeed->text().isEmpty());
    EXPECT_TRUE(InMain().ETCPA->text().isEmpty());
    EXPECT_EQ(Row(0), rowA);
    // A, drawn in its hue, has its relative-motion line across the picture.
    const Color hue = TargetHue('A');
    const QImage picture = Picture();
    int huePixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            huePixels += picture.pixel(x, y) == qRgb(hue.R, hue.G, hue.B);
        }
    }
    EXPECT_GT(huePixels, State().RadiusPx);

    // Choosing A again redraws without asking the user to dismiss B's fault once more.
    ClickRow(0);
    EXPECT_EQ(messages.Errors.size(), 1u);
}

TEST_F(TargetsTest, DeleteTargetAsksFirstAndTargetAAloneIsOnlyEmptied) {
    Main().BTargetClick();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    AddObservation("10:00", "200", "3");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);

    messages.Answer = false;
    QTest::mouseClick(InMain().BDelTarget, Qt::LeftButton);
    EXPECT_EQ(messages.Questions, std::vector<std::string>{"Delete target B and its observations?"});
    EXPECT_EQ(Rows(), 2);

    messages.Answer = true;
    QTest::mouseClick(InMain().BDelTarget, Qt::LeftButton);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(State().Current().Letter, 'A');
    EXPECT_EQ(Target().windowTitle(), "Define Target");
    EXPECT_EQ(ListLines().size(), 2);
    EXPECT_FALSE(InMain().ECPA->text().isEmpty());

    QTest::mouseClick(InMain().BDelTarget, Qt::LeftButton);
    EXPECT_EQ(messages.Questions.back(), "Remove every observation of target A?");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "A");
    EXPECT_EQ(State().Current().PlotCount, 0);
    EXPECT_EQ(InTarget().LData->count(), 0);
    EXPECT_EQ(BoxTexts(), QStringList(6, QString()));
}

TEST_F(TargetsTest, TheTableAndItsButtonsFollowTheResultBoxesInTheFocusOrder) {
    ExpectFocusOrder({InMain().ERCourse, InMain().LTargets, InMain().BNewTarget, InMain().BDelTarget});
    EXPECT_EQ(Table().accessibleName(), "Targets");
    EXPECT_FALSE(Table().model()->index(0, 0).data(Qt::AccessibleTextRole).toString().isEmpty());
    // Keys alone: from the table, Tab reaches New target, and Space presses it.
    Table().setFocus();
    QTest::keyClick(&Table(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), InMain().BNewTarget);
    QTest::keyClick(InMain().BNewTarget, Qt::Key_Space);
    EXPECT_EQ(Rows(), 2);
}

}  // namespace
}  // namespace orvik
