// "Define Target": the observations of the target, typed, listed and removed. Line k of the
// list is entry k of the plot table; the display follows when "Done" redraws it.
#pragma once

#include "ui/fixed_dialog.h"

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
    void BOKClick();

protected:
    QPushButton* EnterButton() const override { return BOK; }
    void FirstShow() override;

private:
    QLabel* Label1;
    QLabel* Azimuth;
    QLabel* Distance;
    QLineEdit* ETime;
    QLineEdit* EAZ;
    QLineEdit* EDs;
    QListWidget* LData;
    QPushButton* BAdd;
    QPushButton* BDel;
    QPushButton* BOK;
    PlotHost& host_;
};

}  // namespace orvik
