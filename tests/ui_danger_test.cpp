// The danger alarm in the windows: the limits dialog, the red row of a dangerous target, the
// alarm line with its bell, flashing and acknowledgement, and the alarm going and coming back
// as the target is edited out of danger and into it again.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTimer>
#include <tuple>

#include "model/limits.h"
#include "ui/alarm_line.h"
#include "ui/limits_dialog.h"
#include "ui/target_table.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::Control;
using test::WindowTest;

class DangerTest : public WindowTest {
protected:
    void SetUp() override {
        ShowMainAt(1000, 700);
        InMain().AlarmLine->Bell = [this] { ++bells; };
    }

    TAlarmLine& Alarm() { return *InMain().AlarmLine; }
    QTableView& Table() { return *InMain().LTargets; }
    QLineEdit* ECpaLimit() { return Control<QLineEdit>(*InMain().FLimits, "ECpaLimit"); }
    QLineEdit* ETcpaLimit() { return Control<QLineEdit>(*InMain().FLimits, "ETcpaLimit"); }
    QPushButton* LimitsOK() { return Control<QPushButton>(*InMain().FLimits, "BOK"); }

    // Target A closes from dead ahead at 10 knots, 4 miles off at 12:06: CPA 0 in 24 minutes,
    // inside the limits of 2 miles and 30 minutes.
    void EnterDanger() {
        Main().BTargetClick();
        AddObservation("12:00", "0", "5");
        AddObservation("12:06", "0", "4");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    // The second observation moved to 030° 4 miles: the target passes about 4 miles off.
    void EditOutOfDanger() {
        Main().BTargetClick();
        InTarget().LData->setCurrentRow(1);
        QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
        AddObservation("12:06", "30", "4");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    void EditIntoDanger() {
        Main().BTargetClick();
        InTarget().LData->setCurrentRow(1);
        QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
        AddObservation("12:06", "0", "4");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    bool RowIsRed(int row) {
        return Table()
            .model()
            ->index(row, TargetTableModel::CpaColumn)
            .data(TargetTableModel::DangerRole)
            .toBool();
    }

    void SetLimits(const QString& cpa, const QString& tcpa) {
        InMain().Limits1->trigger();
        EXPECT_TRUE(InMain().FLimits->isVisible());
        Type(ECpaLimit(), cpa);
        Type(ETcpaLimit(), tcpa);
        QTest::mouseClick(LimitsOK(), Qt::LeftButton);
    }

    int bells = 0;
};

// A target on a collision course beyond the TCPA limit is closing: amber in the table and the
// report, no bell and no alarm line. Brought inside the limit it is a danger as ever.
TEST_F(DangerTest, AClosingTargetIsAmberAndRaisesNoAlarm) {
    SetLimits("2", "20");
    EnterDanger();  // CPA 0 in 24 minutes
    EXPECT_FALSE(Alarm().isVisible());
    EXPECT_EQ(bells, 0);
    EXPECT_FALSE(RowIsRed(0));
    const QModelIndex cpa = Table().model()->index(0, TargetTableModel::CpaColumn);
    EXPECT_EQ(cpa.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 191, 0));
    EXPECT_TRUE(Table().model()->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(", closing"));

    InMain().View1->PlotReport1->trigger();
    auto* report = Control<QPlainTextEdit>(*InMain().FPlotReport, "EReport");
    EXPECT_TRUE(report->toPlainText().contains(
        "Target A       Closing: CPA 0.0 M in 24.0 min, beyond the TCPA limit"))
        << report->toPlainText().toStdString();
    ASSERT_EQ(report->extraSelections().size(), 1);
    EXPECT_EQ(report->extraSelections()[0].cursor.block().text().left(14), "Target A      ");

    SetLimits("2", "30");
    EXPECT_TRUE(Alarm().isVisible());
    EXPECT_EQ(bells, 1);
    EXPECT_TRUE(RowIsRed(0));
}

// A refused limit sends the user back to the first box at fault, its text selected.
TEST_F(DangerTest, ARefusedLimitGoesBackToTheBoxAtFault) {
    for (const auto& [cpa, tcpa, box] :
         {std::tuple{"x", "30", "ECpaLimit"}, std::tuple{"2", "-5", "ETcpaLimit"},
          std::tuple{"-1", "-5", "ECpaLimit"}}) {
        SCOPED_TRACE(box);
        SetLimits(cpa, tcpa);
        EXPECT_TRUE(InMain().FLimits->isVisible());
        auto* edit = Control<QLineEdit>(*InMain().FLimits, box);
        EXPECT_EQ(InMain().FLimits->focusWidget(), edit);  // the keyboard's box in the dialog
        EXPECT_EQ(edit->selectedText(), edit->text());
    }
}

TEST_F(DangerTest, NoAlarmWithoutDanger) {
    EXPECT_FALSE(Alarm().isVisible());
    EXPECT_FALSE(InMain().Limits1->text().isEmpty());
    EXPECT_FALSE(Alarm().FlashTimer->isActive());
    EXPECT_FALSE(RowIsRed(0));
    EXPECT_EQ(bells, 0);
}

TEST_F(DangerTest, RaisesOnceAcknowledgesClearsByItselfAndComesBack) {
    EnterDanger();
    ASSERT_TRUE(Alarm().isVisible());
    EXPECT_EQ(Alarm().LAlarm->text(), "DANGER Target A: CPA 0.0 M in 24.0 min");
    EXPECT_TRUE(Alarm().BAcknowledge->isEnabled());
    EXPECT_TRUE(Alarm().FlashTimer->isActive());
    EXPECT_EQ(bells, 1);
    EXPECT_TRUE(RowIsRed(0));
    // The line lies above the picture, over its top edge, left of the side panel.
    EXPECT_EQ(Alarm().geometry().top(), InMain().Image1->geometry().top());
    EXPECT_LE(Alarm().geometry().right(), InMain().GEdit->x());
    // White on red while unacknowledged.
    const QColor raised = Alarm().grab().toImage().pixelColor(2, 2);
    EXPECT_GT(raised.red(), 150);
    EXPECT_LT(raised.green(), 60);

    // Redraws that leave the danger as it was ring no more.
    Main().Document().ShowPlot();
    Main().FormResize();
    EXPECT_EQ(bells, 1);

    QTest::mouseClick(Alarm().BAcknowledge, Qt::LeftButton);
    EXPECT_TRUE(Alarm().Watch().IsAcknowledged('A'));
    EXPECT_FALSE(Alarm().FlashTimer->isActive());
    EXPECT_TRUE(Alarm().isVisible());  // the danger stands, steady
    EXPECT_FALSE(Alarm().BAcknowledge->isEnabled());
    EXPECT_FALSE(InMain().AlarmLine->Acknowledge1->isEnabled());
    // Steady, on a pale ground.
    const QColor acknowledged = Alarm().grab().toImage().pixelColor(2, 2);
    EXPECT_GT(acknowledged.green(), 150);
    EXPECT_TRUE(RowIsRed(0));
    Main().Document().ShowPlot();
    EXPECT_EQ(bells, 1);

    EditOutOfDanger();
    EXPECT_FALSE(Alarm().isVisible());
    EXPECT_FALSE(Alarm().Watch().IsRaised('A'));
    EXPECT_FALSE(RowIsRed(0));
    EXPECT_EQ(bells, 1);

    EditIntoDanger();
    EXPECT_TRUE(Alarm().isVisible());
    EXPECT_FALSE(Alarm().Watch().IsAcknowledged('A'));
    EXPECT_TRUE(Alarm().FlashTimer->isActive());
    EXPECT_EQ(bells, 2);
}

TEST_F(DangerTest, CtrlKAcknowledges) {
    EnterDanger();
    Target().hide();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(Alarm().Watch().IsAcknowledged('A'));
    EXPECT_FALSE(Alarm().FlashTimer->isActive());
}

TEST_F(DangerTest, EachNewDangerRingsOnce) {
    EnterDanger();
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    AddObservation("12:00", "180", "5");
    AddObservation("12:06", "180", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(bells, 2);
    EXPECT_EQ(Alarm().Watch().Raised(), (std::vector<char>{'A', 'B'}));
    EXPECT_EQ(Alarm().LAlarm->text(), "DANGER Target A: CPA 0.0 M in 24.0 min   (+1 more)");
    EXPECT_TRUE(RowIsRed(0));
    EXPECT_TRUE(RowIsRed(1));
}

// The letter flashes: each step of the timer marks it and then shows the picture as drawn.
TEST_F(DangerTest, TheLetterFlashesUntilAcknowledged) {
    EnterDanger();
    const QImage drawn = Picture();
    EXPECT_TRUE(Alarm().LitLetters().empty());  // a redraw shows the picture as drawn

    Alarm().FlashStep();
    EXPECT_EQ(Alarm().LitLetters(), std::vector<char>{'A'});
    const QImage lit = Picture();
    ASSERT_EQ(lit.size(), drawn.size());
    // The last plot, 4 miles dead ahead on the 6-mile range; the letter stands 5 px right of
    // it and 7 px above.
    const int plotX = State().CenterX;
    const int plotY = State().CenterY - qRound(State().RadiusPx * 4.0 / 6.0);
    int changed = 0;
    int red = 0;
    for (int y = 0; y < lit.height(); ++y) {
        for (int x = 0; x < lit.width(); ++x) {
            if (lit.pixel(x, y) != drawn.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(x >= plotX + 3 && x <= plotX + 20 && y >= plotY - 9 && y <= plotY + 10)
                    << x << "," << y;
                const QColor c = lit.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
    }
    EXPECT_GT(changed, 20);
    EXPECT_GT(red, 20);

    Alarm().FlashStep();
    EXPECT_EQ(Picture(), drawn);
    Alarm().FlashStep();
    EXPECT_NE(Picture(), drawn);
    // Acknowledging in the lit phase puts the picture back as drawn, and it stays so.
    QTest::mouseClick(Alarm().BAcknowledge, Qt::LeftButton);
    EXPECT_EQ(Picture(), drawn);
    Alarm().FlashStep();
    EXPECT_EQ(Picture(), drawn);
}

// The red row shows on the screen, the selected one too.
TEST_F(DangerTest, TheDangerousRowIsRedSelectedOrNot) {
    EnterDanger();
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    AddObservation("12:00", "90", "5");
    AddObservation("12:06", "90", "5");  // stands still: no danger
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_EQ(State().CurrentIndex, 1);
    EXPECT_TRUE(RowIsRed(0));
    EXPECT_FALSE(RowIsRed(1));
    const auto cellColour = [this](int row) {
        const QRect cell = Table().visualRect(Table().model()->index(row, TargetTableModel::CpaColumn));
        const QImage shot = Table().viewport()->grab().toImage();
        return shot.pixelColor(cell.right() - 2, cell.top() + 2);
    };
    const QColor unselected = cellColour(0);
    EXPECT_GT(unselected.red(), 200);
    EXPECT_LT(unselected.green(), 200);
    EXPECT_LT(unselected.blue(), 200);
    const QColor plain = cellColour(1);  // selected, not dangerous: the usual highlight
    EXPECT_FALSE(plain.red() > 150 && plain.green() < 100 && plain.blue() < 100);

    Table().selectRow(0);
    ASSERT_EQ(State().CurrentIndex, 0);
    const QColor selected = cellColour(0);
    EXPECT_GT(selected.red(), 150);
    EXPECT_LT(selected.green(), 60);
    EXPECT_LT(selected.blue(), 60);
}

struct LimitsCase {
    const char* name;
    QString cpa, tcpa;
    std::vector<std::string> messages;
};

class LimitsRefusedTest : public DangerTest, public testing::WithParamInterface<LimitsCase> {};

TEST_P(LimitsRefusedTest, SaysWhyAndChangesNothing) {
    EnterDanger();
    const int redraws = Main().RedrawCount();
    SetLimits(GetParam().cpa, GetParam().tcpa);
    EXPECT_EQ(messages.Shown, GetParam().messages);
    EXPECT_EQ(State().CpaLimitNm, 2.0);
    EXPECT_EQ(State().TcpaLimitMin, 30.0);
    EXPECT_TRUE(InMain().FLimits->isVisible());
    EXPECT_EQ(Main().RedrawCount(), redraws);
    EXPECT_TRUE(Alarm().isVisible());
}

const std::string CpaRange = "The CPA limit must lie from 0.1 to 9.9 M";

INSTANTIATE_TEST_SUITE_P(
    Entries, LimitsRefusedTest,
    testing::Values(LimitsCase{"cpa_too_small", "0.05", "30", {CpaRange}},
                    LimitsCase{"cpa_too_large", "10", "30", {CpaRange}},
                    LimitsCase{"tcpa_zero", "2", "0", {TcpaLimitOutOfRange}},
                    LimitsCase{"tcpa_too_long", "2", "100", {TcpaLimitOutOfRange}},
                    LimitsCase{"cpa_not_a_number", "two", "30", {CpaLimitNotANumber}},
                    LimitsCase{"both_wrong", "", "x", {CpaLimitNotANumber, TcpaLimitNotANumber}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DangerTest, LimitsStartAtTwoMilesAndThirtyMinutes) {
    InMain().Limits1->trigger();
    EXPECT_EQ(InMain().FLimits->windowTitle(), "Limits");
    EXPECT_EQ(ECpaLimit()->text(), "2");
    EXPECT_EQ(ETcpaLimit()->text(), "30");
}

// The target closes to 0 miles in 24 minutes: a TCPA limit of 20 minutes takes the danger
// away, and 25 brings it back.
TEST_F(DangerTest, NewLimitsJudgeAgainAtOnce) {
    EnterDanger();
    ASSERT_TRUE(RowIsRed(0));
    SetLimits("1", "20");
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(State().CpaLimitNm, 1.0);
    EXPECT_EQ(State().TcpaLimitMin, 20.0);
    EXPECT_FALSE(InMain().FLimits->isVisible());
    EXPECT_FALSE(RowIsRed(0));
    EXPECT_FALSE(Alarm().isVisible());
    SetLimits("0.1", "25");
    EXPECT_EQ(ECpaLimit()->text(), "0.1");
    EXPECT_TRUE(RowIsRed(0));
    EXPECT_TRUE(Alarm().isVisible());
    EXPECT_EQ(bells, 2);
}

// A target past its CPA is never dangerous, however close it passed.
TEST_F(DangerTest, APassedTargetRaisesNothing) {
    Main().BTargetClick();
    AddObservation("12:00", "0", "0.5");
    AddObservation("12:06", "180", "0.5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(CurrentRecord().Boxes.ETCPA.front(), '-');
    EXPECT_FALSE(RowIsRed(0));
    EXPECT_FALSE(Alarm().isVisible());
    EXPECT_EQ(bells, 0);
}

}  // namespace
}  // namespace orvik
