// "Trial Manoeuvre": a new own course and speed tried from a chosen moment, with what it does
// to every target, and the avoiding action against the current target. While it is open the
// picture shows the trial over the real plot; Cancel or its close box returns to the real
// picture. Nothing here changes the real plot: the trial travels as the state's trial request,
// which only the picture and the trial's tables read.
#pragma once

#include <optional>

#include "model/trial_request.h"
#include "solution/avoiding_action.h"
#include "solution/clear_all.h"
#include "ui/fixed_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace orvik {

class PlotHost;

class TFTrial : public FixedDialog {
    Q_OBJECT

public:
    TFTrial(PlotHost& host, QWidget* parent);

    // Opens the dialog on the own ship's present course and speed and shows that trial.
    void Open();
    // Shows the trial that the plot state holds: its moment and one row per target; and the
    // current target's letter over the avoiding action.
    void ShowTrial();

    void BTryClick();
    void BCancelClick();
    void BFindClick();
    // One alteration for every target at the required CPA, in the same three lines.
    void BClearAllClick();
    void BApplyStarboardClick();
    void BApplyPortClick();
    void BApplySpeedClick();

protected:
    QPushButton* EnterButton() const override { return BTry; }
    void FirstShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ManoeuvreTrigger ChosenTrigger() const;
    QLineEdit* WhenEdit() const;
    // Takes the answer's course and speed, as shown, as the trial.
    void Apply(double courseDeg, double speedKn);
    // Applies the answer of that way: clearing every target when that was asked last, the
    // current target's otherwise.
    void ApplyAnswer(ClearWay way);
    // The required CPA and the moment as typed, or a message and none.
    std::optional<std::pair<double, ManoeuvreStart>> ReadRequest();
    // Leaves the trial: the picture is the real one again.
    void EndTrial();

    QLabel* LCourse;
    QLineEdit* ECourse;
    QLabel* LSpeed;
    QLineEdit* ESpeed;
    QGroupBox* GStart;
    QRadioButton* RClock;
    QLineEdit* EClock;
    QRadioButton* RDelay;
    QLineEdit* EDelay;
    QRadioButton* RRange;
    QLineEdit* ERange;
    QPushButton* BTry;
    QPushButton* BCancel;
    QLabel* LMoment;
    QLabel* LInstant;
    QTableWidget* TTrial;
    QGroupBox* GAvoid;
    QLabel* LRequired;
    QLineEdit* ERequired;
    QPushButton* BFind;
    QPushButton* BClearAll;
    QLabel* LStarboard;
    QLabel* LStarboardAnswer;
    QPushButton* BApplyStarboard;
    QLabel* LPort;
    QLabel* LPortAnswer;
    QPushButton* BApplyPort;
    QLabel* LSpeedChange;
    QLabel* LSpeedAnswer;
    QPushButton* BApplySpeed;
    PlotHost& host_;
    std::optional<AvoidingAction> avoiding_;
    std::optional<ClearAll> clear_;  // the last answers were for every target
};

}  // namespace orvik
