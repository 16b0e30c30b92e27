// What scripts/measure-memory.sh measures, in a real X server: a window maximised and painted,
// then left to stand for a moment, and the program ends by itself.
//   orvik_memory_probe orvik   the Orvik main window holding ten targets of ten observations
//   orvik_memory_probe empty   an empty Qt main window with a menu bar, the floor to compare
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "files/exercise_state.h"
#include "model/plot_state.h"
#include "ui/about_box.h"
#include "ui/app_windows.h"
#include "ui/main_form.h"
#include "app/qt_locale.h"
#include "ui/qt_messages.h"

namespace {

using namespace orvik;

// Ten targets round the face, each with ten observations six minutes apart, closing.
void FillTenTargets(PlotState& state) {
    for (int t = 0; t < MaxTargets; ++t) {
        if (t > 0) {
            AddTarget(state);
        }
        for (int i = 0; i < MaxPlots; ++i) {
            AddPlot(state, TPlot{(600.0 + i * 6) / 1440.0, 36.0 * t + 10.0 + i, 11.0 - 0.7 * i});
        }
    }
}

// Shows the window maximised, lets it be painted and stand, then ends the program.
int ShowAndStand(QApplication& app, QWidget& window) {
    window.showMaximized();
    // Ends without closing the windows: closing would offer to save the plot first.
    QTimer::singleShot(3000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 || (std::strcmp(argv[1], "orvik") != 0 && std::strcmp(argv[1], "empty") != 0)) {
        std::fprintf(stderr, "usage: orvik_memory_probe orvik|empty\n");
        return 2;
    }
    if (std::strcmp(argv[1], "empty") == 0) {
        QMainWindow window;
        for (const char* title : {"File", "Edit", "Help"}) {
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
        }
        return ShowAndStand(app, window);
    }
    UseInterfaceFont();
    AppWindows windows;
    QtMessages messages;
    windows.CreateMain(messages, FactsFromLocale(QLocale()));
    PlotState tenTargets = windows.MainF->State();
    FillTenTargets(tenTargets);
    windows.MainF->TakeExercise(ExerciseFromState(tenTargets));
    return ShowAndStand(app, *windows.MainF);
}
