// The View menu: the plot report, the vector mode and time, and what the solution works from.
// Each choice sets the plot state and redraws; the checks follow the state after every redraw.
#pragma once

#include <QMenu>
#include <array>

#include "model/plot_state.h"

class QAction;
class QActionGroup;

namespace orvik {

class PlotHost;

// The vector times that the menu offers; the side panel's box takes every whole minute.
inline constexpr std::array<int, 8> VectorTimeChoices{1, 3, 6, 12, 15, 20, 30, 60};

class TViewMenu : public QMenu {
    Q_OBJECT

public:
    TViewMenu(PlotHost& host, QWidget* parent);

    // Checks the choices that the state holds.
    void ShowState(const PlotState& state);

    QAction* PlotReport1;
    QMenu* Vectors1;
    QAction* VectorTrue1;
    QAction* VectorRelative1;
    QAction* VectorBoth1;
    QMenu* VectorTime1;
    std::array<QAction*, VectorTimeChoices.size()> VectorMinutes1{};
    QMenu* SolveFrom1;
    QAction* SolveMarks1;
    QAction* SolveExact1;
    QAction* MarkTimes1;  // each plot labelled with its time; off at the start
    // Every bearing typed in the target dialog is from the bow; off at the start.
    QAction* RelativeBearings1;
    // North up (the start), course up, head up.
    QMenu* Orientation1;
    QAction* NorthUp1;
    QAction* CourseUp1;
    QAction* HeadUp1;
    // The electronic bearing line and variable range marker from the keyboard; Shift+click on
    // the picture places both through the point.
    QMenu* EblVrm1;

signals:
    void PlotReportRequested();
    void RelativeBearingsSwitched();

private:
    void SetVectorMode(VectorMode mode);
    void SetVectorMin(int minutes);
    void SetSolveMode(SolveMode mode);

    PlotHost& host_;
};

}  // namespace orvik
