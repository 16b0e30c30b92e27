// The main window's parts, found by their object names as a user's tools would find them: the
// window keeps its widgets to itself. The side panel's controls are looked for inside the panel
// only, since the dialogs have labels of the same names.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

#include "dialog_controls.h"
#include "ui/alarm_line.h"
#include "ui/limits_dialog.h"
#include "ui/main_form.h"
#include "ui/palette_menu.h"
#include "ui/plot_report_window.h"
#include "ui/radar_view.h"
#include "ui/side_panel.h"
#include "ui/vector_controls.h"
#include "ui/view_menu.h"

namespace orvik::test {

// Gathers pointers to the main window's parts in one plain struct, so that a test can reach them
// as members once ControlsOf has run. ControlsOf finds the side panel first and then looks up each
// part by type and object name, the panel's controls from the panel and the others from the main
// window. The struct owns nothing: it holds what the lookups gave at that moment, so it is of use
// only while the window and its widgets live.
struct MainControls {
    TSidePanel* GEdit;
    RadarView* Image1;
    TAlarmLine* AlarmLine;
    QPushButton* BOwn;
    QPushButton* BTarget;
    QLabel* LRange;
    QComboBox* CRange;
    QCheckBox* BCRings;
    QComboBox* CRings;
    QLabel* Label1;
    QLabel* Label5;
    QLineEdit* ERCourse;
    QLineEdit* ERSpeed;
    QLineEdit* ETTCourse;
    QLineEdit* ETTSpeed;
    QLineEdit* ECPA;
    QLineEdit* ETCPA;
    QTableView* LTargets;
    QPushButton* BNewTarget;
    QPushButton* BDelTarget;
    TVectorControls* VectorControls;
    QMenuBar* MainMenu1;
    QMenu* File1;
    QMenu* Edit1;
    TViewMenu* View1;
    TPaletteMenu* Palette1;
    QAction* Exit1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* OwnVessel1;
    QAction* arget1;
    QAction* NewTarget1;
    QAction* TrialManoeuvre1;
    QAction* Limits1;
    QAction* About1;
    TFLimits* FLimits;
    TFPlotReport* FPlotReport;
};

inline MainControls ControlsOf(TMainF& main) {
    // The panel comes first because it is both the struct's first member and the root of the panel
    // searches that follow.
    auto* panel = Control<TSidePanel>(main, "GEdit");
    // A control that moves out of the panel must have its lookup changed from p to main.
    QWidget& p = *panel;
    // The values fill the members by position, not by name, so this list and the struct must keep
    // the same order. A swap of two parts of one type, say BOwn and BTarget, still compiles and
    // hands the tests the wrong button, while a swap such as LRange with CRange is stopped by the
    // compiler.
    return {panel,
            Control<RadarView>(main, "Image1"),
            Control<TAlarmLine>(main, "AlarmLine"),
            Control<QPushButton>(p, "BOwn"),
            Control<QPushButton>(p, "BTarget"),
            Control<QLabel>(p, "LRange"),
            Control<QComboBox>(p, "CRange"),
            Control<QCheckBox>(p, "BCRings"),
            Control<QComboBox>(p, "CRings"),
            Control<QLabel>(p, "Label1"),
            Control<QLabel>(p, "Label5"),
            Control<QLineEdit>(p, "ERCourse"),
            Control<QLineEdit>(p, "ERSpeed"),
            Control<QLineEdit>(p, "ETTCourse"),
            Control<QLineEdit>(p, "ETTSpeed"),
            Control<QLineEdit>(p, "ECPA"),
            Control<QLineEdit>(p, "ETCPA"),
            Control<QTableView>(p, "LTargets"),
            Control<QPushButton>(p, "BNewTarget"),
            Control<QPushButton>(p, "BDelTarget"),
            Control<TVectorControls>(p, "VectorControls"),
            Control<QMenuBar>(main, "MainMenu1"),
            Control<QMenu>(main, "File1"),
            Control<QMenu>(main, "Edit1"),
            Control<TViewMenu>(main, "View1"),
            Control<TPaletteMenu>(main, "Palette1"),
            Control<QAction>(main, "Exit1"),
            Control<QAction>(main, "Undo1"),
            Control<QAction>(main, "Redo1"),
            Control<QAction>(main, "OwnVessel1"),
            Control<QAction>(main, "arget1"),
            Control<QAction>(main, "NewTarget1"),
            Control<QAction>(main, "TrialManoeuvre1"),
            Control<QAction>(main, "Limits1"),
            Control<QAction>(main, "About1"),
            Control<TFLimits>(main, "FLimits"),
            Control<TFPlotReport>(main, "FPlotReport")};
}

}  // namespace orvik::test
