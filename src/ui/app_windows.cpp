#include "ui/app_windows.h"

#include <QApplication>
#include <QFont>

#include "ui/about_box.h"
#include "app/plot_document.h"
#include "ui/main_form.h"

namespace orvik {

void UseInterfaceFont() {
    // A small, narrow font, as the sizes of the controls expect: an 11-pixel character cell,
    // so "Course:" ends before its box and a list line fits the observation list.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    QApplication::setFont(font);
}

AppWindows::AppWindows() : AboutBox(std::make_unique<TAboutBox>()) {}

AppWindows::~AppWindows() = default;

void AppWindows::CreateMain(Messages& messages, const LocaleFacts& locale) {
    MainF.reset();
    Document = std::make_unique<PlotDocument>(locale, nullptr);
    MainF = std::make_unique<TMainF>(messages, *Document, AboutBox.get());
    FOwn = MainF->OwnDialog();
    FTarget = MainF->TargetDialog();
}

}  // namespace orvik
