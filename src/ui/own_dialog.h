// "Define Own Ship": the own ship's course and speed over ground.
#pragma once

#include "ui/fixed_dialog.h"

class QLabel;
class QLineEdit;

namespace orvik {

class TMainF;

class TFOwn : public FixedDialog {
    Q_OBJECT

public:
    explicit TFOwn(TMainF& mainForm);

    // Writes the held course and speed into the edit boxes in the general number format.
    void FillFromState();

    void BOKClick();

    QLabel* Label1;
    QLineEdit* Ecog;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Esog;
    QLabel* Label4;
    QPushButton* BOK;

protected:
    QPushButton* EnterButton() const override { return BOK; }
    void FirstShow() override;

private:
    TMainF& mainForm_;
};

}  // namespace orvik
