// "Limits": the CPA and TCPA limits that make a target dangerous.
#pragma once

#include "ui/fixed_dialog.h"

class QLabel;
class QLineEdit;

namespace orvik {

class PlotHost;

class TFLimits : public FixedDialog {
    Q_OBJECT

public:
    TFLimits(PlotHost& host, QWidget* parent);

    // Writes the held limits into the edit boxes.
    void FillFromState();

    // Stores both limits and redraws when both are sound; otherwise says what is wrong with
    // each refused value and changes nothing.
    void BOKClick();

protected:
    QPushButton* EnterButton() const override { return BOK; }
    bool EscapeCloses() const override { return true; }
    void FirstShow() override;

private:
    QLabel* LCpaLimit;
    QLineEdit* ECpaLimit;
    QLabel* LCpaUnit;
    QLabel* LTcpaLimit;
    QLineEdit* ETcpaLimit;
    QLabel* LTcpaUnit;
    QPushButton* BOK;
    PlotHost& host_;
};

}  // namespace orvik
