// The target dialog on the offscreen platform, driven by typing and clicking.
#include <QLabel>
#include <QScrollBar>
#include <QUndoStack>

#include "solution/relative_motion.h"
#include "ui/exercise_files.h"
#include "ui/practice_files.h"
#include "test_support.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

class TargetDialogTest : public WindowTest {
protected:
    void SetUp() override {
        ShowMainAt(1000, 700);
        QTest::mouseClick(InMain().BTarget, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Target()));
    }
};

// Under English (United States) times are written on the 12-hour clock.
const QString Line1405 = QString::fromUtf8("2:05:00 PM - 045.50\u00B0  - 03.20");

TEST_F(TargetDialogTest, ShowsItsControlsAndFocusesDone) {
    EXPECT_EQ(Target().windowTitle(), "Define Target");
    EXPECT_FALSE(Target().isModal());
    EXPECT_TRUE(Target().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(Target().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Target().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Target().frameGeometry().size(), QSize(241, 202));
    EXPECT_EQ(Target().frameGeometry().topLeft(), QPoint(575, 242));
    EXPECT_EQ(InTarget().ETime->geometry(), QRect(0, 23, 41, 21));
    EXPECT_EQ(InTarget().EAZ->geometry(), QRect(40, 23, 42, 21));
    EXPECT_EQ(InTarget().EDs->geometry(), QRect(81, 23, 72, 21));
    EXPECT_EQ(InTarget().LData->geometry(), QRect(0, 46, 153, 117));
    EXPECT_EQ(InTarget().BAdd->geometry(), QRect(159, 23, 66, 26));
    EXPECT_EQ(InTarget().BDel->geometry(), QRect(159, 54, 66, 26));
    EXPECT_EQ(InTarget().BOK->geometry(), QRect(159, 136, 66, 27));
    EXPECT_EQ(InTarget().BAdd->text(), "Add");
    EXPECT_EQ(InTarget().BDel->text(), "Remove");
    EXPECT_EQ(InTarget().BOK->text(), "Done");
    EXPECT_EQ(InTarget().Distance->text(), "Distance(M):");
    EXPECT_FALSE(InTarget().BAdd->icon().isNull());
    EXPECT_FALSE(InTarget().BDel->icon().isNull());
    EXPECT_FALSE(InTarget().BOK->icon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), InTarget().BOK);

    ExpectFocusOrder({InTarget().ETime, InTarget().EAZ, InTarget().EDs, InTarget().BAdd, InTarget().BOK,
                      InTarget().LData, InTarget().BDel});
}

TEST_F(TargetDialogTest, DoneShowsTheFocusAtFirstOpen) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Target()));
    ASSERT_EQ(QApplication::focusWidget(), InTarget().BOK);
    EXPECT_TRUE(test::ShowsFocus(InTarget().BOK));
    const QImage focused = InTarget().BOK->grab().toImage();
    InTarget().ETime->setFocus();
    EXPECT_NE(InTarget().BOK->grab().toImage(), focused) << "no focus frame drawn";
}

TEST_F(TargetDialogTest, AddRemoveAndDoneAreDrawnAsDefaultButtons) {
    InTarget().ETime->setFocus();
    for (QPushButton* button : {InTarget().BAdd, InTarget().BDel, InTarget().BOK}) {
        EXPECT_TRUE(test::DrawnAsDefault(button)) << button->text().toStdString();
    }
    // Qt's own default button would take Enter from the edit boxes; these do not.
    for (QPushButton* button : {InTarget().BAdd, InTarget().BDel, InTarget().BOK}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(TargetDialogTest, AddsAnObservationAsAListLineAndATableEntry) {
    AddObservation("14:05", "45.5", "3.2");
    EXPECT_TRUE(messages.Shown.empty());
    ASSERT_EQ(State().Current().PlotCount, 1);
    EXPECT_NEAR(State().Current().Plots[0].Time, (14 * 60 + 5) / 1440.0, 1e-12);
    EXPECT_EQ(State().Current().Plots[0].Azimuth, 45.5);
    EXPECT_EQ(State().Current().Plots[0].Distance, 3.2);
    EXPECT_EQ(ListLines(), QStringList{Line1405});
    // The edit boxes keep their texts.
    EXPECT_EQ(InTarget().ETime->text(), "14:05");
    EXPECT_EQ(InTarget().EDs->text(), "3.2");
    // Nothing is redrawn until "Done".
    EXPECT_EQ(Picture().pixel(202 + 59, 202 - 60), qRgb(255, 255, 255));
}

struct LimitCase {
    const char* name;
    const char* time;
    const char* azimuth;
    const char* distance;
    const char* message;  // empty: accepted
};

class TargetLimitTest : public TargetDialogTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(TargetLimitTest, AcceptsOrRefusesWithTheRightMessage) {
    const LimitCase& c = GetParam();
    AddObservation("10:00", "10", "1");  // one held entry, to see that a refusal changes nothing
    AddObservation(c.time, c.azimuth, c.distance);
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(messages.Shown.empty());
        EXPECT_EQ(State().Current().PlotCount, 2);
        EXPECT_EQ(InTarget().LData->count(), 2);
    } else {
        EXPECT_EQ(messages.Shown, std::vector<std::string>{c.message});
        EXPECT_EQ(State().Current().PlotCount, 1);
        EXPECT_EQ(InTarget().LData->count(), 1);
        EXPECT_EQ(State().Current().Plots[0].Azimuth, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TargetLimitTest,
    testing::Values(LimitCase{"azimuth_0", "10:06", "0", "3", ""},
                    LimitCase{"azimuth_359_99", "10:06", "359.99", "3", ""},
                    LimitCase{"azimuth_360", "10:06", "360", "3", "Input exceeds expected range"},
                    LimitCase{"azimuth_minus_0_01", "10:06", "-0.01", "3", "Input exceeds expected range"},
                    LimitCase{"distance_0", "10:06", "10", "0", ""},
                    LimitCase{"distance_48", "10:06", "10", "48", ""},
                    LimitCase{"distance_48_01", "10:06", "10", "48.01", "Input exceeds expected range"},
                    LimitCase{"bad_time_before_bad_azimuth", "25:00", "400", "3", "Input doesn`t match"},
                    LimitCase{"empty_time", "", "10", "3", "Input doesn`t match"},
                    LimitCase{"not_a_number", "10:06", "nan", "3", "Input doesn`t match"},
                    LimitCase{"earlier_time_is_accepted", "09:00", "10", "3", ""},
                    LimitCase{"twelve_hour_time", "2:05 pm", "10", "3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetDialogTest, RemovesTheSelectedLineAndItsEntry) {
    AddObservation("10:00", "10", "1");
    AddObservation("10:03", "20", "2");
    AddObservation("10:06", "30", "3");
    QTest::mouseClick(InTarget().LData->viewport(), Qt::LeftButton, {},
                      InTarget().LData->visualItemRect(InTarget().LData->item(0)).center());
    ASSERT_EQ(InTarget().LData->currentRow(), 0);
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    ASSERT_EQ(State().Current().PlotCount, 2);
    EXPECT_EQ(State().Current().Plots[0].Azimuth, 20);
    EXPECT_EQ(State().Current().Plots[1].Azimuth, 30);
    EXPECT_EQ(InTarget().LData->count(), 2);
    EXPECT_TRUE(InTarget().LData->item(0)->text().contains("020.00"));
    EXPECT_TRUE(InTarget().LData->selectedItems().isEmpty());
    // A second press with nothing selected changes nothing.
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    EXPECT_EQ(State().Current().PlotCount, 2);
    EXPECT_EQ(InTarget().LData->count(), 2);
}

TEST_F(TargetDialogTest, RemovesAMiddleLineAndItsEntryKeepingTheOthersInOrder) {
    AddObservation("10:00", "10", "1");
    AddObservation("10:03", "20", "2");
    AddObservation("10:06", "30", "3");
    AddObservation("10:09", "40", "4");
    const QStringList before = ListLines();
    ASSERT_EQ(before.size(), 4);
    QTest::mouseClick(InTarget().LData->viewport(), Qt::LeftButton, {},
                      InTarget().LData->visualItemRect(InTarget().LData->item(2)).center());
    ASSERT_EQ(InTarget().LData->currentRow(), 2);
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    EXPECT_EQ(ListLines(), (QStringList{before[0], before[1], before[3]}));
    ASSERT_EQ(State().Current().PlotCount, 3);
    EXPECT_EQ(State().Current().Plots[0].Azimuth, 10);
    EXPECT_EQ(State().Current().Plots[1].Azimuth, 20);
    EXPECT_EQ(State().Current().Plots[2].Azimuth, 40);
    EXPECT_EQ(State().Current().Plots[1].Distance, 2);
    EXPECT_EQ(State().Current().Plots[2].Distance, 4);
    EXPECT_NEAR(State().Current().Plots[2].Time, (10 * 60 + 9) / 1440.0, 1e-12);
    EXPECT_TRUE(ListLines()[2].contains("040.00"));

    // Then the second of the three left.
    QTest::mouseClick(InTarget().LData->viewport(), Qt::LeftButton, {},
                      InTarget().LData->visualItemRect(InTarget().LData->item(1)).center());
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    EXPECT_EQ(ListLines(), (QStringList{before[0], before[3]}));
    ASSERT_EQ(State().Current().PlotCount, 2);
    EXPECT_EQ(State().Current().Plots[0].Azimuth, 10);
    EXPECT_EQ(State().Current().Plots[1].Azimuth, 40);
}

TEST_F(TargetDialogTest, TheTableHoldsTen) {
    for (int k = 0; k < 10; ++k) {
        AddObservation(QString("10:%1").arg(k, 2, 10, QChar('0')), QString::number(10 + k), "3");
    }
    ASSERT_EQ(State().Current().PlotCount, 10);
    AddObservation("10:30", "40", "3");
    EXPECT_EQ(messages.Shown, std::vector<std::string>{"Plot table is full"});
    EXPECT_EQ(State().Current().PlotCount, 10);
    EXPECT_EQ(InTarget().LData->count(), 10);
}

// A typed observation is never thrown away: Enter adds it as "Add" does and the dialog stays
// open; Enter again, with nothing new typed, is "Done".
TEST_F(TargetDialogTest, EnterInABoxAddsTheTypedObservationThenIsDone) {
    Type(InTarget().ETime, "10:00");
    Type(InTarget().EAZ, "90");
    Type(InTarget().EDs, "5");
    QTest::keyClick(InTarget().EDs, Qt::Key_Return);
    EXPECT_TRUE(Target().isVisible());
    EXPECT_EQ(State().Current().PlotCount, 1);
    EXPECT_EQ(ListLines().size(), 1);
    QTest::keyClick(InTarget().EDs, Qt::Key_Return);
    EXPECT_FALSE(Target().isVisible());
    EXPECT_EQ(State().Current().PlotCount, 1);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TargetDialogTest, EnterWithEmptyBoxesIsDoneAndWithABadEntrySaysWhy) {
    Type(InTarget().ETime, "10:00");
    Type(InTarget().EAZ, "");
    Type(InTarget().EDs, "5");
    QTest::keyClick(InTarget().EAZ, Qt::Key_Return);
    EXPECT_TRUE(Target().isVisible());
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(State().Current().PlotCount, 0);
    Type(InTarget().ETime, "");
    Type(InTarget().EDs, "");
    QTest::keyClick(InTarget().ETime, Qt::Key_Return);
    EXPECT_FALSE(Target().isVisible());
}

TEST_F(TargetDialogTest, EnterOnAFocusedButtonPressesIt) {
    Type(InTarget().ETime, "14:05");
    Type(InTarget().EAZ, "45.5");
    Type(InTarget().EDs, "3.2");
    InTarget().BAdd->setFocus();
    QTest::keyClick(InTarget().BAdd, Qt::Key_Return);
    EXPECT_EQ(State().Current().PlotCount, 1);
    EXPECT_TRUE(Target().isVisible());
    // Enter in the list acts as "Done".
    InTarget().LData->setFocus();
    QTest::keyClick(InTarget().LData, Qt::Key_Return);
    EXPECT_FALSE(Target().isVisible());
}

TEST_F(TargetDialogTest, EscapeDoesNothingAndTheCloseBoxHidesWithoutRedraw) {
    QTest::keyClick(InTarget().ETime, Qt::Key_Escape);
    EXPECT_TRUE(Target().isVisible());
    AddObservation("14:05", "45", "3");
    const int redraws = Main().RedrawCount();
    Target().close();
    EXPECT_FALSE(Target().isVisible());
    EXPECT_EQ(Main().RedrawCount(), redraws);
    EXPECT_EQ(State().Current().PlotCount, 1);  // the observation is held all the same
}

// Two plots at one time give no motion: the second is refused when it is added, naming the
// time, and nothing is changed, so there is nothing to undo.
TEST_F(TargetDialogTest, ASecondObservationAtATimeHeldIsRefused) {
    AddObservation("12:00", "45", "3");
    const int steps = Main().Document().UndoStack().count();
    AddObservation("12:00:00", "50", "2.5");
    EXPECT_EQ(messages.Shown, std::vector<std::string>{"Target A already has an observation at 12:00:00"});
    EXPECT_EQ(State().Current().PlotCount, 1);
    EXPECT_EQ(ListLines().size(), 1);
    EXPECT_EQ(Main().Document().UndoStack().count(), steps);
    // A second later is another time.
    AddObservation("12:00:01", "50", "2.5");
    EXPECT_EQ(State().Current().PlotCount, 2);
}

// A refused entry sends the user back to the box at fault, its text selected to be typed over.
TEST_F(TargetDialogTest, ARefusedEntryGoesBackToTheBoxAtFault) {
    const struct {
        const char* time;
        const char* azimuth;
        const char* distance;
        const char* box;
    } cases[] = {{"25:00", "45", "3", "ETime"},
                 {"10:00", "x45", "3", "EAZ"},
                 {"10:00", "400", "3", "EAZ"},
                 {"10:00", "45", "", "EDs"},
                 {"10:00", "45", "49", "EDs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        AddObservation(c.time, c.azimuth, c.distance);
        auto* box = test::Control<QLineEdit>(Target(), c.box);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), box->text());
    }
    EXPECT_EQ(State().Current().PlotCount, 0);
    AddObservation("10:00", "45", "3");
    AddObservation("10:00", "50", "3");
    EXPECT_TRUE(InTarget().ETime->hasFocus());
    EXPECT_EQ(InTarget().ETime->selectedText(), "10:00");
}

// Observations typed out of order stand in time order in the list and in the plot, and the
// figures are those of the run in its true order.
TEST_F(TargetDialogTest, AnEarlierObservationGoesToItsPlaceInTime) {
    AddObservation("14:30", "0", "4");
    AddObservation("14:36", "0", "3");
    AddObservation("14:24", "0", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_EQ(State().Current().PlotCount, 3);
    EXPECT_LT(State().Current().Plots[0].Time, State().Current().Plots[1].Time);
    EXPECT_LT(State().Current().Plots[1].Time, State().Current().Plots[2].Time);
    // Closing from dead ahead 1 M in 6 min: 10 kn straight at the own ship, 3 M away at 14:36,
    // so CPA 0 in 18 min (within the plotted marks' whole pixels).
    const Solution& s = CurrentRecord();
    EXPECT_NEAR(s.RelSpeed, 10.0, 0.2);
    EXPECT_NEAR(s.RelCourse, 180.0, 0.5);
    EXPECT_NEAR(s.CpaNm, 0.0, 0.05);
    EXPECT_NEAR(s.TcpaHours * 60, 18.0, 0.5);
    EXPECT_FALSE(InMain().ERSpeed->text().startsWith('-'));
}

TEST_F(TargetDialogTest, ReopeningShowsTheSameListAndTexts) {
    AddObservation("14:05", "45.5", "3.2");
    Type(InTarget().EAZ, "50");
    Target().close();
    InMain().arget1->trigger();
    EXPECT_TRUE(Target().isVisible());
    EXPECT_EQ(ListLines(), QStringList{Line1405});
    EXPECT_EQ(InTarget().EAZ->text(), "50");
}

TEST_F(TargetDialogTest, DoneRedrawsWithAMarkAtEveryPlot) {
    // Two plots on one spot give no direction; with the second taken away, the failure of
    // that fit goes with it.
    AddObservation("14:05", "45", "3");
    AddObservation("14:11", "45", "3");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_TRUE(CurrentRecord().FitFailed);
    Main().BTargetClick();
    InTarget().LData->setCurrentRow(1);
    QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_FALSE(Target().isVisible());
    EXPECT_FALSE(CurrentRecord().FitFailed);
    // Bearing 045 at 3 NM lies 0.7071 * 3 / 6 of the radius right and up.
    const QImage picture = Picture();
    const int r = State().RadiusPx;
    const int x = State().CenterX + static_cast<int>(std::floor(0.70710678 * r * 3 / 6));
    const int y = State().CenterY + static_cast<int>(std::floor(-0.70710678 * r * 3 / 6));
    EXPECT_EQ(picture.pixel(x - 2, y), qRgb(255, 0, 0));
    // The box's right edge is exclusive: the mark covers x - 2 .. x + 1.
    EXPECT_EQ(picture.pixel(x + 1, y), qRgb(255, 0, 0));
}

TEST_F(TargetDialogTest, TwoObservationsFillTheSixResultBoxes) {
    // Resize to the design height, where the picture has RadiusPx 167 as in the core tests.
    ShowMainAt(800, 480);
    ASSERT_EQ(State().RadiusPx, 167);
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_TRUE(messages.Errors.empty());
    EXPECT_EQ(InMain().ECPA->text(), "01.5 M");
    EXPECT_EQ(InMain().ERCourse->text(), QString::fromUtf8("191.7\u00B0"));
    EXPECT_EQ(InMain().ETCPA->text(), "020.7 min");
    EXPECT_EQ(InMain().ERSpeed->text(), "10.7 KN");
    EXPECT_FALSE(InMain().ETTSpeed->text().isEmpty());
    EXPECT_FALSE(InMain().ETTCourse->text().isEmpty());
}

TEST_F(TargetDialogTest, AFaultOfTheSolutionReachesTheErrorBox) {
    // Two observations at one time, which the dialog refuses, as an older file may hold them.
    Exercise twoAtOnce = Main().CurrentExercise();
    twoAtOnce.Targets = {ExerciseTarget{'A', {TPlot{test::At(10, 0), 30, 5}, TPlot{test::At(10, 0), 35, 4}}}};
    ASSERT_TRUE(Main().TakeExercise(twoAtOnce));
    EXPECT_EQ(messages.Errors, std::vector<std::string>{"Floating point division by zero."});
    // The boxes the run reached show their figures; the others stand empty.
    EXPECT_TRUE(InMain().ECPA->text().endsWith(" M"));
    EXPECT_TRUE(InMain().ERSpeed->text().isEmpty());
    EXPECT_TRUE(InMain().ETCPA->text().isEmpty());
    // The picture shows what was drawn before the fault: the plot marks.
    EXPECT_EQ(Picture().width(), InMain().Image1->width());
}

class GermanTargetDialogTest : public WindowTest {
protected:
    GermanTargetDialogTest() : WindowTest(QLocale(QLocale::German, QLocale::Germany)) {}
};

struct ListLocaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* time;  // %1 the last figure of the minute: one observation a minute
    const char* azimuth;
    const char* distance;
    const char* line;  // the widest line the locale writes
};

void PrintTo(const ListLocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ObservationListWidthTest : public WindowTest, public testing::WithParamInterface<ListLocaleCase> {
protected:
    ObservationListWidthTest() : WindowTest(QLocale(GetParam().language, GetParam().territory)) {}
};

TEST_P(ObservationListWidthTest, TenOfTheWidestLinesFitWithoutAHorizontalScrollBar) {
    const ListLocaleCase& c = GetParam();
    ShowMainAt(1000, 700);
    Main().BTargetClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Target()));
    for (int k = 0; k < 10; ++k) {
        AddObservation(QString::fromLatin1(c.time).arg(k), QString::fromUtf8(c.azimuth), c.distance);
    }
    ASSERT_TRUE(messages.Shown.empty()) << messages.Shown.front();
    QListWidget* list = InTarget().LData;
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(9)->text(), QString::fromUtf8(c.line));
    QApplication::processEvents();  // the list lays its lines out later
    // The room the lines have is what the vertical scroll bar, if ten lines need it, leaves.
    EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ObservationListWidthTest,
    testing::Values(ListLocaleCase{"en_US", QLocale::English, QLocale::UnitedStates, "12:5%1:59 pm", "359.99",
                                   "48", "12:59:59 PM - 359.99\u00B0  - 48.00"},
                    ListLocaleCase{"en_GB", QLocale::English, QLocale::UnitedKingdom, "23:5%1:59", "359.99",
                                   "48", "23:59:59 - 359.99\u00B0  - 48.00"},
                    ListLocaleCase{"de_DE", QLocale::German, QLocale::Germany, "23:5%1:59", "359,99", "48",
                                   "23:59:59 - 359,99\u00B0  - 48,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Times typed the bridge's way, four or six figures, read on the 24-hour clock.
TEST_F(GermanTargetDialogTest, ReadsBridgeTimes) {
    Main().BTargetClick();
    AddObservation("1430", "45", "3");
    AddObservation("143012", "46", "3");
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(ListLines(), (QStringList{QString::fromUtf8("14:30:00 - 045,00\u00B0  - 03,00"),
                                        QString::fromUtf8("14:30:12 - 046,00\u00B0  - 03,00")}));
}

TEST_F(GermanTargetDialogTest, ReadsAndWritesTheCommaDecimalSeparator) {
    Main().BTargetClick();
    AddObservation("14:05", "45,5", "3,2");
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(ListLines(), QStringList{QString::fromUtf8("14:05:00 - 045,50\u00B0  - 03,20")});
    AddObservation("14:06", "45.5", "3");
    EXPECT_EQ(messages.Shown, std::vector<std::string>{"Input doesn`t match"});
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// What was typed for one plot is not carried into the next: File > New and a practice problem
// taken in leave the boxes empty, so Enter adds nothing to the new plot.
TEST_F(TargetDialogTest, ANewPlotOrAProblemEmptiesTheBoxes) {
    const auto typeLeftOver = [this] {
        Type(InTarget().ETime, "14:05");
        Type(InTarget().EAZ, "45.5");
        Type(InTarget().EDs, "3.2");
    };
    const auto expectEmpty = [this](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(InTarget().ETime->text().isEmpty());
        EXPECT_TRUE(InTarget().EAZ->text().isEmpty());
        EXPECT_TRUE(InTarget().EDs->text().isEmpty());
    };
    typeLeftOver();
    Main().Files()->NewExercise();
    expectEmpty("File > New");
    QTest::keyClick(InTarget().ETime, Qt::Key_Return);
    EXPECT_EQ(State().Current().PlotCount, 0);

    typeLeftOver();
    Main().Practice()->AskCode = [] { return QStringLiteral("P-1-1-42"); };
    Main().Practice()->OpenProblem();
    expectEmpty("a practice problem");
    const int held = State().Current().PlotCount;
    QTest::keyClick(InTarget().ETime, Qt::Key_Return);
    EXPECT_EQ(State().Current().PlotCount, held);
}

// Observations carry no date: one that would spread a target's run over more than 12 hours is
// refused with a message naming its time, and the speeds stay those of the run held.
TEST_F(TargetDialogTest, AnObservationMoreThanTwelveHoursFromTheFirstIsRefused) {
    AddObservation("6:30", "40", "6");
    AddObservation("21:53", "41", "5");
    ASSERT_EQ(State().Current().PlotCount, 2);
    messages.Shown.clear();
    AddObservation("18:27", "42", "4");
    EXPECT_EQ(State().Current().PlotCount, 2);
    ASSERT_EQ(messages.Shown.size(), 1U);
    EXPECT_EQ(
        messages.Shown[0],
        "The observation at 18:27:00 lies more than 12 hours from target A's first, at 21:53:00: a plot "
        "covers at most 12 hours");
    EXPECT_EQ(QApplication::focusWidget(), InTarget().ETime);
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(CurrentRecord().Boxes.ETTSpeed.rfind('-', 0), std::string::npos)
        << CurrentRecord().Boxes.ETTSpeed;
}

}  // namespace
}  // namespace orvik
