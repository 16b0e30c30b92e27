// "New Practice Problem": the kinds of problem to draw from, any mix of them, and the level of
// difficulty. Its default button, "Make Problem", has the program set a problem.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "training/practice_problem.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace orvik {

inline constexpr int ProblemKindCount = LastProblemKind - FirstProblemKind + 1;

class TFPractice : public QDialog {
    Q_OBJECT

public:
    explicit TFPractice(QWidget* parent);

    // The kinds ticked, in their order; empty when none is.
    std::vector<ProblemKind> Kinds() const;
    int Level() const;

private:
    // CKind1 .. CKind7, one a kind, "CPA and TCPA" ticked at first.
    std::array<QCheckBox*, ProblemKindCount> CKinds{};
    QComboBox* CLevel;
    QPushButton* BMake;
    QPushButton* BCancel;
};

}  // namespace orvik
