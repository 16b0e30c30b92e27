// The own-ship dialog on the offscreen platform.
#include <QCheckBox>
#include <QLabel>
#include <QToolTip>
#include <QUndoStack>

#include "model/own_track.h"
#include "platform/time_text.h"
#include "test_support.h"

#include "ui/exercise_files.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::At;
using test::WindowTest;

// Starts each test with the dialog already open and its boxes filled from the start state, course
// 0 and speed 15. Those two numbers are what the refusal tests below expect to find unchanged.
class OwnDialogTest : public WindowTest {
protected:
    // Opens the dialog by the button rather than the menu, because only the button refills the
    // boxes from the state. The wait lets the focus and geometry checks see a window that is
    // really shown; if it fails, the fatal assertion in SetUp keeps the test body from running.
    void SetUp() override {
        ShowMainAt(1000, 700);
        QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Own()));
    }

    // Needs the dialog open and checks nothing itself: a good entry closes the dialog, a refused
    // one leaves it open, so a second call after success must reopen it first.
    void Enter(const QString& course, const QString& speed) {
        Type(InOwn().Ecog, course);
        Type(InOwn().Esog, speed);
        QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    }
};

TEST_F(OwnDialogTest, ShowsItsControlsAndFocusesTheCourse) {
    EXPECT_EQ(Own().windowTitle(), "Define Own Ship");
    EXPECT_FALSE(Own().isModal());
    EXPECT_TRUE(Own().windowFlags() & Qt::WindowStaysOnTopHint);
    // This is the size without observations; once the tick and the time box are showing, the next
    // test expects 212 by 148.
    EXPECT_EQ(Own().frameGeometry().size(), QSize(140, 122));
    EXPECT_EQ(Own().frameGeometry().topLeft(), QPoint(587, 306));
    EXPECT_EQ(InOwn().Ecog->geometry(), QRect(29, 12, 30, 21));
    EXPECT_EQ(InOwn().Esog->geometry(), QRect(29, 35, 30, 21));
    EXPECT_EQ(InOwn().BOK->geometry(), QRect(77, 64, 53, 26));
    EXPECT_EQ(InOwn().Label2->text(), "degrees");
    EXPECT_EQ(InOwn().Label4->text(), "nM");
    EXPECT_FALSE(InOwn().BOK->icon().isNull());
    // "Own Vessel" filled the boxes from the state in the general format.
    EXPECT_EQ(InOwn().Ecog->text(), "0");
    EXPECT_EQ(InOwn().Esog->text(), "15");
    EXPECT_EQ(QApplication::focusWidget(), InOwn().Ecog);
    ExpectFocusOrder({InOwn().Ecog, InOwn().Esog, InOwn().BOK});
    // Tooltips: the speed over its label and box, the course everywhere else.
    EXPECT_EQ(Own().toolTip(), "Course Over Ground");
    EXPECT_EQ(InOwn().Esog->toolTip(), "Speed Over Ground");
    EXPECT_EQ(InOwn().Label3->toolTip(), "Speed Over Ground");
    EXPECT_EQ(InOwn().Ecog->toolTip(), "Course Over Ground");
    EXPECT_TRUE(InOwn().Label2->toolTip().isEmpty());  // falls back to the dialog's
}

// Once there are observations the dialog offers the latest one's time as when a change
// began; OK makes the change a leg of the own ship's track, one undo step with the gyro error,
// which corrects the true bearings typed after it.
TEST_F(OwnDialogTest, AChangeFromATimeBecomesALegAndTheGyroErrorCorrectsLaterBearings) {
    // Both boxes are looked up by object name, and findChild gives null for a name it does not
    // find, hence the fatal checks before they are used.
    auto* from = Own().findChild<QLineEdit*>("EFrom");
    auto* gyro = Own().findChild<QLineEdit*>("EGyro");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(gyro, nullptr);
    EXPECT_FALSE(from->isVisible());
    EXPECT_TRUE(gyro->isVisible());
    EXPECT_EQ(gyro->text(), "0.0");
    EXPECT_EQ(gyro->accessibleName(), "Gyro error");
    // With no observations yet, the entry replaces the single leg instead of adding one, which
    // gives the later change a known leg at course 0 to follow.
    Enter("0", "10");
    EXPECT_TRUE(HeldOneLeg(State()));
    Main().BTargetClick();
    AddObservation("10:00", "45", "5");
    AddObservation("10:06", "45", "4.5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);

    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    ASSERT_TRUE(Own().isVisible());
    EXPECT_TRUE(from->isVisible());
    EXPECT_EQ(from->accessibleName(), "From time");
    // The expected text is built with the document's own locale, so the check does not depend on
    // how that locale writes 10:06, the time of the latest observation.
    EXPECT_EQ(from->text().toStdString(), TimeToText(At(10, 6), Main().Document().Locale()));
    // A change is an alteration only when ticked so; the time box waits for the tick.
    auto* altered = Own().findChild<QCheckBox*>("BCAltered");
    ASSERT_NE(altered, nullptr);
    EXPECT_TRUE(altered->isVisible());
    EXPECT_EQ(altered->text(), "Own ship altered");
    EXPECT_FALSE(altered->isChecked());
    EXPECT_FALSE(from->isEnabled());
    EXPECT_EQ(Own().frameGeometry().size(), QSize(212, 148));
    // The tick has to come before the time is typed, since the time box is disabled until then.
    QTest::mouseClick(altered, Qt::LeftButton);
    EXPECT_TRUE(from->isEnabled());
    ExpectFocusOrder({InOwn().Ecog, InOwn().Esog, InOwn().BOK, gyro, altered, from});
    // Taken just before the entry, so that the course, the new leg and the gyro error together
    // must add exactly one step.
    const std::size_t stepsBefore = static_cast<std::size_t>(Main().Document().UndoStack().count());
    Type(InOwn().Ecog, "90");
    Type(from, "10:03");
    Type(gyro, "1.5 E");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    EXPECT_FALSE(Own().isVisible());
    ASSERT_EQ(OwnLegs(State()).size(), 2u);
    EXPECT_EQ(OwnLegs(State())[0].CourseDeg, 0);
    EXPECT_EQ(OwnLegs(State())[1].CourseDeg, 90);
    EXPECT_NEAR(OwnLegs(State())[1].FromTime, At(10, 3), 1e-9);
    EXPECT_EQ(State().GyroErrorDeg, 1.5);
    EXPECT_EQ(static_cast<std::size_t>(Main().Document().UndoStack().count()), stepsBefore + 1);
    // One undo must take back all three parts: the second leg, the course of 90 and the gyro
    // error.
    Main().Document().UndoStack().undo();
    EXPECT_TRUE(HeldOneLeg(State()));
    EXPECT_EQ(State().OwnCOG, 0);
    EXPECT_EQ(State().GyroErrorDeg, 0);
    // Redone so that the bearings typed next meet a gyro error of 1.5 and a second leg from 10:03.
    Main().Document().UndoStack().redo();
    EXPECT_EQ(State().GyroErrorDeg, 1.5);

    // A true bearing typed now takes the error; one typed relative takes the course then.
    Main().BTargetClick();
    AddObservation("10:09", "45", "4");
    AddObservation("10:12", "10R", "3.5");
    ASSERT_EQ(State().Current().PlotCount, 4);
    // The typed 45 plus the error of 1.5 E gives 46.5.
    EXPECT_EQ(State().Current().Plots[2].Azimuth, 46.5);
    // 10R at 10:12 falls on the leg begun at 10:03, so it is 90 + 10 = 100, with no gyro error
    // added.
    EXPECT_EQ(State().Current().Plots[3].Azimuth, 100);
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);

    // A gyro error without its side is refused with a message, and nothing changes.
    InMain().OwnVessel1->trigger();
    Type(gyro, "2");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(messages.Shown.empty());
    EXPECT_EQ(messages.Shown.back(), "Type the gyro error with its side, such as 1.5 E or 2 W");
    EXPECT_TRUE(Own().isVisible());
    EXPECT_EQ(State().GyroErrorDeg, 1.5);
}

// A textbook problem entered plots first: the own ship typed after the observations, the box
// left unticked, holds for the whole plot, and gives the figures of the same problem entered
// own ship first. Ticked, it is an alteration from the time beside it.
TEST_F(OwnDialogTest, TheOwnShipTypedAfterThePlotsHoldsForTheWholePlotUnlessAltered) {
    // Enters the same three observations for both orders of entry, opening and closing the target
    // dialog itself, so the order is the only thing that differs.
    const auto enterPlots = [this] {
        Main().BTargetClick();
        AddObservation("10:00", "45", "6");
        AddObservation("10:06", "47", "5");
        AddObservation("10:12", "50", "4");
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    };
    Enter("90", "12");
    enterPlots();
    const QStringList ownShipFirst = BoxTexts();
    // A null QString compares equal to an empty one, so this rules out blank boxes; otherwise the
    // later comparison could succeed on figures that were never worked out.
    ASSERT_FALSE(ownShipFirst.contains(QString()));

    Main().Files()->NewExercise();
    enterPlots();
    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    auto* altered = Own().findChild<QCheckBox*>("BCAltered");
    ASSERT_TRUE(altered->isVisible());
    EXPECT_FALSE(altered->isChecked());
    Type(InOwn().Ecog, "90");
    Type(InOwn().Esog, "12");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    // Unticked, the entry replaces the one leg even though observations exist, so 90 at 12 knots
    // applies from the first plot on.
    EXPECT_TRUE(HeldOneLeg(State()));
    EXPECT_EQ(State().OwnCOG, 90);
    EXPECT_EQ(BoxTexts(), ownShipFirst);

    // Ticked, the same entry is a change of course at 10:06, and the figures differ.
    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    EXPECT_FALSE(altered->isChecked()) << "the dialog opens unticked";
    QTest::mouseClick(altered, Qt::LeftButton);
    // Only the course is retyped; the speed box still holds the 12 that the button filled in.
    Type(InOwn().Ecog, "120");
    Type(Own().findChild<QLineEdit*>("EFrom"), "10:06");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    ASSERT_EQ(OwnLegs(State()).size(), 2u);
    EXPECT_EQ(OwnLegs(State())[0].CourseDeg, 90);
    EXPECT_EQ(OwnLegs(State())[1].CourseDeg, 120);
    EXPECT_NE(BoxTexts(), ownShipFirst);
}

// The button only looks like the default while its Qt property stays false, so the property cannot
// be relied on for the Enter key; that behaviour has its own test below.
TEST_F(OwnDialogTest, OkIsDrawnAsADefaultButtonAndTheCourseShowsTheFocus) {
    EXPECT_TRUE(test::DrawnAsDefault(InOwn().BOK));
    EXPECT_FALSE(InOwn().BOK->isDefault());
    EXPECT_TRUE(test::ShowsFocus(InOwn().Ecog));
}

// Text that is no number survives, which shows that closing checks nothing and that the menu does
// not refill the boxes.
TEST_F(OwnDialogTest, MenuShowsTheDialogAsLastLeft) {
    Type(InOwn().Ecog, "abc");
    Own().close();
    InMain().OwnVessel1->trigger();
    EXPECT_TRUE(Own().isVisible());
    EXPECT_EQ(InOwn().Ecog->text(), "abc");
}

// One entry and its expected outcome. An empty message list means the entry is accepted; for a
// refused one the values after it are the start values 0 and 15. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct OwnCase {
    const char* name;
    const char* course;
    const char* speed;
    std::vector<std::string> messages;
    double courseAfter, speedAfter;
};

class OwnEntryTest : public OwnDialogTest, public testing::WithParamInterface<OwnCase> {};

TEST_P(OwnEntryTest, StoresOnlyAGoodEntry) {
    const OwnCase& c = GetParam();
    // Counted after SetUp, so redraws made while opening the windows do not count as a reaction to
    // the entry.
    const int redraws = Main().RedrawCount();
    Enter(c.course, c.speed);
    EXPECT_EQ(messages.Shown, c.messages);
    EXPECT_EQ(State().OwnCOG, c.courseAfter);
    EXPECT_EQ(State().OwnSOG, c.speedAfter);
    // Acceptance is derived from the messages alone, then tied to the other effects: an accepted
    // entry hides the dialog and redraws, a refused one does neither.
    const bool accepted = c.messages.empty();
    EXPECT_EQ(Own().isVisible(), !accepted);
    EXPECT_EQ(Main().RedrawCount() != redraws, accepted);
}

const std::vector<std::string> NotANumber{"02. Not a real number"};
const std::vector<std::string> RollBack{"03. Input exceeds expected range -> Rolling back..."};

// The cases sit on the edges of the ranges: speed takes 0 and 50 but refuses -1 and 50.01, while
// course takes 0 and 359.9 but refuses 360. When both boxes are at fault, both messages are
// expected, in that order. "nan" and "0x10" count as no number, though C's strtod would convert
// them.
INSTANTIATE_TEST_SUITE_P(
    Entries, OwnEntryTest,
    testing::Values(OwnCase{"speed_0", "10", "0", {}, 10, 0}, OwnCase{"speed_50", "10", "50", {}, 10, 50},
                    OwnCase{"speed_50_01", "10", "50.01", RollBack, 0, 15},
                    OwnCase{"speed_minus_1", "10", "-1", RollBack, 0, 15},
                    OwnCase{"course_0", "0", "12", {}, 0, 12},
                    OwnCase{"course_359_9", "359.9", "12", {}, 359.9, 12},
                    OwnCase{"course_360", "360", "12", RollBack, 0, 15},
                    // A refused entry changes nothing, not even the speed that did convert.
                    OwnCase{"course_not_a_number", "north", "20", NotANumber, 0, 15},
                    OwnCase{"speed_not_a_number", "10", "", NotANumber, 0, 15},
                    OwnCase{"speed_out_and_course_not_a_number",
                            "x",
                            "60",
                            {"02. Not a real number", "03. Input exceeds expected range -> Rolling back..."},
                            0,
                            15},
                    OwnCase{"nan_speed", "10", "nan", NotANumber, 0, 15},
                    OwnCase{"hexadecimal_course", "0x10", "10", NotANumber, 0, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused entry sends the user back to the first box at fault, its text selected.
TEST_F(OwnDialogTest, ARefusedEntryGoesBackToTheBoxAtFault) {
    // The cases run one after another in the same dialog, which works only because every one is
    // refused and leaves it open. With both boxes at fault, as in "x" and "60", the course comes
    // first.
    const struct {
        const char* course;
        const char* speed;
        const char* box;
    } cases[] = {{"north", "20", "Ecog"},
                 {"10", "", "Esog"},
                 {"360", "12", "Ecog"},
                 {"10", "60", "Esog"},
                 {"x", "60", "Ecog"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.course) + " / " + c.speed);
        Enter(c.course, c.speed);
        auto* box = test::Control<QLineEdit>(Own(), c.box);
        EXPECT_TRUE(box->hasFocus());
        // Compared with the box's present text, not the typed one, because a range error has
        // already put the held values back: after "360" the box reads "0".
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_TRUE(Own().isVisible());
    }
}

// Both boxes go back to the held values, even the course of 10 that was within range.
TEST_F(OwnDialogTest, RollBackShowsTheHeldValues) {
    Enter("10", "60");
    EXPECT_EQ(InOwn().Ecog->text(), "0");
    EXPECT_EQ(InOwn().Esog->text(), "15");
}

TEST_F(OwnDialogTest, EnterInEitherBoxActsAsOk) {
    Type(InOwn().Ecog, "90");
    // Return here and Key_Enter below are separate key codes in Qt, the main key and the keypad
    // one, so each is tried once.
    QTest::keyClick(InOwn().Ecog, Qt::Key_Return);
    EXPECT_FALSE(Own().isVisible());
    EXPECT_EQ(State().OwnCOG, 90);
    InMain().OwnVessel1->trigger();
    Type(InOwn().Esog, "7");
    QTest::keyClick(InOwn().Esog, Qt::Key_Enter);
    EXPECT_FALSE(Own().isVisible());
    EXPECT_EQ(State().OwnSOG, 7);
    // Escape does nothing.
    InMain().OwnVessel1->trigger();
    QTest::keyClick(InOwn().Esog, Qt::Key_Escape);
    EXPECT_TRUE(Own().isVisible());
}

// "045" is stored as the number 45. The menu still shows the typed text, while the button writes
// the box afresh from the number, losing the leading zero and the trailing one of "12.50".
TEST_F(OwnDialogTest, ButtonFillsTheGeneralFormatWhileTheMenuShowsTheTexts) {
    Enter("045", "12.50");
    EXPECT_EQ(State().OwnCOG, 45);
    EXPECT_EQ(State().OwnSOG, 12.5);
    InMain().OwnVessel1->trigger();
    EXPECT_EQ(InOwn().Ecog->text(), "045");
    EXPECT_EQ(InOwn().Esog->text(), "12.50");
    Own().hide();
    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    EXPECT_EQ(InOwn().Ecog->text(), "45");
    EXPECT_EQ(InOwn().Esog->text(), "12.5");
}

// Both typed values are good, so only the missing OK keeps them out of the state.
TEST_F(OwnDialogTest, TheCloseBoxLeavesTheStateAsItWas) {
    Type(InOwn().Ecog, "123");
    Type(InOwn().Esog, "9");
    Own().close();
    EXPECT_FALSE(Own().isVisible());
    EXPECT_EQ(State().OwnCOG, 0);
    EXPECT_EQ(State().OwnSOG, 15);
}

TEST_F(OwnDialogTest, AGoodEntryRedrawsTheOwnShipVector) {
    // 090 at 20 knots: 2 NM in six minutes, due east of the centre.
    Enter("90", "20");
    const QImage picture = Picture();
    // The vector covers 2 of the 6 NM along the radius. Multiplying first keeps the integer
    // division from cutting 2 / 6 to 0; a radius of 300 would give 100 pixels.
    const int r = State().RadiusPx * 2 / 6;
    const QRgb navy = qRgb(0, 0, 128);
    EXPECT_EQ(picture.pixel(State().CenterX + r / 2, State().CenterY), navy);
    EXPECT_EQ(picture.pixel(State().CenterX + r - 1, State().CenterY), navy);
    // Screen y grows downwards, so 20 pixels less is north of the centre, where the vector for the
    // start course 0 pointed.
    EXPECT_NE(picture.pixel(State().CenterX, State().CenterY - 20), navy);  // no longer north
}

// Derives from the window fixture directly to pass in a German locale, so no dialog is open at the
// start and the test has to open it itself.
class GermanOwnDialogTest : public WindowTest {
protected:
    GermanOwnDialogTest() : WindowTest(QLocale(QLocale::German, QLocale::Germany)) {}
};

TEST_F(GermanOwnDialogTest, UsesTheCommaDecimalSeparator) {
    Main().BOwnClick();
    Type(InOwn().Ecog, "12,5");
    Type(InOwn().Esog, "7,25");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(State().OwnCOG, 12.5);
    EXPECT_EQ(State().OwnSOG, 7.25);
    Main().BOwnClick();
    // The refill from the state writes the comma too, so a filled box can be accepted again
    // unchanged.
    EXPECT_EQ(InOwn().Esog->text(), "7,25");
    Type(InOwn().Esog, "7.25");
    QTest::mouseClick(InOwn().BOK, Qt::LeftButton);
    // The whole list is compared, which also shows that the comma entry before it raised no
    // message.
    EXPECT_EQ(messages.Shown, std::vector<std::string>{"02. Not a real number"});
}

}  // namespace
}  // namespace orvik
