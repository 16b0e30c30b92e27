// "Define Target": the observations of the target, typed, listed and removed. Line k of the
// list is entry k of the plot table; the display follows when "Done" redraws it.
#pragma once

#include "ui/fixed_dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;

namespace orvik {

class PlotHost;

class TFTarget : public FixedDialog {
    Q_OBJECT

public:
    TFTarget(PlotHost& host, QWidget* parent);

    // Shows the current target: its observations in the list, and its letter in the caption
    // once there are two targets or more.
    void ShowCurrentTarget();

    void BAddClick();
    void BDelClick();
    // "Fit from here" on the observation list: the current target solved from the selected
    // observation on.
    void FitFromHereClick();
    // Fills the boxes with an observation taken off the picture, the bearing true, and puts
    // the focus on Add.
    void FillEntry(double time, double bearingDeg, double distanceNm);
    void BOKClick();

protected:
    // Enter in a box that holds an observation not yet added adds it, as "Add" does, and the
    // dialog stays open for the next; with the boxes empty, or what they hold already in the
    // list, Enter is "Done".
    QPushButton* EnterButton() const override;
    void FirstShow() override;

private:
    bool HoldsEntryNotAdded() const;

    QLabel* Label1;
    QLabel* Azimuth;
    QLabel* Distance;
    QLineEdit* ETime;
    QLineEdit* EAZ;
    QLineEdit* EDs;
    QListWidget* LData;
    QPushButton* BAdd;
    QPushButton* BDel;
    QAction* FitFromHere1;
    QPushButton* BOK;
    PlotHost& host_;
};

}  // namespace orvik
