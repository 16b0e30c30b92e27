/*
 * Builds the panel's controls at fixed pixel positions and refills them from the plot, which it
 * reads without changing. The constructor sets the choices from a temporary start state and hands
 * the table on for setup. After that ShowResults copies the current target's texts into the result
 * boxes, while ShowChoices sets the choices, refreshes the table model and selects the current row
 * again. LayOut places the table and what stands under it from the panel's height, so it has to
 * run again whenever that height changes.
 */
#include "ui/side_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>
#include <optional>

#include "model/entries.h"
#include "solution/plot_snapshot.h"
#include "solution/trial_table.h"
#include "ui/controls.h"
#include "app/plot_host.h"
#include "ui/target_table.h"
#include "ui/vector_controls.h"

namespace orvik {

namespace {

QLineEdit* MakeResultBox(QWidget* parent, const char* name, const QString& accessibleName, int left,
                         int top) {
    QLineEdit* box = MakeEdit(parent, name, accessibleName, QRect(left, top, 58, 21));
    box->setReadOnly(true);
    // Read-only, yet its text can be selected and copied: the I-beam says so.
    box->setCursor(Qt::IBeamCursor);
    return box;
}

// Only the last two pixels of the given box are used: Bevel1, at top 124 with height 6, becomes a
// line at 124 + 6 - 2 = 128, just above the label at 129.
QFrame* MakeBevel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    // A separator drawn along the bottom of its box.
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(left, top + height - 2, width, 2);
    return bevel;
}

QComboBox* MakeChoiceList(QWidget* parent, const char* name, const std::vector<std::string>& items,
                          int current, int left, int top) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    for (const std::string& item : items) {
        list->addItem(QString::fromStdString(item));
    }
    // On a list that can't be edited this selects the matching item and does nothing when none
    // matches. The items must be spelled as MilesText spells a value, or the first one stays
    // selected.
    list->setCurrentText(QString::fromStdString(MilesText(current)));
    list->setGeometry(left, top, 58, 21);
    return list;
}

}  // namespace

TSidePanel::TSidePanel(PlotHost& host, TargetTableModel* targetModel, QWidget* parent)
    : QGroupBox(parent), targetModel_(targetModel) {
    setObjectName(QStringLiteral("GEdit"));
    setGeometry(0, 0, SidePanelWidth, 320);
    // In a tall, narrow window the panel lies over the picture; nothing of the picture may
    // show through between its boxes.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    BOwn = new QPushButton(QStringLiteral("Own Vessel"), this);
    BOwn->setObjectName(QStringLiteral("BOwn"));
    BOwn->setGeometry(25, 14, 99, 18);
    BTarget = new QPushButton(QStringLiteral("Target"), this);
    BTarget->setObjectName(QStringLiteral("BTarget"));
    BTarget->setGeometry(25, 37, 99, 18);

    LRange = MakeLabel(this, "LRange", QStringLiteral("Range:"), 25, 66);
    // A throwaway state, used only for its range, ring interval and ring visibility, so the
    // controls open on the start values before a plot is shown.
    PlotState start;
    SetStartValues(start);
    CRange = MakeChoiceList(this, "CRange", RangeChoiceTexts(), start.RangeNM, 66, 60);
    LRange->setBuddy(CRange);
    LRings = MakeLabel(this, "LRings", QStringLiteral("Rings:"), 25, 83);
    BCRings = new QCheckBox(QStringLiteral("Show"), this);
    BCRings->setObjectName(QStringLiteral("BCRings"));
    BCRings->setChecked(start.RingsShown);
    BCRings->setGeometry(66, 83, 58, 12);
    BCRings->setAccessibleName(QStringLiteral("Show range rings"));
    CRings = MakeChoiceList(this, "CRings", RingChoiceTexts(), start.RingsNM, 66, 100);
    CRings->setAccessibleName(QStringLiteral("Ring interval"));
    CRange->setAccessibleName(QStringLiteral("Range"));

    Bevel1 = MakeBevel(this, "Bevel1", 14, 124, 116, 6);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Relative motion:"), 14, 129);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Course:"), 29, 147);
    ERCourse = MakeResultBox(this, "ERCourse", QStringLiteral("Relative motion course"), 66, 141);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Speed:"), 29, 164);
    ERSpeed = MakeResultBox(this, "ERSpeed", QStringLiteral("Relative motion speed"), 66, 158);
    Bevel3 = MakeBevel(this, "Bevel3", 11, 181, 116, 7);
    Label7 = MakeLabel(this, "Label7", QStringLiteral("True motion:"), 14, 187);
    Label9 = MakeLabel(this, "Label9", QStringLiteral("Course:"), 29, 204);
    ETTCourse = MakeResultBox(this, "ETTCourse", QStringLiteral("True motion course"), 66, 199);
    Label8 = MakeLabel(this, "Label8", QStringLiteral("Speed:"), 29, 222);
    ETTSpeed = MakeResultBox(this, "ETTSpeed", QStringLiteral("True motion speed"), 66, 216);
    Bevel2 = MakeBevel(this, "Bevel2", 11, 241, 116, 7);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("Approach:"), 14, 255);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("CPA:"), 37, 278);
    ECPA = MakeResultBox(this, "ECPA", QStringLiteral("CPA"), 66, 272);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("TCPA:"), 37, 296);
    ETCPA = MakeResultBox(this, "ETCPA", QStringLiteral("TCPA"), 66, 290);
    // Each entry ties a text of ResultTexts, as a pointer to member, to the box that shows it, so
    // ShowResults can fill them in one loop. A box left out here would stay empty.
    resultBoxes_ = {{{&ResultTexts::ERCourse, ERCourse},
                     {&ResultTexts::ERSpeed, ERSpeed},
                     {&ResultTexts::ETTCourse, ETTCourse},
                     {&ResultTexts::ETTSpeed, ETTSpeed},
                     {&ResultTexts::ECPA, ECPA},
                     {&ResultTexts::ETCPA, ETCPA}}};
    Label2->setBuddy(ERCourse);
    Label3->setBuddy(ERSpeed);
    Label9->setBuddy(ETTCourse);
    Label8->setBuddy(ETTSpeed);
    Label4->setBuddy(ECPA);
    Label5->setBuddy(ETCPA);

    LTargets = new QTableView(this);
    LTargets->setObjectName(QStringLiteral("LTargets"));
    LTargets->setAccessibleName(QStringLiteral("Targets"));
    LTargets->setAccessibleDescription(QStringLiteral(
        "One row per target: its letter, CPA and TCPA. The selected row is the current target."));
    SetUpTargetTable(LTargets, targetModel_);
    LTargets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made after SetUpTargetTable, since the menu hides header columns and a header without a
    // model has none to hide.
    columnMenu_ = new TargetColumnMenu(LTargets);

    BNewTarget = new QPushButton(QStringLiteral("New target"), this);
    BNewTarget->setObjectName(QStringLiteral("BNewTarget"));
    BDelTarget = new QPushButton(QStringLiteral("Delete target"), this);
    BDelTarget->setObjectName(QStringLiteral("BDelTarget"));
    VectorControls = new TVectorControls(host, this);

    // The Tab key follows this list and not the layout: from the ring choice it goes to relative
    // speed, CPA and TCPA, then true course and speed, and only then to relative course.
    QWidget* order[] = {BOwn,
                        BTarget,
                        CRange,
                        BCRings,
                        CRings,
                        ERSpeed,
                        ECPA,
                        ETCPA,
                        ETTCourse,
                        ETTSpeed,
                        ERCourse,
                        LTargets,
                        BNewTarget,
                        BDelTarget,
                        VectorControls->EVectorMin,
                        VectorControls->CVectors};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void TSidePanel::ShowResults(const PlotState& state, const PlotSnapshot& snapshot) {
    // A practice problem's figures stay out of the boxes until its answers are checked.
    const auto current = static_cast<std::size_t>(state.CurrentIndex);
    // The snapshot may hold fewer records than the plot has targets; the boxes are then blank. A
    // negative index, cast to an unsigned type, becomes huge and takes the same branch.
    const ResultTexts shown = state.SolutionHidden || current >= snapshot.Records.size()
                                  ? ResultTexts{}
                                  : snapshot.Records[current].Boxes;
    for (const auto& [box, edit] : resultBoxes_) {
        edit->setText(QString::fromStdString(shown.*box));
        // setText leaves the cursor at the end, which would scroll a long text to its tail. At 0
        // the start is visible, and the tooltip holds the whole text.
        edit->setCursorPosition(0);
        edit->setToolTip(edit->text());
    }
}

// The steps on the table depend on each other: trial rows, model reset, visibility of the trial
// column, column widths (which depend on what is visible), and last the selection, which the reset
// has dropped.
void TSidePanel::ShowChoices(const PlotState& state, const PlotSnapshot& snapshot) {
    CRange->setCurrentText(QString::fromStdString(MilesText(state.RangeNM)));
    CRings->setCurrentText(QString::fromStdString(MilesText(state.RingsNM)));
    BCRings->setChecked(state.RingsShown);
    CRings->setEnabled(state.RingsShown);
    VectorControls->ShowState(state);

    const std::optional<TrialResult>& trial = snapshot.Trial;
    targetModel_->SetTrialRows(trial ? TrialRows(*trial, targetModel_->Locale()) : std::vector<TrialRow>{});
    targetModel_->Refresh();
    // While a trial is shown its column stands last and the table scrolls sideways to it.
    LTargets->setColumnHidden(TargetTableModel::TrialColumn, !trial);
    SizeTargetColumns(LTargets);
    // Selecting a row sends the same signals as a click. The flag is up only around these two
    // calls, so a listener that asks ShowingTargets() can tell them from a choice by the user.
    showingTargets_ = true;
    LTargets->setCurrentIndex(targetModel_->index(state.CurrentIndex, TargetTableModel::LetterColumn));
    LTargets->selectRow(state.CurrentIndex);
    showingTargets_ = false;
    BNewTarget->setEnabled(static_cast<int>(state.Targets.size()) < MaxTargets);
}

// Works from the bottom up, each control placed from the one below it. With a height of 600 and
// vector controls 40 high, they start at 554, the delete button at 530, the new button at 508, and
// the table gets 508 - 6 - 318 = 184 pixels.
void TSidePanel::LayOut() {
    // The target table fills what the panel has below the approach boxes, above its buttons.
    const int panelHeight = height();
    // The vector time and mode at the foot of the panel, under the target buttons.
    VectorControls->move(11, panelHeight - 6 - VectorControls->height());
    BDelTarget->setGeometry(25, VectorControls->y() - 6 - 18, 99, 18);
    BNewTarget->setGeometry(25, BDelTarget->y() - 4 - 18, 99, 18);
    const int tableTop = 318;
    // In a panel too short for the table the difference turns negative; it is then held at 0 and
    // the table has no height.
    LTargets->setGeometry(11, tableTop, 116, std::max(BNewTarget->y() - 6 - tableTop, 0));
}

}  // namespace orvik
