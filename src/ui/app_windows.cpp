#include "ui/app_windows.h"

#include <QApplication>
#include <QFont>

#include "ui/about_box.h"
#include "app/network_links.h"
#include "app/plot_document.h"
#include "app/plot_host.h"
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
    Links.reset();
    Host.reset();
    Document = std::make_unique<PlotDocument>(locale, nullptr);
    Host = std::make_unique<PlotHost>(*Document, messages);
    Links = std::make_unique<NetworkLinks>(*Host, nullptr);
    MainF = std::make_unique<TMainF>(messages, *Host, *Links, AboutBox.get());
    FOwn = MainF->OwnDialog();
    FTarget = MainF->TargetDialog();
}

}  // namespace orvik
