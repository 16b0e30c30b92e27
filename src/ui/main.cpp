// Start-up: the splash for three seconds, then the main window, maximised, with the exercise
// file named on the command line, if any.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include "files/problem_set_file.h"
#include "ui/about_box.h"
#include "ui/app_palette.h"
#include "ui/app_windows.h"
#include "ui/exercise_files.h"
#include "ui/main_form.h"
#include "ui/practice_files.h"
#include "app/qt_locale.h"
#include "ui/qt_messages.h"

namespace {

constexpr int SplashMilliseconds = 3000;

// Paints a window at once, although no event loop runs yet: let the window system map it,
// then paint it and flush.
void PaintNow(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() != nullptr && !window.windowHandle()->isExposed() &&
           waited.elapsed() < 500) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    window.repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt wants its application object before any window, so it comes first.
    QApplication app(argc, argv);
    orvik::UseInterfaceFont();
    // The palette chosen last time, from the first window on.
    const orvik::PaletteKind palette = orvik::RememberedPalette();
    if (palette != orvik::PaletteKind::Day) {
        orvik::ApplyWindowPalette(palette);
    }
    orvik::AppWindows windows;
    windows.AboutBox->ShowCentred();
    PaintNow(*windows.AboutBox);
    QApplication::setApplicationName(QStringLiteral("Orvik"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.orvik.orvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvik.png")));

    orvik::QtMessages messages;
    windows.CreateMain(messages, orvik::FactsFromLocale(QLocale()));
    if (palette != orvik::PaletteKind::Day) {
        windows.MainF->SetPalette(palette);
    }
    PaintNow(*windows.AboutBox);

    // The splash stands for three seconds while the event loop runs, so the splash is painted
    // whenever the window system asks; then the main window comes up.
    QTimer::singleShot(SplashMilliseconds, &app, [&windows] {
        windows.AboutBox->hide();
        windows.MainF->showMaximized();
        // `orvik exercise.orvik`, as a file manager starts it for a double-clicked file; a
        // problem set (`.orvikset`) opens at its first problem.
        if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
            if (arguments.at(1).endsWith(QString::fromUtf8(orvik::ProblemSetFileSuffix.data(),
                                                           orvik::ProblemSetFileSuffix.size()))) {
                windows.MainF->Practice()->OpenSetFile(arguments.at(1));
            } else {
                windows.MainF->Files()->OpenFile(arguments.at(1));
            }
        }
    });
    const int code = app.exec();
    // The panels stand where the user left them at the next start.
    windows.MainF->SaveLayout();
    return code;
}
