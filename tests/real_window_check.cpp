// Orvik's windows in a real X server with a window manager (openbox), where the frame, the
// stacking order, minimising and the keyboard focus belong to the window manager: the main
// window maximised and restored, message boxes above every window of the program, and
// dialogs brought back after the user minimised them. Run by real_window_test.sh.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "dialog_controls.h"
#include "main_controls.h"
#include "platform/messages.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"
#include "ui/trial_dialog.h"
#include "ui/network_dialog.h"
#include "ui/own_dialog.h"
#include "app/qt_locale.h"
#include "ui/qt_messages.h"
#include "ui/radar_view.h"
#include "ui/target_dialog.h"
#include "ui/target_table.h"
#include "ui/work_area.h"
#include "work_area_checks.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QWidget* w, std::ostream* os) {
    *os << (w != nullptr ? w->objectName().toStdString() : std::string("no window"));
}

namespace orvik {
namespace {

class SilentMessages : public Messages {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
};

// The window manager answers a little later: waits until get() gives the expected value.
template <typename Get, typename T>
testing::AssertionResult Soon(Get get, const T& expected, int timeoutMs = 5000) {
    if (QTest::qWaitFor([&] { return get() == expected; }, timeoutMs)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "still " << testing::PrintToString(get()) << " after " << timeoutMs
                                       << " ms instead of " << testing::PrintToString(expected);
}

// What the window manager has written on the windows, read with xprop.
QString XProp(const QStringList& arguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

std::vector<WId> WindowIds(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    std::vector<WId> ids;
    for (auto it = hex.globalMatch(text.section(QLatin1Char('#'), 1)); it.hasNext();) {
        ids.push_back(it.next().captured().toULongLong(nullptr, 16));
    }
    return ids;
}

// The client windows, bottom first.
std::vector<WId> StackingOrder() {
    return WindowIds(XProp({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

WId TopWindow() {
    const std::vector<WId> order = StackingOrder();
    return order.empty() ? 0 : order.back();
}

WId ActiveWindow() {
    const std::vector<WId> ids =
        WindowIds(XProp({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    return ids.empty() ? 0 : ids.front();
}

// A window's outer rectangle on the screen as the window manager framed it: the client's place
// with the frame's extents around it; empty until the window manager has framed it. Qt's own
// frame geometry can lag behind or be a guess for a while after mapping.
QRect FrameOnScreen(QWidget& window) {
    const QString id = QString::number(window.winId());
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    std::vector<int> extents;  // left, right, top, bottom
    const QString extentsText = XProp({QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    for (auto it = number.globalMatch(extentsText.section(QLatin1Char('='), 1)); it.hasNext();) {
        extents.push_back(it.next().captured().toInt());
    }
    if (!extentsText.contains(QLatin1Char('=')) || extents.size() != 4) {
        return {};
    }
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    xwininfo.waitForFinished(5000);
    const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    auto field = [&](const char* name) {
        const QRegularExpression line(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                       field("Height"));
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// "Normal" or "Iconic", from the window's WM_STATE.
QString WmState(QWidget& window) {
    const QString text =
        XProp({QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_STATE")});
    static const QRegularExpression state(QStringLiteral("window state: (\\w+)"));
    return state.match(text).captured(1);
}

// The share of a widget's pixels that the screen shows as the widget draws them: 1 when
// nothing covers it.
double ShareOnScreen(QWidget& widget) {
    const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    const QImage shown = widget.screen()
                             ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (own.isNull() || own.size() != shown.size()) {
        return 0;
    }
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            same += own.pixel(x, y) == shown.pixel(x, y);
        }
    }
    return static_cast<double>(same) / (own.width() * own.height());
}

bool Framed(QWidget& window) {
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000);
}

// Waits until a window just shown is the active one for the program and the window manager
// alike, and the requests that showing it made have been answered.
bool Settled(QWidget& window) {
    const bool active = QTest::qWaitForWindowActive(&window) && Soon(ActiveWindow, window.winId()) &&
                        Soon([] { return QApplication::activeWindow(); }, &window);
    QTest::qWait(300);
    return active && QApplication::activeWindow() == &window && ActiveWindow() == window.winId();
}

class RealWindowTest : public testing::Test {
protected:
    void Open(Messages& messages) {
        windows.CreateMain(messages, FactsFromLocale(QLocale()));
        windows.MainF->ExitProgram = [](int) {};
    }

    TMainF& Main() { return *windows.MainF; }
    test::MainControls InMain() { return test::ControlsOf(Main()); }
    TFOwn& Own() { return *windows.FOwn; }
    TFTarget& Target() { return *windows.FTarget; }
    test::OwnControls InOwn() { return test::ControlsOf(Own()); }
    test::TargetControls InTarget() { return test::ControlsOf(Target()); }

    // Three targets of two observations each, typed into the target dialog.
    void EnterThreeTargets() {
        for (const auto& [times, azimuths, distances] :
             {std::tuple{std::pair{"11:54", "12:00"}, std::pair{"0", "0"}, std::pair{"10", "8"}},
              std::tuple{std::pair{"11:54", "12:00"}, std::pair{"315", "0"}, std::pair{"1.414", "1"}},
              std::tuple{std::pair{"11:54", "12:00"}, std::pair{"180", "180"}, std::pair{"3", "2.5"}}}) {
            if (Main().State().Current().PlotCount > 0) {
                Main().Document().AddTarget();
            }
            for (const auto& [time, azimuth, distance] :
                 {std::tuple{times.first, azimuths.first, distances.first},
                  std::tuple{times.second, azimuths.second, distances.second}}) {
                InTarget().ETime->setText(QString::fromLatin1(time));
                InTarget().EAZ->setText(QString::fromLatin1(azimuth));
                InTarget().EDs->setText(QString::fromLatin1(distance));
                InTarget().BAdd->click();
            }
        }
    }

    void ShowMaximised() {
        Main().showMaximized();
        // The frame arrives from the window manager a little after the window is shown.
        ASSERT_TRUE(Framed(Main()));
        ASSERT_TRUE(Soon([&] { return Main().isMaximized(); }, true));
    }

    AppWindows windows;
};

TEST_F(RealWindowTest, MaximisedPictureFollowsTheOuterHeight) {
    SilentMessages messages;
    Open(messages);
    ShowMaximised();
    TMainF& main = Main();
    EXPECT_TRUE(
        Soon([&] { return test::ControlsOf(main).Image1->height(); }, main.frameGeometry().height() - 75));
    EXPECT_GT(main.frameGeometry().height(), 480);
    EXPECT_EQ(main.State().RadiusPx, (main.frameGeometry().height() - 75 - 70) / 2);
    EXPECT_EQ(test::ControlsOf(main).GEdit->x(), main.frameGeometry().width() - 148);
}

TEST_F(RealWindowTest, RestoredWindowHasTheDesignOuterSize) {
    SilentMessages messages;
    Open(messages);
    ShowMaximised();
    Main().showNormal();
    ASSERT_TRUE(Soon([&] { return Main().isMaximized(); }, false));
    // The outer frame, caption and borders included, is the design size, whatever the
    // window manager's frame: the picture is 480 - 75 pixels square.
    EXPECT_TRUE(Soon([&] { return Main().frameGeometry().size(); }, MainDesignOuterSize));
    EXPECT_TRUE(Soon([&] { return InMain().Image1->size(); }, QSize(405, 405)));
    EXPECT_EQ(Main().State().RadiusPx, 167);
    // It stays so once the window manager has settled.
    QTest::qWait(300);
    EXPECT_EQ(Main().frameGeometry().size(), MainDesignOuterSize);
    EXPECT_EQ(InMain().Image1->size(), QSize(405, 405));
}

// A message or error box as the window manager shows it, seen from inside its modal loop.
struct BoxSeen {
    bool Shown = false;
    bool Topmost = false;
    std::vector<WId> Stacking;
    WId Box = 0;
    QRect Frame;
    double OkShare = 0;
    bool ClosedByReturn = false;
};

struct BoxCase {
    const char* Name;
    // Opens the windows the user works in and fills in what the box will be about.
    std::function<void(AppWindows&)> Prepare;
    // The press that raises the box.
    std::function<void(AppWindows&)> Raise;
    // The window that has the keyboard again after OK.
    std::function<QWidget*(AppWindows&)> FocusAfter;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.Name;
}

class MessageBoxTest : public RealWindowTest, public testing::WithParamInterface<BoxCase> {
protected:
    // Runs the press; meanwhile looks at the box it raises, then closes it with Return as the
    // user would, or with its OK button when Return does not reach it.
    BoxSeen RaiseAndWatch() {
        BoxSeen seen;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box;
            const bool opened = QTest::qWaitFor(
                [&] {
                    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    return box != nullptr && box->isVisible();
                },
                5000);
            if (!opened) {
                return;
            }
            seen.Shown = true;
            seen.Box = box->winId();
            if (QTest::qWaitFor([&] { return !FrameOnScreen(*box).isEmpty(); }, 5000)) {
                seen.Topmost = QTest::qWaitFor([&] { return TopWindow() == seen.Box; }, 3000);
            }
            seen.Stacking = StackingOrder();
            const QPoint screenCentre = box->screen()->geometry().center();
            // A box placed by a guessed frame moves once the real frame is known.
            (void)QTest::qWaitFor(
                [&] { return (FrameOnScreen(*box).center() - screenCentre).manhattanLength() <= 2; }, 2000);
            seen.Frame = FrameOnScreen(*box);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (!QTest::qWaitFor([&] { return ShareOnScreen(*ok) > 0.99; }, 3000)) {
                seen.OkShare = ShareOnScreen(*ok);
            } else {
                seen.OkShare = 1;
            }
            if (const QByteArray shot = qgetenv("ORVIK_REAL_WINDOW_SHOT"); !shot.isEmpty()) {
                box->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot) + "-" + GetParam().Name +
                                                  ".png");
            }
            // Return goes to whichever window has the keyboard.
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
            seen.ClosedByReturn = QTest::qWaitFor([&] { return box == nullptr || !box->isVisible(); }, 3000);
            if (box != nullptr && box->isVisible()) {
                ok->click();
            }
        });
        GetParam().Raise(windows);
        return seen;
    }

    QtMessages messages;
};

TEST_P(MessageBoxTest, StandsAboveEveryWindowCentredAndGivesTheKeyboardBack) {
    Open(messages);
    ShowMaximised();
    GetParam().Prepare(windows);
    const BoxSeen seen = RaiseAndWatch();
    ASSERT_TRUE(seen.Shown);
    EXPECT_TRUE(seen.Topmost);
    const auto box = std::find(seen.Stacking.begin(), seen.Stacking.end(), seen.Box);
    for (QWidget* window :
         {static_cast<QWidget*>(&Main()), static_cast<QWidget*>(&Own()), static_cast<QWidget*>(&Target())}) {
        if (window->isVisible()) {
            const auto at = std::find(seen.Stacking.begin(), seen.Stacking.end(), window->winId());
            EXPECT_TRUE(at < box) << window->objectName().toStdString() << " stands above the box";
        }
    }
    EXPECT_GT(seen.OkShare, 0.99) << "the OK button is covered";
    EXPECT_TRUE(seen.ClosedByReturn);
    const QPoint screenCentre = Main().screen()->geometry().center();
    EXPECT_LE((seen.Frame.center() - screenCentre).manhattanLength(), 2)
        << "box at " << seen.Frame.x() << "," << seen.Frame.y() << ", " << seen.Frame.width() << " x "
        << seen.Frame.height();
    QWidget* expected = GetParam().FocusAfter(windows);
    EXPECT_TRUE(Soon([] { return QApplication::activeWindow(); }, expected));
    EXPECT_TRUE(Soon(ActiveWindow, expected->winId()));
}

void OpenTarget(AppWindows& w) {
    test::ControlsOf(*w.MainF).BTarget->click();
    EXPECT_TRUE(Settled(*w.FTarget));
}

void OpenOwn(AppWindows& w) {
    test::ControlsOf(*w.MainF).BOwn->click();
    EXPECT_TRUE(Settled(*w.FOwn));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    testing::Values(BoxCase{"observation_refused",
                            [](AppWindows& w) {
                                OpenTarget(w);
                                test::ControlsOf(*w.FTarget).ETime->clear();
                                test::ControlsOf(*w.FTarget).EAZ->setText("32");
                                test::ControlsOf(*w.FTarget).EDs->setText("4.5");
                                test::ControlsOf(*w.FTarget).BAdd->setFocus();
                            },
                            [](AppWindows& w) { test::ControlsOf(*w.FTarget).BAdd->click(); },
                            [](AppWindows& w) -> QWidget* { return w.FTarget; }},
                    BoxCase{"own_ship_refused",
                            [](AppWindows& w) {
                                // The target dialog stays open beside it.
                                OpenTarget(w);
                                OpenOwn(w);
                                test::ControlsOf(*w.FOwn).Ecog->setText("north");
                            },
                            [](AppWindows& w) { test::ControlsOf(*w.FOwn).BOK->click(); },
                            [](AppWindows& w) -> QWidget* { return w.FOwn; }},
                    BoxCase{"range_refused",
                            [](AppWindows& w) {
                                // No dialog has been shown: no frame of the program but
                                // the maximised one's.
                                test::ControlsOf(*w.MainF).CRange->addItem("7 M");
                                test::ControlsOf(*w.MainF).CRange->setCurrentIndex(
                                    test::ControlsOf(*w.MainF).CRange->count() - 1);
                            },
                            [](AppWindows& w) { w.MainF->CRangeSelect(); },
                            [](AppWindows& w) -> QWidget* { return w.MainF.get(); }},
                    BoxCase{"solution_error",
                            [](AppWindows& w) {
                                // Back at the first place: no relative speed to divide by.
                                OpenTarget(w);
                                for (const auto& [time, azimuth, distance] :
                                     {std::tuple{"10:00", "30", "5"}, std::tuple{"10:03", "35", "4"},
                                      std::tuple{"10:06", "30", "5"}}) {
                                    test::ControlsOf(*w.FTarget).ETime->setText(time);
                                    test::ControlsOf(*w.FTarget).EAZ->setText(azimuth);
                                    test::ControlsOf(*w.FTarget).EDs->setText(distance);
                                    test::ControlsOf(*w.FTarget).BAdd->click();
                                }
                            },
                            [](AppWindows& w) { test::ControlsOf(*w.FTarget).BOK->click(); },
                            [](AppWindows& w) -> QWidget* { return w.MainF.get(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RestoreCase {
    const char* Name;
    std::function<QWidget*(AppWindows&)> Dialog;
    // How the user asks for the dialog: its button or its menu item.
    std::function<void(AppWindows&)> Ask;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.Name;
}

class MinimisedDialogTest : public RealWindowTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(MinimisedDialogTest, AskingAgainRestoresRaisesAndActivatesIt) {
    SilentMessages messages;
    Open(messages);
    ShowMaximised();
    QWidget& dialog = *GetParam().Dialog(windows);
    GetParam().Ask(windows);
    ASSERT_TRUE(Settled(dialog));
    // What the minimise button that openbox draws on the frame does.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowminimize"), QString::number(dialog.winId())});
    ASSERT_TRUE(Soon([&] { return WmState(dialog); }, QStringLiteral("Iconic")));
    // The program has seen it go.
    ASSERT_TRUE(Soon([&] { return dialog.isMinimized(); }, true));
    // The main window stays on the screen: the user is never left without a window of the
    // program. The window manager may take it down with its dialog and give it back later.
    QTest::qWait(500);
    EXPECT_TRUE(Soon([&] { return WmState(Main()); }, QStringLiteral("Normal")));
    EXPECT_TRUE(Soon([&] { return Main().isMinimized(); }, false));
    EXPECT_TRUE(Main().isVisible());

    GetParam().Ask(windows);
    EXPECT_TRUE(Soon([&] { return WmState(dialog); }, QStringLiteral("Normal")));
    EXPECT_TRUE(Soon([&] { return dialog.isActiveWindow(); }, true));
    EXPECT_TRUE(Soon(ActiveWindow, dialog.winId()));
    EXPECT_TRUE(Soon(TopWindow, dialog.winId()));
    EXPECT_FALSE(dialog.isMinimized());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, MinimisedDialogTest,
    testing::Values(RestoreCase{"target_button", [](AppWindows& w) -> QWidget* { return w.FTarget; },
                                [](AppWindows& w) { test::ControlsOf(*w.MainF).BTarget->click(); }},
                    RestoreCase{"target_menu", [](AppWindows& w) -> QWidget* { return w.FTarget; },
                                [](AppWindows& w) { test::ControlsOf(*w.MainF).arget1->trigger(); }},
                    RestoreCase{"own_ship_button", [](AppWindows& w) -> QWidget* { return w.FOwn; },
                                [](AppWindows& w) { test::ControlsOf(*w.MainF).BOwn->click(); }},
                    RestoreCase{"own_ship_menu", [](AppWindows& w) -> QWidget* { return w.FOwn; },
                                [](AppWindows& w) { test::ControlsOf(*w.MainF).OwnVessel1->trigger(); }},
                    RestoreCase{"limits_menu",
                                [](AppWindows& w) -> QWidget* { return test::ControlsOf(*w.MainF).FLimits; },
                                [](AppWindows& w) { test::ControlsOf(*w.MainF).Limits1->trigger(); }},
                    RestoreCase{"network_menu",
                                [](AppWindows& w) -> QWidget* { return w.MainF->NetworkDialog(); },
                                [](AppWindows& w) {
                                    w.MainF->findChild<QAction*>(QStringLiteral("Network1"))->trigger();
                                }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The work area on the screen the test runs on (1366 x 768, then 1920 x 1080): the panels stand
// in the band beside the maximised picture, the table shows every column whole without a
// sideways scroll bar, a closed panel comes back from View > Panels, and the arrangement is
// there again in the next run.
TEST_F(RealWindowTest, WorkAreaPanelsStandInTheBandAndComeBackInTheNextRun) {
    SilentMessages messages;
    Open(messages);
    ShowMaximised();
    EnterThreeTargets();
    ASSERT_EQ(Main().State().Targets.size(), 3u);
    for (const char* name : {"ColumnsCpaBearing1", "ColumnsCpaTime1", "ColumnsBowCrossing1", "ColumnsAspect1",
                             "ColumnsSinceLast1"}) {
        Main().findChild<QAction*>(QString::fromLatin1(name))->setChecked(true);
    }
    const auto entry = [this](const char* panel) {
        return Main().findChild<QAction*>(QStringLiteral("Panels") + QString::fromLatin1(panel));
    };
    TWorkArea& area = *Main().WorkArea();
    // The second target brought the table up in the band; the entry opens it where not.
    if (!area.TargetsPanel()->isVisible()) {
        entry("TargetsPanel")->trigger();
    }
    InMain().View1->PlotReport1->trigger();
    InMain().TrialManoeuvre1->trigger();
    // The trial's column comes with a trial tried.
    QTest::mouseClick(Main().TrialDialog()->findChild<QPushButton*>("BTry"), Qt::LeftButton);
    // The picture gives the panels room once the window manager has placed them: on a slow
    // machine that takes a moment more.
    const auto settled = [](const std::function<bool()>& done) { (void)QTest::qWaitFor(done, 10000); };
    settled([&] {
        return test::InBand(Main(), area.TargetsPanel()) &&
               (test::InBand(Main(), area.ReportPanel()) || test::InBand(Main(), area.TrialPanel()));
    });
    EXPECT_TRUE(test::InBand(Main(), area.TargetsPanel()));
    EXPECT_TRUE(test::InBand(Main(), area.ReportPanel()) || test::InBand(Main(), area.TrialPanel()));
    EXPECT_FALSE(area.TargetsTable()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(test::NothingCut(area.TargetsTable()));
    EXPECT_FALSE(area.TargetsTable()->isColumnHidden(TargetTableModel::TrialColumn));

    area.TargetsPanel()->close();
    QTest::qWait(100);
    EXPECT_FALSE(area.TargetsPanel()->isVisible());
    entry("TargetsPanel")->trigger();
    settled([&] { return test::InBand(Main(), area.TargetsPanel()); });
    EXPECT_TRUE(test::InBand(Main(), area.TargetsPanel()));

    Main().SaveLayout();
    windows.MainF.reset();
    Open(messages);
    ShowMaximised();
    settled([&] {
        return test::InBand(Main(), Main().WorkArea()->TargetsPanel()) &&
               test::InBand(Main(), Main().WorkArea()->ReportPanel());
    });
    EXPECT_TRUE(test::InBand(Main(), Main().WorkArea()->TargetsPanel()));
    EXPECT_TRUE(test::InBand(Main(), Main().WorkArea()->ReportPanel()));
    EXPECT_FALSE(Main().WorkArea()->TrialPanel()->isVisible());
}

// Wherever the window manager first puts them, the panels that float never cover the main
// window's menu bar, nor, the window restored, the side panel's buttons.
TEST_F(RealWindowTest, FloatingPanelsLeaveTheMenuBarAndTheButtonsClear) {
    SilentMessages messages;
    Open(messages);
    ShowMaximised();
    EnterThreeTargets();
    QTest::mouseClick(InTarget().BOK, Qt::LeftButton);
    const auto globalRect = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QDockWidget* targets = Main().WorkArea()->TargetsPanel();
    QApplication::processEvents();
    // Where the band has no room and the side panel's table shows every target, the user opens
    // the panel from View > Panels.
    if (!targets->isVisible()) {
        Main().findChild<QAction*>(QStringLiteral("PanelsTargetsPanel"))->trigger();
    }
    const auto clearOf = [&](const QWidget* part) {
        return QTest::qWaitFor([&] { return !targets->frameGeometry().intersects(globalRect(part)); }, 5000);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return targets->isVisible(); }, 5000));
    // Docked, it stands in the band by its making; floating, it is a window of its own.
    if (targets->isFloating()) {
        EXPECT_TRUE(clearOf(Main().menuBar()))
            << "panel " << targets->frameGeometry().x() << "," << targets->frameGeometry().y();
        EXPECT_TRUE(clearOf(InMain().GEdit));
    }
    // Restored, the window is small and the panel floats: off the menu bar and the buttons.
    Main().showNormal();
    ASSERT_TRUE(Soon([&] { return Main().isMaximized(); }, false));
    ASSERT_TRUE(Soon([&] { return Main().frameGeometry().size(); }, MainDesignOuterSize));
    ASSERT_TRUE(QTest::qWaitFor([&] { return targets->isVisible() && targets->isFloating(); }, 5000));
    EXPECT_TRUE(clearOf(Main().menuBar()));
    EXPECT_TRUE(clearOf(InMain().GEdit))
        << "panel " << targets->frameGeometry().x() << "," << targets->frameGeometry().y() << " side panel "
        << globalRect(InMain().GEdit).x() << "," << globalRect(InMain().GEdit).y();
}

}  // namespace
}  // namespace orvik
