// Window tests run GoogleTest inside one QApplication, with the program's interface font.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/app_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows are laid out for the program's own font, as at start-up.
    orvik::UseInterfaceFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
