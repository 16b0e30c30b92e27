// Orvik's main window in a real X server with a window manager: maximised, framed, and the
// picture as tall as the outer window less 75 pixels. Run by real_window_test.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "platform/messages.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"
#include "ui/qt_locale.h"

namespace orvik {
namespace {

class SilentMessages : public Messages {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
};

TEST(RealWindowTest, MaximisedPictureFollowsTheOuterHeight) {
    SilentMessages messages;
    AppWindows windows;
    windows.CreateMain(messages, FactsFromLocale(QLocale()));
    TMainF& main = *windows.MainF;
    main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The frame arrives from the window manager a little after the window is shown.
    QTRY_VERIFY_WITH_TIMEOUT(main.frameGeometry() != main.geometry(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(main.isMaximized(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(main.Image1->height(), main.frameGeometry().height() - 75, 5000);
    EXPECT_GT(main.frameGeometry().height(), 480);
    EXPECT_EQ(main.State().RadiusPx, (main.frameGeometry().height() - 75 - 70) / 2);
    EXPECT_EQ(main.GEdit->x(), main.frameGeometry().width() - 148);
}

}  // namespace
}  // namespace orvik
