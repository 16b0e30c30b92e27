#include "ui/app_windows.h"

#include <QApplication>
#include <QFont>

#include "ui/about_box.h"
#include "ui/main_form.h"
#include "ui/own_dialog.h"
#include "ui/target_dialog.h"

namespace orvik {

namespace {

// A small, narrow interface font, as the sizes of the controls expect: an 11-pixel character
// cell, so "Course:" ends before its box and a list line fits the observation list.
QFont InterfaceFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

std::unique_ptr<TAboutBox> MakeSplash() {
    QApplication::setFont(InterfaceFont());
    return std::make_unique<TAboutBox>();
}

}  // namespace

AppWindows::AppWindows() : AboutBox(MakeSplash()) {}

AppWindows::~AppWindows() = default;

void AppWindows::CreateMain(Messages& messages, const LocaleFacts& locale) {
    MainF = std::make_unique<TMainF>(messages, locale);
    FOwn = new TFOwn(*MainF);
    FTarget = new TFTarget(*MainF);
    MainF->AttachWindows(FOwn, FTarget, AboutBox.get());
}

}  // namespace orvik
