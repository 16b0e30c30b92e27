// "Define Own Ship": the own ship's course and speed over ground.
#pragma once

#include "ui/fixed_dialog.h"

class QLabel;
class QLineEdit;

namespace orvik {

class PlotHost;

class TFOwn : public FixedDialog {
    Q_OBJECT

public:
    TFOwn(PlotHost& host, QWidget* parent);

    // Writes the held course and speed into the edit boxes in the general number format.
    void FillFromState();

    void BOKClick();

protected:
    QPushButton* EnterButton() const override { return BOK; }
    void FirstShow() override;

private:
    QLabel* Label1;
    QLineEdit* Ecog;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Esog;
    QLabel* Label4;
    QPushButton* BOK;
    PlotHost& host_;
};

}  // namespace orvik
