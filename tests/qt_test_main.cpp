// Window tests run GoogleTest inside one QApplication, with the program's interface font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/app_windows.h"

int main(int argc, char** argv) {
    // What the windows remember between runs goes to a test folder, never to the user's own
    // settings; set before any window reads them, as the settings keep the folder once read.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // And to a folder of this test program's own within it: test programs run side by side,
    // and one that chooses the night palette must not darken another's windows.
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(shared);
    const QTemporaryDir own(shared + QStringLiteral("/orvik-test-XXXXXX"));
    if (!own.isValid()) {
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own.path());
    // The windows are laid out for the program's own font, as at start-up.
    orvik::UseInterfaceFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
