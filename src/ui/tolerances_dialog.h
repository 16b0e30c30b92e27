// "Tolerances": a teacher's own tolerances for grading, with a name: how far a course, a
// speed, a distance and a time may stand from the exact answer and still be right.
#pragma once

#include <QDialog>
#include <array>

#include "training/grading.h"

class QLineEdit;
class QPushButton;

namespace orvik {

class PlotHost;

class TFTolerances : public QDialog {
    Q_OBJECT

public:
    TFTolerances(PlotHost& host, QWidget* parent);

    // Writes the tolerances into the boxes.
    void Fill(const Tolerances& tolerances);
    // The tolerances accepted last.
    const Tolerances& Accepted() const { return accepted_; }

    // Accepts the boxes when all are sound; otherwise says what is wrong with the first
    // faulty one, puts the cursor there and stays open.
    void BOKClick();

private:
    QLineEdit* ETolName;
    QLineEdit* ETolCourse;
    QLineEdit* ETolSpeed;
    QLineEdit* ETolDistance;
    QLineEdit* ETolTime;
    QPushButton* BOK;
    QPushButton* BCancel;
    PlotHost& host_;
    Tolerances accepted_;
};

}  // namespace orvik
