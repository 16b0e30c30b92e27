// The work area: in a wide window the band between the picture and the side panel holds the
// Targets, Plot Report and Trial Manoeuvre panels; in a narrow one the report and the trial
// float as their own windows, and a table too small for its targets comes up on its own.
// Texts are shown whole, and the panels' arrangement is kept for the next run.
#include <QDockWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>

#include "ui/plot_report_window.h"
#include "ui/target_table.h"
#include "ui/trial_dialog.h"
#include "ui/work_area.h"
#include "window_fixture.h"
#include "work_area_checks.h"

namespace orvik {
namespace {

using test::WindowTest;

class WorkAreaTest : public WindowTest {
protected:
    TWorkArea& Area() { return *Main().WorkArea(); }
    QAction* PanelEntry(const char* name) {
        return Main().findChild<QAction*>(QStringLiteral("Panels") + QString::fromLatin1(name));
    }
    // A part's place in the main window.
    QRect OnScreen(const QWidget* widget) {
        return QRect(widget->mapTo(&Main(), QPoint(0, 0)), widget->size());
    }
    testing::AssertionResult InBand(const QDockWidget* panel) { return test::InBand(Main(), panel); }
    static testing::AssertionResult NothingCut(QTableView* table) { return test::NothingCut(table); }
    void ShowAllOptionalColumns() {
        for (const char* name : {"ColumnsCpaBearing1", "ColumnsCpaTime1", "ColumnsBowCrossing1",
                                 "ColumnsAspect1", "ColumnsSinceLast1", "ColumnsSituation1"}) {
            Main().findChild<QAction*>(QString::fromLatin1(name))->setChecked(true);
        }
    }
    // A third target, C, astern and overtaking.
    void EnterThreeTargets() {
        EnterTwoTargets();
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
        AddObservation("11:54", "180", "3");
        AddObservation("12:00", "180", "2.5");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(WorkAreaTest, AtTheStartNoPanelShowsAndTheBandIsEmptyAtEverySize) {
    for (const QSize outer : {MainDesignOuterSize, QSize(1366, 768), QSize(1920, 1080)}) {
        ShowMainAt(outer.width(), outer.height());
        EXPECT_FALSE(Area().isVisible()) << outer.width();
        for (const QDockWidget* panel : {Area().TargetsPanel(), Area().ReportPanel(), Area().TrialPanel()}) {
            EXPECT_FALSE(panel->isVisible()) << panel->windowTitle().toStdString();
        }
    }
    // Room there is only where the window is wider than the picture and the side panel.
    ShowMainAt(1920, 1080);
    EXPECT_TRUE(Area().HasRoom());
    ShowMainAt(1000, 700);
    EXPECT_FALSE(Area().HasRoom());
}

TEST_F(WorkAreaTest, PanelsAreTitledAndComeFromViewPanelsByTheirNames) {
    QMenu* panels = Main().findChild<QMenu*>(QStringLiteral("Panels1"));
    ASSERT_NE(panels, nullptr);
    QStringList entries;
    for (const QAction* entry : panels->actions()) {
        entries << entry->text();
    }
    EXPECT_EQ(entries, QStringList({"Targets", "Plot Report", "Trial Manoeuvre"}));
    EXPECT_EQ(Area().TargetsPanel()->windowTitle(), "Targets");
    EXPECT_EQ(Area().ReportPanel()->windowTitle(), "Plot Report");
    EXPECT_EQ(Area().TrialPanel()->windowTitle(), "Trial Manoeuvre");
}

TEST_F(WorkAreaTest, InAWideWindowThePanelsStandInTheBandAndCloseAndComeBack) {
    ShowMainAt(1920, 1080);
    EnterThreeTargets();
    // The second target brought the table up in the band, with no panel open before.
    EXPECT_TRUE(Area().TargetsPanel()->isVisible());
    PanelEntry("ReportPanel")->trigger();
    InMain().TrialManoeuvre1->trigger();
    QApplication::processEvents();
    // Nothing is tried until Try.
    EXPECT_FALSE(State().Trial.has_value());
    QTest::mouseClick(Main().TrialDialog()->findChild<QPushButton*>("BTry"), Qt::LeftButton);
    EXPECT_TRUE(Area().isVisible());
    EXPECT_TRUE(InBand(Area().TargetsPanel()));
    EXPECT_TRUE(InBand(Area().ReportPanel()) || InBand(Area().TrialPanel()));
    // The report and the trial are the windows of before, now inside their panels.
    EXPECT_FALSE(InMain().FPlotReport->isWindow());
    EXPECT_EQ(InMain().FPlotReport->parentWidget(), Area().ReportPanel());
    EXPECT_FALSE(Main().TrialDialog()->isWindow());
    EXPECT_TRUE(State().Trial.has_value());
    EXPECT_TRUE(
        InMain().FPlotReport->findChild<QPlainTextEdit*>("EReport")->toPlainText().contains("Target C"));

    // Closing the trial's panel ends the trial, as closing its window did.
    Area().TrialPanel()->close();
    QApplication::processEvents();
    EXPECT_FALSE(State().Trial.has_value());
    EXPECT_FALSE(Area().TrialPanel()->isVisible());
    // The trial's own Cancel closes its panel too.
    PanelEntry("TrialPanel")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Area().TrialPanel()->isVisible());
    EXPECT_FALSE(State().Trial.has_value());
    QTest::mouseClick(Main().TrialDialog()->findChild<QPushButton*>("BCancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Area().TrialPanel()->isVisible());
    EXPECT_FALSE(State().Trial.has_value());

    // Closed from the menu, the table's panel comes back from it.
    QMenu* panels = Main().findChild<QMenu*>(QStringLiteral("Panels1"));
    emit panels->aboutToShow();
    EXPECT_TRUE(PanelEntry("TargetsPanel")->isChecked());
    PanelEntry("TargetsPanel")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Area().TargetsPanel()->isVisible());
    emit panels->aboutToShow();
    EXPECT_FALSE(PanelEntry("TargetsPanel")->isChecked());
    PanelEntry("TargetsPanel")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(InBand(Area().TargetsPanel()));
}

TEST_F(WorkAreaTest, TheTargetsPanelShowsEveryColumnWholeWithoutScrollingSideways) {
    for (const QSize outer : {QSize(1366, 768), QSize(1920, 1080)}) {
        ShowMainAt(outer.width(), outer.height());
        if (State().Targets.size() < 3) {
            EnterThreeTargets();
            ShowAllOptionalColumns();
        }
        InMain().TrialManoeuvre1->trigger();
        // The trial's column comes with a trial tried.
        QTest::mouseClick(Main().TrialDialog()->findChild<QPushButton*>("BTry"), Qt::LeftButton);
        if (!Area().TargetsPanel()->isVisible()) {
            PanelEntry("TargetsPanel")->trigger();
        }
        QApplication::processEvents();
        QTableView* table = Area().TargetsTable();
        ASSERT_TRUE(InBand(Area().TargetsPanel())) << outer.width();
        EXPECT_FALSE(table->isColumnHidden(TargetTableModel::TrialColumn));
        for (int column = 0; column < TargetTableModel::ColumnCount; ++column) {
            EXPECT_FALSE(table->isColumnHidden(column)) << column;
        }
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << outer.width();
        EXPECT_TRUE(NothingCut(table)) << outer.width();
        // Every row readable: the table is as high as its heading and its three rows at least.
        EXPECT_GE(table->viewport()->height(), 3 * TargetRowHeight);
        // Choosing a row there makes its target current.
        table->selectRow(0);
        QApplication::processEvents();
        EXPECT_EQ(State().CurrentIndex, 0);
        EXPECT_EQ(InMain().LTargets->currentIndex().row(), 0);
        Area().TrialPanel()->close();
    }
}

TEST_F(WorkAreaTest, InANarrowWindowTheReportAndTheTrialFloatAsBeforeAndComeBackToTheBand) {
    ShowMainAt(1000, 700);
    EnterTwoTargets();
    InMain().View1->PlotReport1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(InMain().FPlotReport->isWindow());
    EXPECT_TRUE(InMain().FPlotReport->isVisible());
    EXPECT_FALSE(Area().isVisible());
    InMain().FPlotReport->hide();

    // Opened in the band, then the window narrowed: the report floats on its own, as before.
    ShowMainAt(1920, 1080);
    InMain().View1->PlotReport1->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(InBand(Area().ReportPanel()));
    ShowMainAt(1000, 700);
    EXPECT_TRUE(InMain().FPlotReport->isWindow());
    EXPECT_TRUE(InMain().FPlotReport->isVisible());
    EXPECT_FALSE(Area().isVisible());
    // Wide again, it stands in the band again.
    ShowMainAt(1920, 1080);
    EXPECT_TRUE(InBand(Area().ReportPanel()));
    EXPECT_FALSE(InMain().FPlotReport->isWindow());
}

TEST_F(WorkAreaTest, AtTheDesignSizeASecondTargetBringsUpTheTableOnItsOwn) {
    ShowMainAt(MainDesignOuterSize.width(), MainDesignOuterSize.height());
    // One target: the start picture as it always was, no panel.
    Own().ShowDialog();
    Type(InOwn().Ecog, "0");
    Type(InOwn().Esog, "10");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    Main().BTargetClick();
    AddObservation("11:54", "0", "5");
    AddObservation("12:00", "0", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Area().TargetsPanel()->isVisible());
    // The side panel's table is a sliver: a second target could not be read there.
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    AddObservation("11:54", "315", "1.414");
    AddObservation("12:00", "0", "1");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    QApplication::processEvents();
    QDockWidget* panel = Area().TargetsPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isFloating());
    QTableView* table = Area().TargetsTable();
    // Both rows whole in its height, each letter, CPA and TCPA readable.
    EXPECT_GE(table->viewport()->height(), 2 * TargetRowHeight);
    EXPECT_TRUE(NothingCut(table));
    for (int row = 0; row < 2; ++row) {
        EXPECT_LE(table->rowViewportPosition(row) + TargetRowHeight, table->viewport()->height()) << row;
    }
    EXPECT_FALSE(table->model()->index(1, TargetTableModel::CpaColumn).data().toString().isEmpty())

        << testing::PrintToString(Record(1).Boxes);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    // Closed by the user, it stays closed while the plot changes.
    panel->close();
    AddObservation("12:06", "0", "0.5");
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(WorkAreaTest, TheSidePanelsTableCutsNoText) {
    ShowMainAt(900, 700);
    // A target past its CPA long ago: the widest TCPA there is.
    Main().BTargetClick();
    AddObservation("10:00", "0", "1");
    AddObservation("10:06", "180", "1");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(CurrentRecord().Boxes.ETCPA.starts_with("-"));
    EXPECT_TRUE(NothingCut(InMain().LTargets));
    ShowAllOptionalColumns();
    QApplication::processEvents();
    EXPECT_TRUE(NothingCut(InMain().LTargets));
}

TEST_F(WorkAreaTest, TheArrangementIsKeptForTheNextRunWhichStartsFromTheStartValues) {
    ShowMainAt(1920, 1080);
    EnterTwoTargets();
    QApplication::processEvents();
    EXPECT_TRUE(Area().TargetsPanel()->isVisible());
    InMain().View1->PlotReport1->trigger();
    QApplication::processEvents();
    // The report beside the table rather than under it.
    Area().splitDockWidget(Area().TargetsPanel(), Area().ReportPanel(), Qt::Horizontal);
    QApplication::processEvents();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_LT(OnScreen(Area().TargetsPanel()).right(), OnScreen(Area().ReportPanel()).left());
    Main().SaveLayout();

    // The next run: a new main window, which takes the arrangement up once it is wide.
    windows.MainF.reset();
    windows.CreateMain(messages, FactsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    Main().ExitProgram = [this](int code) { exitCode = code; };
    EXPECT_EQ(State().Targets.size(), 1u);
    ShowMainAt(1920, 1080);
    QApplication::processEvents();
    EXPECT_TRUE(InBand(Area().TargetsPanel()));
    EXPECT_TRUE(InBand(Area().ReportPanel()));
    // Side by side as they were, at one height; their widths follow the new plot's table.
    EXPECT_LT(OnScreen(Area().TargetsPanel()).right(), OnScreen(Area().ReportPanel()).left());
    EXPECT_EQ(OnScreen(Area().TargetsPanel()).top(), OnScreen(Area().ReportPanel()).top());
    // The report is of this plot; no trial starts by itself.
    EXPECT_FALSE(Area().TrialPanel()->isVisible());
    EXPECT_FALSE(State().Trial.has_value());
    EXPECT_TRUE(
        InMain().FPlotReport->findChild<QPlainTextEdit*>("EReport")->toPlainText().contains("Target A"));
    EXPECT_FALSE(
        InMain().FPlotReport->findChild<QPlainTextEdit*>("EReport")->toPlainText().contains("Target B"));
}

TEST_F(WorkAreaTest, AFigureFromTheNetworkShowsWholeInTheOwnShipsBoxes) {
    Own().ShowDialog();
    QLineEdit* cog = InOwn().Ecog;
    const QRect before = cog->geometry();
    const QPoint unitBefore = Own().findChild<QLabel*>("Label2")->pos();
    // The start values keep the boxes as they were made.
    EXPECT_EQ(cog->width(), 30);
    for (const QString text : {"123.4", "359.9", "000"}) {
        cog->setText(text);
        cog->home(false);
        const int start = cog->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        cog->end(false);
        // The cursor after the last figure stands a whole text's width on: nothing scrolled away.
        EXPECT_EQ(cog->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - start,
                  cog->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
        EXPECT_LT(cog->geometry().right(), Own().findChild<QLabel*>("Label2")->x()) << text.toStdString();
    }
    EXPECT_EQ(cog->geometry(), before);
    EXPECT_EQ(Own().findChild<QLabel*>("Label2")->pos(), unitBefore);
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// A wide window with no panel open brings the table up in the band once a second target is
// plotted; a narrow one floats it, as before.
TEST_F(WorkAreaTest, WithRoomTheSecondTargetBringsTheTableIntoTheBand) {
    ShowMainAt(1920, 1080);
    ASSERT_TRUE(Area().HasRoom());
    // An arrangement kept from an earlier window may have opened panels: none is open here.
    for (QDockWidget* panel : {Area().TargetsPanel(), Area().ReportPanel(), Area().TrialPanel()}) {
        panel->close();
    }
    QApplication::processEvents();
    ASSERT_FALSE(Area().TargetsPanel()->isVisible());
    EnterTwoTargets();
    QApplication::processEvents();
    EXPECT_TRUE(Area().TargetsPanel()->isVisible());
    EXPECT_TRUE(InBand(Area().TargetsPanel()));
}

// The report is never cut at its right: at least as wide as its longest line.
TEST_F(WorkAreaTest, TheReportIsAsWideAsItsLongestLine) {
    ShowMainAt(1366, 768);
    EnterThreeTargets();
    InMain().View1->PlotReport1->trigger();
    QApplication::processEvents();
    auto* report = InMain().FPlotReport->findChild<QPlainTextEdit*>("EReport");
    ASSERT_NE(report, nullptr);
    const QFontMetrics metrics(report->font());
    int widest = 0;
    for (const QString& line : report->toPlainText().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    EXPECT_GE(report->viewport()->width(), widest);
    EXPECT_FALSE(report->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace orvik
