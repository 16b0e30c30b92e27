/*
 * Lets the user tick kinds of problem and pick a level, and closes as accepted or rejected without
 * making anything itself. The widgets hold the only copy of the choices: Kinds and Level read them
 * afresh at each call, so they still answer after the dialog has closed.
 */
#include "ui/practice_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "training/difficulty.h"

namespace orvik {

TFPractice::TFPractice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPractice"));
    setWindowTitle(QStringLiteral("New Practice Problem"));
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QGroupBox(QStringLiteral("Kinds of problem (any mix)"), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    for (int kind = FirstProblemKind; kind <= LastProblemKind; ++kind) {
        auto* box = new QCheckBox(QString::fromStdString(KindName(static_cast<ProblemKind>(kind))), kinds);
        box->setObjectName(QStringLiteral("CKind%1").arg(kind));
        // One kind starts ticked, so the dialog can be accepted at once and BMake may start
        // enabled.
        box->setChecked(kind == FirstProblemKind);
        kindsLayout->addWidget(box);
        CKinds[static_cast<std::size_t>(kind - FirstProblemKind)] = box;
    }
    layout->addWidget(kinds);

    auto* form = new QFormLayout();
    CLevel = new QComboBox(this);
    CLevel->setObjectName(QStringLiteral("CLevel"));
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const Difficulty difficulty = DifficultyOf(level);
        // The number goes in as the item's data as well as in its text, so Level need not parse
        // the label.
        CLevel->addItem(QStringLiteral("%1 %2").arg(level).arg(QString::fromStdString(difficulty.Name)),
                        level);
    }
    CLevel->setToolTip(QStringLiteral(
        "1 Basic: two or three observations six minutes apart; 2 Standard: three or four, three to six "
        "minutes apart; 3 Advanced: four to six at uneven intervals; 4 Radar: as Advanced, with a radar's "
        "plotting error"));
    form->addRow(QStringLiteral("&Difficulty:"), CLevel);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    BMake = new QPushButton(QStringLiteral("&Make Problem"), this);
    BMake->setObjectName(QStringLiteral("BMake"));
    BMake->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    buttons->addWidget(BMake);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    connect(BMake, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A problem needs a kind: with none ticked there is nothing to make.
    for (QCheckBox* box : CKinds) {
        // Connected only after every box and BMake exist: the slot reads the whole of CKinds and
        // then BMake, so the setChecked above would otherwise run it on pointers not yet set.
        connect(box, &QCheckBox::toggled, this, [this] { BMake->setEnabled(!Kinds().empty()); });
    }
}

std::vector<ProblemKind> TFPractice::Kinds() const {
    std::vector<ProblemKind> kinds;
    for (std::size_t i = 0; i < CKinds.size(); ++i) {
        if (CKinds[i]->isChecked()) {
            // Undoes the constructor's offset: box 0 stands for FirstProblemKind, box 2 for
            // FirstProblemKind + 2.
            kinds.push_back(static_cast<ProblemKind>(FirstProblemKind + static_cast<int>(i)));
        }
    }
    return kinds;
}

int TFPractice::Level() const {
    // Gives the level stored with the item, not its row, which would be off by FirstLevel.
    return CLevel->currentData().toInt();
}

}  // namespace orvik
