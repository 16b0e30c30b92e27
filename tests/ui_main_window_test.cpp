// The main window on Qt's offscreen platform: start-up state, the controls of the side panel,
// the range and ring lists, resizing, Exit and About.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "ui/network_dialog.h"
#include "window_fixture.h"

namespace orvik {
namespace {

using test::WindowTest;

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return n;
}

const QRgb SilverRgb = qRgb(192, 192, 192);

TEST_F(WindowTest, StartsWithTheStartValuesAndTheFirstPictureAtDesignHeight) {
    EXPECT_EQ(State().RangeNM, 6);
    EXPECT_EQ(State().RingsNM, 1);
    EXPECT_EQ(State().OwnCOG, 0.0);
    EXPECT_EQ(State().OwnSOG, 15.0);
    EXPECT_EQ(State().VectorMin, 6);
    EXPECT_EQ(State().Rotation, 0);
    EXPECT_EQ(State().Current().PlotCount, 0);
    EXPECT_FALSE(CurrentRecord().FitFailed);
    // Created hidden at 480 pixels high: a picture of 405, RadiusPx 167.
    EXPECT_EQ(State().RadiusPx, 167);
    EXPECT_EQ(State().CenterX, 202);
    EXPECT_EQ(State().CenterY, 202);
    EXPECT_EQ(InMain().Image1->size(), QSize(405, 405));
    EXPECT_EQ(Main().windowTitle(), "Orvik");
    EXPECT_EQ(InMain().CRange->currentText(), "6 M");
    EXPECT_EQ(InMain().CRings->currentText(), "1 M");
    EXPECT_TRUE(InMain().BCRings->isChecked());
    EXPECT_TRUE(InMain().CRings->isEnabled());
    for (QLineEdit* box : {InMain().ERCourse, InMain().ERSpeed, InMain().ETTCourse, InMain().ETTSpeed,
                           InMain().ECPA, InMain().ETCPA}) {
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
    }
    EXPECT_FALSE(Own().isVisible());
    EXPECT_FALSE(Target().isVisible());
}

TEST_F(WindowTest, SidePanelControlsStandWhereDesigned) {
    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {InMain().BOwn, {25, 14, 99, 18}},       {InMain().BTarget, {25, 37, 99, 18}},
        {InMain().CRange, {66, 60, 58, 21}},     {InMain().CRings, {66, 100, 58, 21}},
        {InMain().ERCourse, {66, 141, 58, 21}},  {InMain().ERSpeed, {66, 158, 58, 21}},
        {InMain().ETTCourse, {66, 199, 58, 21}}, {InMain().ETTSpeed, {66, 216, 58, 21}},
        {InMain().ECPA, {66, 272, 58, 21}},      {InMain().ETCPA, {66, 290, 58, 21}},
        {InMain().BCRings, {66, 83, 58, 12}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->parentWidget(), InMain().GEdit);
    }
    EXPECT_EQ(InMain().LRange->pos(), QPoint(25, 66));
    EXPECT_EQ(InMain().Label5->pos(), QPoint(37, 296));
    EXPECT_EQ(InMain().Label5->text(), "TCPA:");
    EXPECT_EQ(InMain().Label1->text(), "Relative motion:");
    EXPECT_EQ(InMain().BCRings->text(), "Show");
    EXPECT_EQ(InMain().GEdit->width(), 138);
    QStringList menus;
    for (QAction* a : InMain().MainMenu1->actions()) {
        menus << a->text();
    }
    // View holds the plot report, the vector and solve choices and the palette, Settings the network;
    // File, Edit and Help are as they were.
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Settings", "Help"}));
    EXPECT_EQ(InMain().OwnVessel1->text(), "Own Vessel");
    EXPECT_EQ(InMain().arget1->text(), "Target");

    // Keyboard focus runs through the panel in this order.
    ExpectFocusOrder({InMain().BOwn, InMain().BTarget, InMain().CRange, InMain().BCRings, InMain().CRings,
                      InMain().ERSpeed, InMain().ECPA, InMain().ETCPA, InMain().ETTCourse, InMain().ETTSpeed,
                      InMain().ERCourse});
}

TEST_F(WindowTest, ResizingRedrawsAtTheOuterHeightAndPlacesThePanel) {
    ShowMainAt(900, 700);
    const QRect outer = Main().frameGeometry();
    ASSERT_EQ(outer.height(), 700);
    EXPECT_EQ(InMain().Image1->height(), 700 - 75);
    EXPECT_EQ(InMain().Image1->width(), 700 - 75);
    EXPECT_EQ(State().RadiusPx, (700 - 75 - 70) / 2);
    EXPECT_EQ(State().CenterX, State().RadiusPx + 35);
    EXPECT_EQ(InMain().GEdit->x(), 900 - 148);
    EXPECT_EQ(InMain().GEdit->height(), InMain().Image1->height());
    EXPECT_EQ(Picture().width(), 625);
}

TEST_F(WindowTest, TheWindowKeepsItsMinimumOuterSize) {
    ShowMainAt(900, 700);
    const QSize frame = Main().frameGeometry().size() - Main().size();
    EXPECT_EQ(Main().minimumSize() + frame, QSize(600, 480));
}

TEST_F(WindowTest, ChoosingARangeOrRingIntervalSetsItAndRedraws) {
    const QImage before = Picture();
    InMain().CRange->setFocus();
    QTest::keyClick(InMain().CRange, Qt::Key_End);
    EXPECT_EQ(InMain().CRange->currentText(), "48 M");
    EXPECT_EQ(State().RangeNM, 48);
    const QImage at48 = Picture();
    EXPECT_NE(at48, before);
    // 47 rings draw far more silver than the 5 of range 6.
    EXPECT_GT(CountColour(at48, SilverRgb), 3 * CountColour(before, SilverRgb));

    InMain().CRange->setFocus();
    QTest::keyClick(InMain().CRange, Qt::Key_Home);
    EXPECT_EQ(State().RangeNM, 1);
    InMain().CRings->setFocus();
    QTest::keyClick(InMain().CRings, Qt::Key_End);
    EXPECT_EQ(InMain().CRings->currentText(), "24 M");
    EXPECT_EQ(State().RingsNM, 24);  // even above the range
    EXPECT_EQ(CountColour(Picture(), SilverRgb), 0);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(WindowTest, TheRingSwitchGreysTheIntervalAndKeepsIt) {
    InMain().CRings->setFocus();
    QTest::keyClick(InMain().CRings, Qt::Key_Down);  // 2 M
    ASSERT_EQ(State().RingsNM, 2);
    const int silverWithRings = CountColour(Picture(), SilverRgb);
    ASSERT_GT(silverWithRings, 0);

    QTest::mouseClick(InMain().BCRings, Qt::LeftButton);
    EXPECT_FALSE(InMain().BCRings->isChecked());
    EXPECT_FALSE(InMain().CRings->isEnabled());
    EXPECT_EQ(State().RingsNM, 2);
    EXPECT_EQ(CountColour(Picture(), SilverRgb), 0);

    QTest::mouseClick(InMain().BCRings, Qt::LeftButton);
    EXPECT_TRUE(InMain().CRings->isEnabled());
    EXPECT_EQ(CountColour(Picture(), SilverRgb), silverWithRings);
}

TEST_F(WindowTest, AListTextThatMatchesNoChoiceIsRefusedAndStillRedraws) {
    InMain().CRange->addItem("7 M");
    const int redraws = Main().RedrawCount();
    InMain().CRange->setFocus();
    QTest::keyClick(InMain().CRange, Qt::Key_End);
    EXPECT_EQ(messages.Shown, std::vector<std::string>{"01. Input doesn` match"});
    EXPECT_EQ(State().RangeNM, 6);
    EXPECT_EQ(Main().RedrawCount(), redraws + 1);
    EXPECT_EQ(State().RadiusPx, 167);
}

TEST_F(WindowTest, ExitEndsTheProgramWithCodeZero) {
    Target().ShowDialog();
    InMain().Exit1->trigger();
    EXPECT_EQ(exitCode, 0);
}

TEST_F(WindowTest, AboutShowsTheSplashCentredAndAClickHidesIt) {
    ShowMainAt(900, 700);
    InMain().About1->trigger();
    TAboutBox& about = *windows.AboutBox;
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(399, 249));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((about.geometry().center() - screen.center()).manhattanLength(), 2);
    const QImage splash = about.Image1->pixmap().toImage();
    EXPECT_EQ(splash.size(), QSize(400, 250));
    QTest::mouseClick(about.Image1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());

    // Shown again, it hides when another window of the program becomes the active one.
    InMain().About1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    Main().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isVisible(); }, 2000));
}

TEST_F(WindowTest, EscapeOrReturnClosesTheAboutBoxAndOtherKeysDoNot) {
    ShowMainAt(900, 700);
    TAboutBox& about = *windows.AboutBox;
    struct KeyCase {
        Qt::Key key;
        bool closes;
    };
    for (const KeyCase& k :
         {KeyCase{Qt::Key_Escape, true}, KeyCase{Qt::Key_Return, true}, KeyCase{Qt::Key_Enter, true},
          KeyCase{Qt::Key_Space, false}, KeyCase{Qt::Key_A, false}}) {
        InMain().About1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        // Through the window, as the keyboard delivers it.
        QTest::keyClick(about.windowHandle(), k.key);
        EXPECT_EQ(about.isVisible(), !k.closes) << QKeySequence(k.key).toString().toStdString();
        about.hide();
    }
}

TEST_F(WindowTest, OwnVesselShowsTheFocusFromTheStart) {
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    EXPECT_EQ(QApplication::focusWidget(), InMain().BOwn);
    EXPECT_TRUE(test::ShowsFocus(InMain().BOwn));
    const QImage focused = InMain().BOwn->grab().toImage();
    InMain().BTarget->setFocus(Qt::TabFocusReason);
    EXPECT_NE(InMain().BOwn->grab().toImage(), focused) << "no focus frame drawn";
}

TEST_F(WindowTest, ButtonsAndMenuOpenTheDialogs) {
    QTest::mouseClick(InMain().BTarget, Qt::LeftButton);
    EXPECT_TRUE(Target().isVisible());
    Target().hide();
    InMain().arget1->trigger();
    EXPECT_TRUE(Target().isVisible());
    QTest::mouseClick(InMain().BOwn, Qt::LeftButton);
    EXPECT_TRUE(Own().isVisible());
    Own().hide();
    InMain().OwnVessel1->trigger();
    EXPECT_TRUE(Own().isVisible());
}

// A fault is told once for the observations it was found in, whatever redraws the plot after:
// a resize, another range, the rings, "Done" again. Other observations that still fail are
// told anew.
TEST_F(WindowTest, AFaultyPlotReportsItsFaultOnceUntilItsObservationsChange) {
    ShowMainAt(900, 700);
    Target().ShowDialog();
    // Back at the first place six minutes later: no relative speed to divide the way by.
    AddObservation("10:00", "30", "5");
    AddObservation("10:03", "35", "4");
    AddObservation("10:06", "30", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_EQ(messages.Errors.size(), 1u);
    EXPECT_EQ(messages.Errors.front(), "Floating point division by zero.");

    for (int step = 1; step <= 5; ++step) {
        ShowMainAt(900 - 20 * step, 700 + 10 * step);
        EXPECT_EQ(InMain().Image1->height(), 700 + 10 * step - 75);  // the picture follows every size
        EXPECT_TRUE(InMain().ETCPA->text().isEmpty());               // and so do the cleared boxes
    }
    InMain().CRange->setFocus();
    QTest::keyClick(InMain().CRange, Qt::Key_Down);
    InMain().CRange->setFocus();
    QTest::keyClick(InMain().CRange, Qt::Key_Up);
    QTest::mouseClick(InMain().BCRings, Qt::LeftButton);
    Target().ShowDialog();
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ShowMainAt(850, 650);
    EXPECT_EQ(messages.Errors.size(), 1u);

    // Another observation at the same place: other observations, the same fault, told anew.
    Target().ShowDialog();
    AddObservation("10:09", "30", "5");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(messages.Errors.size(), 2u);

    // Once the fault is mended the figures come back, and nothing is told.
    Target().ShowDialog();
    for (int last : {3, 2}) {
        InTarget().LData->setCurrentRow(last);
        QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
    }
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    EXPECT_EQ(messages.Errors.size(), 2u);
    EXPECT_FALSE(InMain().ETCPA->text().isEmpty());
}

TEST_F(WindowTest, FewerThanTwoObservationsClearTheResultBoxes) {
    Target().ShowDialog();
    AddObservation("10:00", "30", "5");
    AddObservation("10:06", "35", "4");
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    ASSERT_EQ(InMain().ECPA->text(), "01.5 M");
    for (int left : {1, 0}) {
        Target().ShowDialog();
        InTarget().LData->setCurrentRow(0);
        QTest::mouseClick(InTarget().BDel, Qt::LeftButton);
        QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
        ASSERT_EQ(State().Current().PlotCount, left);
        for (QLineEdit* box : {InMain().ERCourse, InMain().ERSpeed, InMain().ETTCourse, InMain().ETTSpeed,
                               InMain().ECPA, InMain().ETCPA}) {
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString() << " with " << left;
        }
    }
}

TEST_F(WindowTest, TheSidePanelHidesThePictureBehindIt) {
    // Tall and narrow: the picture runs under the whole panel.
    ShowMainAt(600, 1000);
    ASSERT_GT(InMain().Image1->width(), InMain().GEdit->x() + InMain().GEdit->width());
    const QImage shot = Main().grab().toImage();
    const QPoint panel = InMain().GEdit->mapTo(&Main(), QPoint(0, 0));
    // Along its left edge, inside the frame, the panel holds no control: one even colour there,
    // the panel's own, whatever rings, labels and lines of the picture lie beneath.
    const QRgb background = shot.pixel(panel.x() + 4, panel.y() + 20);
    EXPECT_LT(qGray(background), 250);  // not the face's white
    int other = 0;
    for (int y = panel.y() + 20; y < panel.y() + InMain().GEdit->height() - 10; ++y) {
        for (int x = panel.x() + 4; x < panel.x() + 10; ++x) {
            other += shot.pixel(x, y) != background;
        }
    }
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// The desktop's keys and Help: Ctrl+Q quits, Escape closes the settings windows and the
// report but not the plotting dialogs, and the About box shows the version.
TEST_F(WindowTest, StandardKeysAndTheVersion) {
    EXPECT_EQ(InMain().Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    InMain().Limits1->trigger();
    ASSERT_TRUE(InMain().FLimits->isVisible());
    QTest::keyClick(test::Control<QLineEdit>(*InMain().FLimits, "ECpaLimit"), Qt::Key_Escape);
    EXPECT_FALSE(InMain().FLimits->isVisible());

    Main().Network1Click();
    ASSERT_TRUE(Main().NetworkDialog()->isVisible());
    QTest::keyClick(Main().NetworkDialog(), Qt::Key_Escape);
    EXPECT_FALSE(Main().NetworkDialog()->isVisible());

    InMain().View1->PlotReport1->trigger();
    ASSERT_TRUE(InMain().FPlotReport->isVisible());
    QTest::keyClick(test::Control<QWidget>(*InMain().FPlotReport, "EReport"), Qt::Key_Escape);
    EXPECT_FALSE(InMain().FPlotReport->isVisible());

    Target().ShowDialog();
    QTest::keyClick(InTarget().ETime, Qt::Key_Escape);
    EXPECT_TRUE(Target().isVisible());

    InMain().About1->trigger();
    auto* version = test::Control<QLabel>(*windows.AboutBox, "LVersion");
    EXPECT_TRUE(version->isVisible());
    EXPECT_TRUE(version->text().startsWith("Version ")) << version->text().toStdString();
    EXPECT_TRUE(version->text().at(8).isDigit());
}

// View > Mark Times labels the plots with their times; it is a way of looking, not a change
// of the plot, so there is nothing to undo.
TEST_F(WindowTest, MarkTimesLabelsThePlots) {
    QAction* mark = InMain().View1->MarkTimes1;
    EXPECT_FALSE(mark->isChecked());
    EXPECT_FALSE(State().ShowPlotTimes);
    const int redraws = Main().RedrawCount();
    mark->trigger();
    EXPECT_TRUE(State().ShowPlotTimes);
    EXPECT_EQ(Main().RedrawCount(), redraws + 1);
    EXPECT_FALSE(InMain().Undo1->isEnabled());
    mark->trigger();
    EXPECT_FALSE(State().ShowPlotTimes);
}

// A screen reader reads the target dialog's caption as it stands, even while it is hidden.
TEST_F(WindowTest, TheTargetDialogsNameFollowsItsCaption) {
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    QTest::mouseClick(InMain().BNewTarget, Qt::LeftButton);
    EXPECT_EQ(Target().accessibleName(), "Define Target C");
    Target().hide();
    Main().Document().SelectTarget(0);
    EXPECT_EQ(Target().windowTitle(), "Define Target A");
    EXPECT_EQ(Target().accessibleName(), "Define Target A");
}

}  // namespace
}  // namespace orvik
