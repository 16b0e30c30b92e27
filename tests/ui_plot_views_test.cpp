// The plot's figures and choices in the windows: the plot report window and its copy, the
// optional columns of the target table, the vector time and mode from the side panel and
// the View menu, and the solution worked from the plotted marks or from the observations.
#include <QAction>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <functional>

#include "solution/plot_report.h"
#include "ui/plot_report_window.h"
#include "ui/target_table.h"
#include "ui/trial_dialog.h"
#include "ui/vector_controls.h"
#include "ui/view_menu.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::Control;
using test::WindowTest;

constexpr double At(int hours, int minutes) {
    return (hours * 60.0 + minutes) / (24.0 * 60.0);
}

// The leading number of a text: "323°" -> 323, "4.3 M ahead" -> 4.3.
double LeadingNumber(const QString& text) {
    QString digits;
    for (const QChar ch : text) {
        if (!ch.isDigit() && ch != QLatin1Char('.')) {
            break;
        }
        digits += ch;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

class PlotViewsTest : public WindowTest {
protected:
    void SetUp() override {
        ShowMainAt(1000, 700);
        Main().ClockTime = [] { return At(4, 25); };
    }

    QTableView& Table() { return *InMain().LTargets; }
    QString Cell(int row, int column) { return Table().model()->index(row, column).data().toString(); }

    void SetOwnShip(const QString& course, const QString& speed) {
        Own().ShowDialog();
        Type(InOwn().Ecog, course);
        Type(InOwn().Esog, speed);
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    }

    void SelectRange(const QString& text) {
        InMain().CRange->setCurrentText(text);
        Main().CRangeSelect();
    }

    // The worked example of a target crossing ahead: own ship 000 at 12 kn; the plotted
    // answer is a crossing 4.3 M ahead at 04:33 and a CPA of 3.4 M bearing 323 at 04:41.
    void EnterCrossingAhead() {
        SetOwnShip("0", "12");
        SelectRange("12 M");
        Main().BTargetClick();
        AddObservation("04:10", "35", "11.1");
        AddObservation("04:16", "31", "9.2");
        AddObservation("04:22", "25", "7.3");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    void EnterThreeTargets() {
        EnterCrossingAhead();
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
        AddObservation("04:16", "0", "6");
        AddObservation("04:22", "0", "4");  // closing from dead ahead: danger
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
        AddObservation("04:20", "200", "5");  // one observation only
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    TFPlotReport& Report() { return *InMain().FPlotReport; }
    QPlainTextEdit* ReportText() { return Control<QPlainTextEdit>(Report(), "EReport"); }
};

// --- The plot report --------------------------------------------------------------------

TEST_F(PlotViewsTest, TheReportHasABlockPerTargetAndCopiesAsPlainText) {
    EnterThreeTargets();
    InMain().View1->PlotReport1->trigger();
    ASSERT_TRUE(Report().isVisible());
    EXPECT_EQ(Report().windowTitle(), "Plot Report");
    const QString shown = ReportText()->toPlainText();
    EXPECT_TRUE(ReportText()->isReadOnly());
    EXPECT_TRUE(ReportText()->textInteractionFlags() & Qt::TextSelectableByMouse);
    for (const char* block :
         {"\n\nTarget A       clear\n", "\n\nTarget B       DANGER\n", "\n\nTarget C       no solution\n"}) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(block))) << block;
    }
    // Solved from the plotted marks, the crossing's seconds follow the picture's pixels.
    EXPECT_TRUE(shown.contains("  BCR/BCT      4.3 M ahead, at 4:33:"));
    EXPECT_TRUE(shown.contains("  CPA          Needs two observations"));
    EXPECT_TRUE(shown.contains("  Alarm        DANGER Target B: CPA 0.0 M in "));

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Control<QPushButton>(Report(), "BCopy"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Plot report    4:25:00"));
    EXPECT_TRUE(copied.endsWith("\n"));
    EXPECT_EQ(copied.trimmed(), shown.trimmed());
    // Plain text for a log or an e-mail: no tabs, no markup, short lines, no "nan".
    EXPECT_FALSE(copied.contains('\t'));
    EXPECT_FALSE(copied.contains('<'));
    EXPECT_FALSE(copied.contains("nan"));
    for (const QString& line : copied.split('\n')) {
        EXPECT_LE(line.size(), 79) << line.toStdString();
    }
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_FALSE(mime->hasHtml());
}

TEST_F(PlotViewsTest, AnOpenReportFollowsThePlot) {
    InMain().View1->PlotReport1->trigger();
    EXPECT_TRUE(ReportText()->toPlainText().contains("Target A       no solution"));
    EnterCrossingAhead();
    EXPECT_TRUE(ReportText()->toPlainText().contains("Target A       clear"));
    EXPECT_TRUE(ReportText()->toPlainText().contains("Own ship       000.0\u00B0  12.0 KN"));
}

// --- The optional columns -------------------------------------------------------------

TEST_F(PlotViewsTest, ARightClickOnTheHeaderOffersTheOptionalColumns) {
    QHeaderView* header = Table().horizontalHeader();
    for (int column = TargetTableModel::CpaBearingColumn; column < TargetTableModel::ColumnCount; ++column) {
        EXPECT_TRUE(header->isSectionHidden(column)) << column;
    }
    auto* menu = Table().findChild<QMenu*>("TargetColumnMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    emit header->customContextMenuRequested(QPoint(20, 5));
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_EQ(texts, (QStringList{"CPA bearing", "CPA time", "BCR/BCT (bow crossing)", "Aspect",
                                  "Time since last observation", "Situation under the Rules (advice)"}));
    menu->hide();
}

// The same choices stand under View > Columns, named as the headings, in step with the header's.
TEST_F(PlotViewsTest, ViewColumnsOffersTheOptionalColumnsByTheirHeadings) {
    auto* columns = InMain().View1->findChild<QMenu*>("Columns1");
    ASSERT_NE(columns, nullptr);
    QStringList texts;
    for (QAction* action : columns->actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"CPA brg", "CPA time", "BCR/BCT", "Aspect", "Since obs.", "Situation"}));
    QHeaderView* header = Table().horizontalHeader();
    columns->actions()[0]->trigger();
    EXPECT_FALSE(header->isSectionHidden(TargetTableModel::CpaBearingColumn));
    auto* twin = Table().findChild<QMenu*>("TargetColumnMenu")->findChild<QAction*>("CpaBearing1");
    EXPECT_TRUE(twin->isChecked());
    twin->trigger();
    EXPECT_TRUE(header->isSectionHidden(TargetTableModel::CpaBearingColumn));
    EXPECT_FALSE(columns->actions()[0]->isChecked());
}

// A screen reader reads each cell's own figure with its column's heading; the letter's cell
// reads the row's summary.
TEST_F(PlotViewsTest, EachCellIsReadWithItsHeading) {
    EnterThreeTargets();
    QAbstractItemModel* model = Table().model();
    const QString cpa = model->index(0, TargetTableModel::CpaColumn).data().toString();
    ASSERT_FALSE(cpa.isEmpty());
    EXPECT_EQ(model->index(0, TargetTableModel::CpaColumn).data(Qt::AccessibleTextRole).toString(),
              "CPA: " + cpa);
    const QString tcpa = model->index(0, TargetTableModel::TcpaColumn).data().toString();
    EXPECT_EQ(model->index(0, TargetTableModel::TcpaColumn).data(Qt::AccessibleTextRole).toString(),
              "TCPA: " + tcpa);
    const QString aspect = model->index(0, TargetTableModel::AspectColumn).data().toString();
    EXPECT_EQ(model->index(0, TargetTableModel::AspectColumn).data(Qt::AccessibleTextRole).toString(),
              "Aspect: " + aspect);
    EXPECT_TRUE(model->index(0, TargetTableModel::LetterColumn)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith("Target A: CPA "));
    // Over the accessibility bus, as a screen reader asks for it.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, TargetTableModel::CpaColumn);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "CPA: " + cpa);
}

struct ColumnCase {
    const char* name;
    const char* action;
    std::vector<int> columns;
    std::vector<const char*> headers;
};

class ColumnTest : public PlotViewsTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTest, ShowsAndHidesItsColumns) {
    auto* action = Table().findChild<QMenu*>("TargetColumnMenu")->findChild<QAction*>(GetParam().action);
    ASSERT_NE(action, nullptr);
    action->trigger();
    QHeaderView* header = Table().horizontalHeader();
    for (std::size_t i = 0; i < GetParam().columns.size(); ++i) {
        const int column = GetParam().columns[i];
        EXPECT_FALSE(header->isSectionHidden(column));
        EXPECT_EQ(Table().model()->headerData(column, Qt::Horizontal).toString(), GetParam().headers[i]);
    }
    // Only these: the other optional columns stay hidden.
    int shown = 0;
    for (int column = TargetTableModel::CpaBearingColumn; column < TargetTableModel::ColumnCount; ++column) {
        shown += !header->isSectionHidden(column);
    }
    EXPECT_EQ(shown, static_cast<int>(GetParam().columns.size()));
    action->trigger();
    for (int column : GetParam().columns) {
        EXPECT_TRUE(header->isSectionHidden(column));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnTest,
    testing::Values(
        ColumnCase{"cpa_bearing", "CpaBearing1", {TargetTableModel::CpaBearingColumn}, {"CPA brg"}},
        ColumnCase{"cpa_time", "CpaTime1", {TargetTableModel::CpaTimeColumn}, {"CPA time"}},
        ColumnCase{"bow_crossing",
                   "BowCrossing1",
                   {TargetTableModel::BcrColumn, TargetTableModel::BctColumn},
                   {"BCR", "BCT"}},
        ColumnCase{"aspect", "Aspect1", {TargetTableModel::AspectColumn}, {"Aspect"}},
        ColumnCase{"since_last", "SinceLast1", {TargetTableModel::SinceLastColumn}, {"Since obs."}},
        ColumnCase{"situation", "Situation1", {TargetTableModel::SituationColumn}, {"Situation"}}),
    [](const auto& info) { return info.param.name; });

// The worked example, solved from the observations, in the table's columns.
TEST_F(PlotViewsTest, TheColumnsShowTheWorkedAnswer) {
    InMain().View1->SolveExact1->trigger();
    EnterThreeTargets();
    EXPECT_NEAR(LeadingNumber(Cell(0, TargetTableModel::CpaBearingColumn)), 323, 3);
    EXPECT_TRUE(Cell(0, TargetTableModel::CpaBearingColumn).endsWith(QChar(0x00B0)));
    // Clock times from the unrounded TCPA and BCT, to the second.
    EXPECT_EQ(Cell(0, TargetTableModel::CpaTimeColumn), "4:40:49 AM");
    EXPECT_NEAR(LeadingNumber(Cell(0, TargetTableModel::BcrColumn)), 4.3, 0.2);
    EXPECT_TRUE(Cell(0, TargetTableModel::BcrColumn).endsWith(" M ahead"));
    EXPECT_EQ(Cell(0, TargetTableModel::BctColumn), "4:33:16 AM");
    EXPECT_TRUE(Cell(0, TargetTableModel::AspectColumn).startsWith("Red "));
    EXPECT_EQ(Cell(0, TargetTableModel::SinceLastColumn), "3.0 min");
    // B comes straight at the own ship: its CPA has no bearing, and it crosses at the bow.
    EXPECT_EQ(Cell(1, TargetTableModel::CpaBearingColumn), "CPA at own ship");
    EXPECT_EQ(Cell(1, TargetTableModel::AspectColumn), "Head-on");
    // A crosses from the starboard bow (it bears 025, on 268.7) and passes 3.4 M off: no risk.
    // B, dead ahead on the reciprocal course and closing to 0.5 M, meets the own ship head-on.
    EXPECT_EQ(Cell(0, TargetTableModel::SituationColumn), "Give way, clear");
    EXPECT_EQ(Cell(1, TargetTableModel::SituationColumn), "Head-on");
    EXPECT_EQ(Cell(2, TargetTableModel::SituationColumn), "");
    const QAbstractItemModel* model = Table().model();
    EXPECT_EQ(model->index(0, TargetTableModel::SituationColumn).data(Qt::ToolTipRole).toString(),
              "Crossing, give way (Rule 15), no risk (advice)");
    EXPECT_EQ(model->index(1, TargetTableModel::SituationColumn).data(Qt::ToolTipRole).toString(),
              "Head-on (Rule 14) (advice)");
    // C has one observation: every figure says so, never an empty cell.
    for (int column = TargetTableModel::CpaBearingColumn; column < TargetTableModel::SinceLastColumn;
         ++column) {
        EXPECT_EQ(Cell(2, column), "Needs two observations") << column;
    }
    EXPECT_EQ(Cell(2, TargetTableModel::SinceLastColumn), "5.0 min");
}

TEST_F(PlotViewsTest, TheTimeSinceTheLastObservationGrowsWithoutARedraw) {
    EnterCrossingAhead();
    EXPECT_EQ(Cell(0, TargetTableModel::SinceLastColumn), "3.0 min");
    const int redraws = Main().RedrawCount();
    Main().ClockTime = [] { return At(4, 31); };
    auto* model = qobject_cast<TargetTableModel*>(Table().model());
    ASSERT_NE(model, nullptr);
    model->Age();
    EXPECT_EQ(Cell(0, TargetTableModel::SinceLastColumn), "9.0 min");
    EXPECT_EQ(Main().RedrawCount(), redraws);
    EXPECT_EQ(State().CurrentIndex, 0);
}

TEST_F(PlotViewsTest, WithTheOwnShipStoppedThereIsNoBowToCross) {
    EnterCrossingAhead();
    SetOwnShip("0", "0");
    EXPECT_EQ(Cell(0, TargetTableModel::BcrColumn), "Own ship stopped");
    EXPECT_EQ(Cell(0, TargetTableModel::BctColumn), "Own ship stopped");
}

// --- Vector time and mode -------------------------------------------------------------

TEST_F(PlotViewsTest, TheVectorControlStartsAtSixMinutesBothAndSitsBelowTheTargetButtons) {
    TVectorControls& v = *InMain().VectorControls;
    EXPECT_EQ(v.EVectorMin->value(), 6);
    EXPECT_EQ(v.EVectorMin->minimum(), 1);
    EXPECT_EQ(v.EVectorMin->maximum(), 60);
    EXPECT_EQ(v.CVectors->currentText(), "Both");
    EXPECT_GT(v.y(), InMain().BDelTarget->geometry().bottom());
    EXPECT_LE(v.geometry().bottom(), InMain().GEdit->height());
    EXPECT_TRUE(InMain().View1->VectorBoth1->isChecked());
    EXPECT_TRUE(InMain().View1->findChild<QAction*>("VectorMin6")->isChecked());
    EXPECT_TRUE(InMain().View1->SolveMarks1->isChecked());
}

TEST_F(PlotViewsTest, TheVectorControlChangesThePictureAndTheDefaultsGiveItBack) {
    EnterCrossingAhead();
    const QImage usual = Picture();
    TVectorControls& v = *InMain().VectorControls;

    // Typed: twelve minutes.
    v.EVectorMin->setFocus();
    v.EVectorMin->selectAll();
    QTest::keyClicks(v.EVectorMin, "12");
    EXPECT_EQ(State().VectorMin, 12);
    const QImage twelve = Picture();
    EXPECT_NE(twelve, usual);
    // The corner note is written at the top left, which is white in the usual picture.
    const auto darkInCorner = [](const QImage& picture) {
        int dark = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 150; ++x) {
                dark += qGray(picture.pixel(x, y)) < 128;
            }
        }
        return dark;
    };
    EXPECT_EQ(darkInCorner(usual), 0);
    EXPECT_GT(darkInCorner(twelve), 20);
    EXPECT_TRUE(InMain().View1->findChild<QAction*>("VectorMin12")->isChecked());

    // Arrow keys step a minute.
    QTest::keyClick(v.EVectorMin, Qt::Key_Down);
    EXPECT_EQ(State().VectorMin, 11);

    // The mode list by the keyboard: Home is "True".
    v.CVectors->setFocus();
    QTest::keyClick(v.CVectors, Qt::Key_Home);
    EXPECT_EQ(State().Vectors, VectorMode::True);
    EXPECT_TRUE(InMain().View1->VectorTrue1->isChecked());

    // The View menu sets them back, and the side panel follows.
    InMain().View1->VectorBoth1->trigger();
    InMain().View1->findChild<QAction*>("VectorMin6")->trigger();
    EXPECT_EQ(v.CVectors->currentText(), "Both");
    EXPECT_EQ(v.EVectorMin->value(), 6);
    EXPECT_EQ(Picture(), usual);
}

struct ModeCase {
    const char* name;
    const char* action;
    VectorMode mode;
    const char* listed;
};

class VectorModeMenuTest : public PlotViewsTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(VectorModeMenuTest, TheMenuSetsTheModeAndThePictureChanges) {
    EnterCrossingAhead();
    const QImage usual = Picture();
    InMain().View1->findChild<QAction*>(GetParam().action)->trigger();
    EXPECT_EQ(State().Vectors, GetParam().mode);
    EXPECT_EQ(InMain().VectorControls->CVectors->currentText(), GetParam().listed);
    EXPECT_NE(Picture(), usual);
}

INSTANTIATE_TEST_SUITE_P(Modes, VectorModeMenuTest,
                         testing::Values(ModeCase{"true_only", "VectorTrue1", VectorMode::True, "True"},
                                         ModeCase{"relative_only", "VectorRelative1", VectorMode::Relative,
                                                  "Relative"}),
                         [](const auto& info) { return info.param.name; });

// --- Solve from -----------------------------------------------------------------------

// A collision course: own ship 190 at 12 kn; 17:30 153° 10.0 M, 17:36 153° 8.35 M. Worked on
// whole pixels the CPA depends on the picture; worked from the observations it is none at all.
class SolveFromTest : public PlotViewsTest {
protected:
    void EnterCollisionCourse() {
        SetOwnShip("190", "12");
        SelectRange("12 M");
        Main().BTargetClick();
        AddObservation("17:30", "153", "10");
        AddObservation("17:36", "153", "8.35");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }
};

TEST_F(SolveFromTest, ThePlottedMarksDependOnThePictureTheObservationsDoNot) {
    EnterCollisionCourse();
    ShowMainAt(600, 480);
    SelectRange("12 M");
    const QString marks12 = InMain().ECPA->text();
    SelectRange("48 M");
    const QString marks48 = InMain().ECPA->text();
    EXPECT_NE(marks12, marks48);
    EXPECT_NE(LeadingNumber(marks12), 0.0);

    InMain().View1->SolveExact1->trigger();
    EXPECT_EQ(State().Solve, SolveMode::Observations);
    EXPECT_TRUE(InMain().View1->SolveExact1->isChecked());
    EXPECT_DOUBLE_EQ(LeadingNumber(InMain().ECPA->text()), 0.0);
    const QStringList exact = BoxTexts();
    for (const int height : {480, 768, 1080}) {
        ShowMainAt(900, height);
        for (const char* range : {"12 M", "48 M"}) {
            SelectRange(range);
            EXPECT_EQ(BoxTexts(), exact) << height << " " << range;
        }
    }
    // The table follows the mode too.
    EXPECT_EQ(Cell(0, TargetTableModel::CpaColumn), InMain().ECPA->text());

    InMain().View1->SolveMarks1->trigger();
    ShowMainAt(600, 480);
    SelectRange("12 M");
    EXPECT_EQ(InMain().ECPA->text(), marks12);
}

TEST_F(SolveFromTest, TheModeIsWrittenInTheCorner) {
    EnterCollisionCourse();
    const QImage usual = Picture();
    InMain().View1->SolveExact1->trigger();
    const QImage exact = Picture();
    int dark = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 200; ++x) {
            dark += qGray(exact.pixel(x, y)) < 128 && qGray(usual.pixel(x, y)) >= 128;
        }
    }
    EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// One change makes one solve, however many views are open: the picture, the boxes, the
// table, the report, the alarm line and the trial all read the one snapshot.
TEST_F(PlotViewsTest, OneChangeIsSolvedOnceWhateverViewsAreOpen) {
    EnterThreeTargets();
    InMain().View1->PlotReport1->trigger();
    InMain().TrialManoeuvre1->trigger();
    QTest::mouseClick(Main().TrialDialog()->findChild<QPushButton*>("BTry"), Qt::LeftButton);
    ASSERT_TRUE(Report().isVisible());
    ASSERT_TRUE(State().Trial.has_value());
    const PlotDocument& document = Main().Document();
    const auto oneSolve = [&](const char* change, const std::function<void()>& act) {
        SCOPED_TRACE(change);
        const int before = document.SolveCount();
        act();
        QApplication::processEvents();
        EXPECT_EQ(document.SolveCount(), before + 1);
    };
    oneSolve("range", [&] { SelectRange("6 M"); });
    oneSolve("limits", [&] { Main().Document().SetLimits(1.5, 20); });
    oneSolve("own ship", [&] { SetOwnShip("10", "12"); });
    oneSolve("observation drawn", [&] {
        Main().BTargetClick();
        AddObservation("04:24", "201", "4.8");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    });
    // The views show the snapshot's figures: the report is the snapshot's report.
    EXPECT_EQ(ReportText()->toPlainText().toStdString(),
              PlotReport(State(), document.Snapshot(), At(4, 25), Main().Document().Locale()));
}

}  // namespace
}  // namespace orvik
