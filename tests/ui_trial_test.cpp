// The trial manoeuvre dialog in the windows: the alteration example's figures in its table,
// the avoiding action's answers and its plain "no solution" texts, a course that clears one
// target and endangers another, and the real plot left exactly as it was.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

#include "ui/target_table.h"
#include "ui/trial_dialog.h"
#include "platform/number_text.h"
#include "solution/clear_all.h"
#include "solution/trial_table.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::Control;
using test::WindowTest;

class TrialTest : public WindowTest {
protected:
    void SetUp() override { ShowMainAt(1000, 700); }

    TFTrial& Trial() { return *Main().TrialDialog(); }
    template <typename W>
    W* In(const char* name) {
        return Control<W>(Trial(), name);
    }
    QLineEdit* Edit(const char* name) { return In<QLineEdit>(name); }
    QPushButton* Button(const char* name) { return In<QPushButton>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    QString Label(const char* name) { return In<QLabel>(name)->text(); }

    void SetOwnShip(const QString& course, const QString& speed) {
        Own().ShowDialog();
        Type(InOwn().Ecog, course);
        Type(InOwn().Esog, speed);
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    }

    // Own ship 190°/12 kn; A at 153° 10.0 then 8.35 miles six minutes later: a collision course.
    void EnterCollisionCourse(const QString& ownSpeed = "12") {
        SetOwnShip("190", ownSpeed);
        Main().BTargetClick();
        AddObservation("17:30", "153", "10");
        AddObservation("17:36", "153", "8.35");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    // B lies still in the water 4 miles off on 224° at 17:36: the present course passes it
    // 2.2 miles off, outside the 2-mile limit.
    void EnterStillB() {
        QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
        AddObservation("17:30", "216.35", "5.04");
        AddObservation("17:36", "224", "4");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    }

    // Opens the dialog as the menu does, with the manoeuvre when A comes within 6.5 miles.
    void OpenAtRange(const QString& range) {
        InMain().TrialManoeuvre1->trigger();
        QTest::mouseClick(In<QRadioButton>("RRange"), Qt::LeftButton);
        Type(Edit("ERange"), range);
    }

    void Try(const QString& course, const QString& speed) {
        Type(Edit("ECourse"), course);
        Type(Edit("ESpeed"), speed);
        Click("BTry");
    }

    QTableWidget& TrialTable() { return *In<QTableWidget>("TTrial"); }
    QString TrialCell(int row, int column) {
        const QTableWidgetItem* item = TrialTable().item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    // The number a text starts with: "1.5 M" -> 1.5, "076°" -> 76.
    static double Leading(const QString& text) {
        QString number;
        for (const QChar c : text) {
            if (!c.isDigit() && c != '.' && c != '-') {
                break;
            }
            number += c;
        }
        bool ok = false;
        const double value = number.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    }

    QStringList TableTexts() {
        QStringList texts;
        const QAbstractItemModel& model = *InMain().LTargets->model();
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                if (!InMain().LTargets->isColumnHidden(c)) {
                    texts << model.index(r, c).data().toString();
                }
            }
        }
        return texts;
    }
};

TEST_F(TrialTest, CtrlTOpensTheDialogOnThePresentCourseAndSpeed) {
    EnterCollisionCourse();
    EXPECT_EQ(InMain().TrialManoeuvre1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(InMain().TrialManoeuvre1->text(), "Trial Manoeuvre");
    InMain().TrialManoeuvre1->trigger();
    EXPECT_TRUE(Trial().isVisible());
    EXPECT_EQ(Trial().windowTitle(), "Trial Manoeuvre");
    EXPECT_EQ(Edit("ECourse")->text(), "190");
    EXPECT_EQ(Edit("ESpeed")->text(), "12");
    // One short line says the alteration is taken as instant.
    EXPECT_TRUE(Label("LInstant").contains("instant")) << Label("LInstant").toStdString();
    // Nothing is tried until Try: no trial over the picture, none in the tables.
    EXPECT_FALSE(State().Trial);
    EXPECT_EQ(TrialTable().rowCount(), 0);
    EXPECT_TRUE(Label("LMoment").isEmpty());
    const QAbstractItemModel& targets = *InMain().LTargets->model();
    EXPECT_TRUE(targets.index(0, TargetTableModel::TrialColumn).data().toString().isEmpty());
    Click("BTry");
    ASSERT_TRUE(State().Trial);
    // No alteration at all: still the collision course, at the last observation, 8.35 miles
    // off at 16.5 kn: 30.4 minutes, just beyond the 30-minute limit. A collision course is
    // never clear: it is closing.
    EXPECT_EQ(TrialCell(0, 0), "A");
    EXPECT_EQ(TrialCell(0, 1), "0.0 M");
    EXPECT_EQ(TrialCell(0, 3), "30.4 min");
    EXPECT_EQ(TrialCell(0, 5), "Closing: CPA 0.0 M in 30.4 min, beyond the TCPA limit");
    EXPECT_EQ(TrialTable().item(0, 5)->background().color(), QColor(255, 191, 0));  // amber
}

TEST_F(TrialTest, AlteringTo212At6_5MilesShowsTheExampleFigures) {
    EnterCollisionCourse();
    OpenAtRange("6.5");
    Try("212", "12");
    ASSERT_EQ(TrialTable().rowCount(), 1);
    // CPA 1.5 M (±0.1) bearing 076° (±3°), 28 min (±1) after the manoeuvre.
    EXPECT_NEAR(Leading(TrialCell(0, 1)), 1.5, 0.1) << TrialCell(0, 1).toStdString();
    EXPECT_NEAR(Leading(TrialCell(0, 2)), 76, 3) << TrialCell(0, 2).toStdString();
    EXPECT_NEAR(Leading(TrialCell(0, 3)), 28, 1) << TrialCell(0, 3).toStdString();
    // The manoeuvre at 17:42:44, 6.7 minutes on (1.85 miles at 16.5 kn), and the CPA 28 minutes
    // after it: 18:11, in the 12-hour clock of English (United States).
    EXPECT_TRUE(Label("LMoment").startsWith("Alters at 5:42:4")) << Label("LMoment").toStdString();
    // To the second, worked out from the unrounded TCPA: 18:10:00 to 18:12:59.
    const QString at = TrialCell(0, 4);
    EXPECT_TRUE((at.startsWith("6:10:") || at.startsWith("6:11:") || at.startsWith("6:12:")) &&
                at.endsWith(" PM"))
        << at.toStdString();
}

// A refused trial sends the user back to the box at fault, its text selected.
TEST_F(TrialTest, ARefusedTrialGoesBackToTheBoxAtFault) {
    EnterCollisionCourse();
    OpenAtRange("6.5");
    const struct {
        const char* course;
        const char* speed;
        const char* range;
        const char* box;
    } cases[] = {
        {"400", "12", "6.5", "ECourse"}, {"212", "x", "6.5", "ESpeed"}, {"212", "12", "-1", "ERange"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        messages.Shown.clear();
        Type(Edit("ERange"), c.range);
        Try(c.course, c.speed);
        EXPECT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(Main().TrialDialog()->focusWidget(), Edit(c.box));  // the keyboard's box in the dialog
        EXPECT_EQ(Edit(c.box)->selectedText(), Edit(c.box)->text());
    }
}

TEST_F(TrialTest, AvoidingActionFor1_5MilesAt6_5) {
    EnterCollisionCourse();
    OpenAtRange("6.5");
    Type(Edit("ERequired"), "1.5");
    Click("BFind");
    EXPECT_TRUE(In<QGroupBox>("GAvoid")->title().endsWith("target A"));
    // About 212° to starboard, 167° to port (±1°), or about 7.0 kn (±0.2) holding 190°.
    EXPECT_NEAR(Leading(Label("LStarboardAnswer")), 212, 1) << Label("LStarboardAnswer").toStdString();
    EXPECT_NEAR(Leading(Label("LPortAnswer")), 167, 1) << Label("LPortAnswer").toStdString();
    EXPECT_NEAR(Leading(Label("LSpeedAnswer")), 7.0, 0.2) << Label("LSpeedAnswer").toStdString();
    // One click takes the port answer as the trial, and the table shows it passing at 1.5 M.
    ASSERT_TRUE(Button("BApplyPort")->isEnabled());
    Click("BApplyPort");
    EXPECT_NEAR(Leading(Edit("ECourse")->text()), 167, 1);
    EXPECT_EQ(Edit("ESpeed")->text(), "12.0");
    EXPECT_NEAR(Leading(TrialCell(0, 1)), 1.5, 0.05) << TrialCell(0, 1).toStdString();
    ASSERT_TRUE(State().Trial);
    EXPECT_NEAR(State().Trial->Alteration.CourseDeg, 167, 1);
    // And the speed, on the present course.
    Click("BApplySpeed");
    EXPECT_EQ(Edit("ECourse")->text(), "190.0");
    EXPECT_NEAR(Leading(Edit("ESpeed")->text()), 7.0, 0.2);
    EXPECT_NEAR(Leading(TrialCell(0, 1)), 1.5, 0.05) << TrialCell(0, 1).toStdString();
}

TEST_F(TrialTest, ARequiredCpaBeyondTheRangeSaysThereIsNoSolution) {
    EnterCollisionCourse();
    OpenAtRange("6.5");
    Type(Edit("ERequired"), "7");
    Click("BFind");
    for (const char* answer : {"LStarboardAnswer", "LPortAnswer", "LSpeedAnswer"}) {
        EXPECT_TRUE(Label(answer).startsWith("No solution: ")) << Label(answer).toStdString();
        EXPECT_FALSE(Label(answer).contains("nan", Qt::CaseInsensitive)) << Label(answer).toStdString();
    }
    for (const char* apply : {"BApplyStarboard", "BApplyPort", "BApplySpeed"}) {
        EXPECT_FALSE(Button(apply)->isEnabled()) << apply;
    }
}

TEST_F(TrialTest, AStoppedOwnShipHasNoSpeedSolution) {
    EnterCollisionCourse("0");
    InMain().TrialManoeuvre1->trigger();
    Type(Edit("ERequired"), "1.5");
    Click("BFind");
    EXPECT_TRUE(Label("LSpeedAnswer").startsWith("No solution")) << Label("LSpeedAnswer").toStdString();
    EXPECT_FALSE(Label("LSpeedAnswer").contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(Button("BApplySpeed")->isEnabled());
}

TEST_F(TrialTest, ACourseThatClearsATargetCanEndangerAnother) {
    EnterCollisionCourse();
    EnterStillB();
    InMain().LTargets->setCurrentIndex(InMain().LTargets->model()->index(0, 0));
    ASSERT_EQ(State().CurrentIndex, 0);
    const QStringList tableBefore = TableTexts();

    InMain().TrialManoeuvre1->trigger();
    Click("BTry");
    ASSERT_EQ(TrialTable().rowCount(), 2);
    EXPECT_EQ(TrialCell(1, 5), "clear");
    // Clearing A by 2.5 miles at once turns the own ship about 29° to starboard, toward B.
    Type(Edit("ERequired"), "2.5");
    Click("BFind");
    ASSERT_TRUE(Button("BApplyStarboard")->isEnabled()) << Label("LStarboardAnswer").toStdString();
    Click("BApplyStarboard");
    EXPECT_NEAR(Leading(TrialCell(0, 1)), 2.5, 0.05);
    EXPECT_NE(TrialCell(0, 5), "DANGER");
    EXPECT_EQ(TrialCell(1, 0), "B");
    EXPECT_EQ(TrialCell(1, 5), "DANGER");
    EXPECT_LT(Leading(TrialCell(1, 1)), 1.0);
    EXPECT_EQ(TrialTable().item(1, 5)->foreground().color(), QColor(Qt::red));
    // The real figures of the table stand as they were.
    Click("BCancel");
    EXPECT_EQ(TableTexts(), tableBefore);
}

// Where clearing A alone turns the own ship toward B, clearing them all finds a turn that
// passes both at the required CPA, names the target that binds, and applies as shown.
TEST_F(TrialTest, ClearAllFindsOneTurnForBothTargets) {
    EnterCollisionCourse();
    EnterStillB();
    InMain().TrialManoeuvre1->trigger();
    Type(Edit("ERequired"), "2.5");
    Click("BClearAll");
    const ClearAll clear =
        ClearAllTargets(State(), Records(), {ManoeuvreTrigger::Delay, 0, 0, 0}, 2.5, LimitsOf(State()));
    ASSERT_TRUE(clear.Starboard.Found());
    EXPECT_EQ(Label("LStarboardAnswer").toStdString(),
              ClearText(clear, ClearWay::Starboard, State().OwnCOG, State().OwnSOG, Main().Locale()));
    EXPECT_TRUE(Label("LStarboardAnswer").contains(" binds at ")) << Label("LStarboardAnswer").toStdString();
    EXPECT_TRUE(In<QLabel>("LStarboardAnswer")->toolTip().contains("B: CPA "));
    Click("BApplyStarboard");
    EXPECT_EQ(Edit("ECourse")->text().toStdString(),
              FormatFloat("0.0", clear.Starboard.CourseDeg, Main().Locale()));
    ASSERT_EQ(TrialTable().rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_NE(TrialCell(row, 5), "DANGER") << row;
        EXPECT_GE(Leading(TrialCell(row, 1)), 2.5) << TrialCell(row, 1).toStdString();
    }
}

TEST_F(TrialTest, RefusedEntriesGiveAMessageAndKeepTheTrial) {
    EnterCollisionCourse();
    InMain().TrialManoeuvre1->trigger();
    const std::optional<TrialRequest> shown = State().Trial;
    Try("400", "12");
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].rfind("New course", 0), 0u) << messages.Shown[0];
    EXPECT_EQ(State().Trial, shown);
    Type(Edit("ERequired"), "0");
    Click("BFind");
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].rfind("Required CPA", 0), 0u) << messages.Shown[1];
}

class TrialLeavesThePlotTest : public TrialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TrialLeavesThePlotTest, BoxesTableAndPictureAreAsBeforePixelByPixel) {
    EnterCollisionCourse();
    EnterStillB();
    const QImage before = Picture();
    const QStringList boxes = BoxTexts();
    const QStringList table = TableTexts();
    const std::vector<Solution> solutions{Record(0), Record(1)};

    InMain().TrialManoeuvre1->trigger();
    Try("230", "8");
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(Record(0), solutions[0]);
    EXPECT_EQ(Record(1), solutions[1]);

    const std::string way = GetParam();
    if (way == "cancel") {
        Click("BCancel");
    } else if (way == "escape") {
        QTest::keyClick(Edit("ECourse"), Qt::Key_Escape);
    } else {
        Trial().close();
    }
    EXPECT_FALSE(Trial().isVisible());
    EXPECT_FALSE(State().Trial);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(TableTexts(), table);
    EXPECT_EQ(Record(0), solutions[0]);
    EXPECT_EQ(Record(1), solutions[1]);
}

INSTANTIATE_TEST_SUITE_P(Ways, TrialLeavesThePlotTest, testing::Values("cancel", "escape", "close_box"),
                         [](const auto& i) { return std::string(i.param); });

TEST_F(TrialTest, EditingATargetWhileTheDialogIsOpenUpdatesTheTrial) {
    EnterCollisionCourse();
    InMain().TrialManoeuvre1->trigger();
    Click("BTry");
    EXPECT_EQ(TrialCell(0, 1), "0.0 M");
    Main().BTargetClick();
    AddObservation("17:42", "150", "6.8");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_NE(TrialCell(0, 1), "0.0 M");
    EXPECT_TRUE(State().Trial);
}

}  // namespace
}  // namespace orvik
