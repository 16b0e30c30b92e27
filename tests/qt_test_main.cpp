// Window tests run GoogleTest inside one QApplication, with the program's interface font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/app_windows.h"

int main(int argc, char** argv) {
    // What the windows remember between runs goes to a test folder, never to the user's own
    // settings; set before any window reads them, as the settings keep the folder once read.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The windows are laid out for the program's own font, as at start-up.
    orvik::UseInterfaceFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
