#include "ui/target_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "model/entries.h"
#include "model/typed_bearing.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/messages.h"
#include "ui/button_pictures.h"
#include "ui/controls.h"
#include "ui/dialog_button.h"
#include "app/plot_host.h"

namespace orvik {

namespace {

constexpr int ObservationListPixelSize = 9;

}  // namespace

TFTarget::TFTarget(PlotHost& host, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Define Target"), QPoint(575, 242), QSize(241, 202)), host_(host) {
    setObjectName(QStringLiteral("FTarget"));
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Time:"), 0, 6);
    Azimuth = MakeLabel(this, "Azimuth", QStringLiteral("Azimuth:"), 40, 6);
    Distance = MakeLabel(this, "Distance", QStringLiteral("Distance(M):"), 89, 6);
    ETime = MakeEdit(this, "ETime", QStringLiteral("Time of the observation"), QRect(0, 23, 41, 21));
    EAZ = MakeEdit(this, "EAZ", QStringLiteral("Azimuth, degrees"), QRect(40, 23, 42, 21));
    EDs = MakeEdit(this, "EDs", QStringLiteral("Distance, nautical miles"), QRect(81, 23, 72, 21));
    Label1->setBuddy(ETime);
    Azimuth->setBuddy(EAZ);
    Distance->setBuddy(EDs);

    LData = new QListWidget(this);
    LData->setObjectName(QStringLiteral("LData"));
    LData->setGeometry(0, 46, 153, 117);
    LData->setSelectionMode(QAbstractItemView::SingleSelection);
    LData->setSortingEnabled(false);
    LData->setAccessibleName(QStringLiteral("Observations"));
    // A line such as "12:59:59 PM - 359.99°  - 48.00" fits the list beside its vertical
    // scroll bar only in a smaller type than the rest of the dialog.
    QFont listFont = LData->font();
    listFont.setPixelSize(ObservationListPixelSize);
    LData->setFont(listFont);
    RouteEnter(LData);
    // The observation under the mouse, or the selected one from the keyboard's menu key: the
    // target solved from it on, the earlier ones kept and drawn hollow.
    LData->setContextMenuPolicy(Qt::ActionsContextMenu);
    FitFromHere1 = new QAction(QStringLiteral("Fit from here"), LData);
    FitFromHere1->setObjectName(QStringLiteral("FitFromHere1"));
    LData->addAction(FitFromHere1);
    connect(FitFromHere1, &QAction::triggered, this, &TFTarget::FitFromHereClick);

    BAdd = MakeDialogButton(this, "BAdd", AddPicture(), QStringLiteral("Add"), QRect(159, 23, 66, 26));
    BDel = MakeDialogButton(this, "BDel", RemovePicture(), QStringLiteral("Remove"), QRect(159, 54, 66, 26));
    BOK = MakeDialogButton(this, "BOK", CheckPicture(), QStringLiteral("Done"), QRect(159, 136, 66, 27));

    QWidget* order[] = {ETime, EAZ, EDs, BAdd, BOK, LData, BDel};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    connect(BAdd, &QPushButton::clicked, this, &TFTarget::BAddClick);
    connect(BDel, &QPushButton::clicked, this, &TFTarget::BDelClick);
    connect(BOK, &QPushButton::clicked, this, &TFTarget::BOKClick);
    connect(&host_.Document(), &PlotDocument::Changed, this, &TFTarget::ShowCurrentTarget);
    // A plot taken in whole (New, Open, a practice problem) starts with empty boxes: what was
    // typed for the last plot belongs to it, and Enter must not add it to the new one.
    connect(&host_.Document(), &PlotDocument::Replaced, this, [this] {
        ETime->clear();
        EAZ->clear();
        EDs->clear();
    });
}

void TFTarget::ShowCurrentTarget() {
    const PlotState& state = host_.State();
    const Target& target = state.Current();
    const QString caption = state.Targets.size() > 1
                                ? QStringLiteral("Define Target %1").arg(QChar::fromLatin1(target.Letter))
                                : QStringLiteral("Define Target");
    setWindowTitle(caption);
    // Set with the caption, so a screen reader never reads an old one of a hidden dialog.
    setAccessibleName(caption);
    QStringList lines;
    for (int k = 0; k < target.PlotCount; ++k) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(k)];
        // With bearings typed relative, each line gives its bearing from the bow as well.
        lines << QString::fromStdString(host_.RelativeBearings()
                                            ? ObservationLineWithRelative(state, plot, host_.Locale())
                                            : ObservationLine(plot, host_.Locale()));
    }
    QStringList shown;
    for (int k = 0; k < LData->count(); ++k) {
        shown << LData->item(k)->text();
    }
    // The list of the same target keeps its selection.
    if (shown != lines) {
        LData->clear();
        LData->addItems(lines);
    }
}

QPushButton* TFTarget::EnterButton() const {
    const QWidget* focused = focusWidget();
    const bool inABox = focused == ETime || focused == EAZ || focused == EDs;
    return inABox && HoldsEntryNotAdded() ? BAdd : BOK;
}

bool TFTarget::HoldsEntryNotAdded() const {
    if (ETime->text().trimmed().isEmpty() && EAZ->text().trimmed().isEmpty() &&
        EDs->text().trimmed().isEmpty()) {
        return false;
    }
    // Anything else typed is an entry: "Add" takes it or says what is wrong with it.
    const ObservationEntry entry =
        ReadObservationAt(host_.State(), ETime->text().toStdString(), EAZ->text().toStdString(),
                          EDs->text().toStdString(), host_.Locale(), host_.RelativeBearings());
    if (!entry.Plot) {
        return true;
    }
    const Target& target = host_.State().Current();
    return std::find(target.Plots.begin(), target.Plots.begin() + target.PlotCount, *entry.Plot) ==
           target.Plots.begin() + target.PlotCount;
}

void TFTarget::FirstShow() {
    BOK->setFocus();
}

void TFTarget::BAddClick() {
    const Target& target = host_.State().Current();
    if (target.PlotCount >= MaxPlots) {
        host_.Msg().ShowMessage(TargetTableFull);
        return;
    }
    const ObservationEntry entry =
        ReadObservationAt(host_.State(), ETime->text().toStdString(), EAZ->text().toStdString(),
                          EDs->text().toStdString(), host_.Locale(), host_.RelativeBearings());
    if (!entry.Plot) {
        host_.Msg().ShowMessage(entry.Message);
        SendBackTo(entry.Refused == ObservationBox::Time      ? ETime
                   : entry.Refused == ObservationBox::Azimuth ? EAZ
                                                              : EDs);
        return;
    }
    if (HoldsPlotAt(target, entry.Plot->Time)) {
        host_.Msg().ShowMessage(SameTimeRefusal(target.Letter, entry.Plot->Time));
        SendBackTo(ETime);
        return;
    }
    if (!FitsInLongestRun(target, entry.Plot->Time)) {
        host_.Msg().ShowMessage(LongRunRefusal(target.Letter, entry.Plot->Time, target.Plots[0].Time));
        SendBackTo(ETime);
        return;
    }
    // The list follows the document, the new line in its place in time.
    host_.Document().AddObservation(*entry.Plot);
}

void TFTarget::BDelClick() {
    const QList<QListWidgetItem*> selected = LData->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const int index = LData->row(selected.first());
    LData->clearSelection();
    LData->setCurrentRow(-1);
    host_.Document().RemoveObservation(index);
}

void TFTarget::FillEntry(double time, double bearingDeg, double distanceNm) {
    ETime->setText(QString::fromStdString(TimeToText(time, host_.Locale())));
    // The box takes a gyro bearing (or one from the bow): Add makes it true again, so the
    // observation holds the true bearing given, with the gyro error applied once.
    bearingDeg = TypedFromTrue(host_.State(), bearingDeg, time, host_.RelativeBearings());
    // Two decimals of a degree and three of a mile: finer than a pixel of the largest picture.
    // A bearing a hair short of 360 is north, not the 360.00 the box would refuse.
    EAZ->setText(QString::fromStdString(
        FormatFloat("0.00", std::round(bearingDeg * 100) >= 36000 ? 0.0 : bearingDeg, host_.Locale())));
    EDs->setText(QString::fromStdString(FormatFloat("0.000", distanceNm, host_.Locale())));
    BAdd->setFocus();
}

void TFTarget::FitFromHereClick() {
    const int index = LData->currentRow();
    if (index < 0) {
        return;
    }
    host_.Document().SetFitFrom(index);
}

void TFTarget::BOKClick() {
    hide();
    host_.Document().ShowPlot();
}

}  // namespace orvik
