#include "ui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>

#include "display/radar_face.h"
#include "training/worked_step_drawing.h"
#include "files/exercise_state.h"
#include "model/entries.h"
#include "platform/messages.h"
#include "solution/relative_motion.h"
#include "ui/about_box.h"
#include "ui/alarm_line.h"
#include "ui/answers_panel.h"
#include "ui/app_palette.h"
#include "ui/exercise_files.h"
#include "ui/limits_dialog.h"
#include "ui/network_dialog.h"
#include "app/network_links.h"
#include "ui/outer_size.h"
#include "ui/own_dialog.h"
#include "ui/palette_menu.h"
#include "ui/plot_report_window.h"
#include "ui/practice_files.h"
#include "app/qt_locale.h"
#include "render/radar_picture.h"
#include "ui/radar_view.h"
#include "ui/side_panel.h"
#include "ui/target_dialog.h"
#include "ui/target_table.h"
#include "ui/trial_dialog.h"
#include "ui/vector_controls.h"
#include "app/user_settings.h"
#include "ui/view_menu.h"
#include "ui/work_area.h"

namespace orvik {

namespace {

// Where the arrangement of the work area's panels is kept between runs.
const QString WorkAreaKey = QStringLiteral("workArea/panels");
// Pixels between the work area and the picture, and the work area and the side panel.
constexpr int WorkAreaGap = 4;
// The least side the picture gives up to the panels: that of the window at its start size.
constexpr int LeastPictureSide = PictureSide(MainDesignOuterSize.height());

}  // namespace

TMainF::TMainF(Messages& messages, PlotHost& host, NetworkLinks& links, TAboutBox* about)
    : ExitProgram([](int code) { QApplication::exit(code); }),
      ClockTime(LocalTimeOfDay),
      messages_(messages),
      document_(&host.Document()),
      host_(host),
      about_(about) {
    setObjectName(QStringLiteral("MainF"));
    // The snapshot's ages are taken at the window's clock, the one tests set by hand.
    document_->SetClock([this] { return ClockTime(); });
    setWindowTitle(QStringLiteral("Orvik"));
    setAttribute(Qt::WA_QuitOnClose, true);
    auto* client = new QWidget(this);
    setCentralWidget(client);

    Image1 = new RadarView(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    Image1->setAccessibleName(QStringLiteral("Radar display"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Radar plot: the own ship at the centre, the bearing scale around the rim, range rings, "
        "the plotted target positions, the relative-motion line and the vectors."));

    AlarmLine = new TAlarmLine(this, client);
    connect(AlarmLine, &TAlarmLine::FlashChanged, this, &TMainF::ShowPicture);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    setStatusBar(StatusBar1);
    // The bearing and distance under the cursor, empty while it is off the picture.
    LCursor = new QLabel(StatusBar1);
    LCursor->setObjectName(QStringLiteral("LCursor"));
    LCursor->setAccessibleName(QStringLiteral("Cursor bearing and distance"));
    StatusBar1->addWidget(LCursor);
    connect(Image1, &RadarView::CursorMoved, this, [this](std::optional<BearingDistance> at) {
        const QString reading =
            at ? QString::fromStdString(CursorReadoutText(State(), *at, document_->Locale())) : QString();
        LCursor->setText(reading);
        // A label's accessible name is what a screen reader reads, not its text: it carries the
        // reading.
        LCursor->setAccessibleName(reading.isEmpty() ? QStringLiteral("Cursor bearing and distance")
                                                     : QStringLiteral("Cursor ") + reading);
    });
    connect(Image1, &RadarView::EblVrmRequested, this,
            [this](BearingDistance at) { document_->PlaceEblVrm(at.BearingDeg, at.DistanceNm); });
    // Ctrl+click plots there: the target dialog of the current target, filled and ready to Add.
    connect(Image1, &RadarView::PlotRequested, this, [this](BearingDistance at) {
        BTargetClick();
        target_->FillEntry(ClockTime(), at.BearingDeg, at.DistanceNm);
    });

    links_ = &links;
    BuildMenu();
    targetModel_ = new TargetTableModel(
        document_->State(), document_->Snapshot(), document_->Locale(), [this] { return ClockTime(); }, this);
    GEdit = new TSidePanel(host_, targetModel_, client);
    connect(GEdit->BOwn, &QPushButton::clicked, this, &TMainF::BOwnClick);
    connect(GEdit->BTarget, &QPushButton::clicked, this, &TMainF::BTargetClick);
    connect(GEdit->CRange, &QComboBox::activated, this, &TMainF::CRangeSelect);
    connect(GEdit->CRings, &QComboBox::activated, this, &TMainF::CRingsSelect);
    connect(GEdit->BCRings, &QCheckBox::clicked, this, &TMainF::BCRingsClick);
    connect(GEdit->LTargets->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TMainF::LTargetsSelect);
    connect(GEdit->BNewTarget, &QPushButton::clicked, this, &TMainF::BNewTargetClick);
    connect(GEdit->BDelTarget, &QPushButton::clicked, this, &TMainF::BDelTargetClick);
    GEdit->BOwn->setFocus();
    QMenu* columns1 = View1->addMenu(QStringLiteral("&Columns"));
    columns1->setObjectName(QStringLiteral("Columns1"));
    GEdit->ColumnMenu()->AddTwinsTo(columns1);

    move(267, 139);
    resize(MainDesignOuterSize);
    new OuterSizeKeeper(this, MainDesignOuterSize, OuterSizeKeeper::Mode::Minimum);
    FollowDocument();
    FormCreate();
    // The dialogs, children of this window, come after its first picture, the own-ship
    // dialog first; they reach the plot only through the document.
    own_ = new TFOwn(host_, this);
    target_ = new TFTarget(host_, this);
    target_->ShowCurrentTarget();
    FLimits = new TFLimits(host_, this);
    FPlotReport = new TFPlotReport(
        host_, [this] { return ClockTime(); }, this);
    trial_ = new TFTrial(host_, this);
    network_ = new TFNetwork(host_, *links_, own_, this);
    BuildWorkArea();
}

void TMainF::BuildWorkArea() {
    workArea_ = new TWorkArea(targetModel_, FPlotReport, trial_, centralWidget());
    workArea_->AddAnswersPanel(practice_->Panel());
    connect(GEdit->ColumnMenu()->Situation1, &QAction::toggled, workArea_, &TWorkArea::ShowSituation);
    QMenu* panels1 = View1->addMenu(QStringLiteral("&Panels"));
    panels1->setObjectName(QStringLiteral("Panels1"));
    workArea_->AddPanelEntriesTo(
        panels1, [this] { PlotReport1Click(); }, [this] { TrialManoeuvre1Click(); });
    connect(workArea_, &TWorkArea::TargetChosen, this, [this](int row) {
        if (row != State().CurrentIndex) {
            document_->SelectTarget(row);
        }
    });
    connect(workArea_, &TWorkArea::ReportRestored, FPlotReport, &TFPlotReport::ShowReport);
    // The picture gives the panels the width they need, once they have settled.
    connect(workArea_, &TWorkArea::NeedChanged, this, &TMainF::FormResize, Qt::QueuedConnection);
    connect(document_, &PlotDocument::Changed, workArea_, [this](ChangeCause cause) {
        if (RedrawsPicture(cause)) {
            // The side panel, told first, has worked the trial out: its table shows the trial's
            // column while there is one.
            workArea_->FollowTable(State().CurrentIndex,
                                   !GEdit->LTargets->isColumnHidden(TargetTableModel::TrialColumn));
            FloatTargetsWhenHidden();
        }
    });
    workArea_->FollowTable(State().CurrentIndex, false);
    workArea_->RestoreLayout(UserSettings()->value(WorkAreaKey).toByteArray());
    PlaceSidePanel();
}

void TMainF::SaveLayout() const {
    UserSettings()->setValue(WorkAreaKey, workArea_->SaveLayout());
}

void TMainF::FloatTargetsWhenHidden() {
    // A window too narrow for the band shows its table as a sliver: with a second target the
    // table comes up on its own, each target's letter, CPA and TCPA readable.
    const int targets = static_cast<int>(State().Targets.size());
    const int before = std::exchange(targetsShown_, targets);
    if (targets < 2 || targets <= before || !isVisible()) {
        return;
    }
    if (workArea_->HasRoom()) {
        // A wide window with no panel open: the table comes up in the band, once this change
        // is shown (the band takes its width from the picture, which is drawn anew).
        QTimer::singleShot(0, this, [this] {
            if (workArea_->HasRoom() && workArea_->WidthNeeded() == 0 &&
                workArea_->TargetsPanel()->isHidden()) {
                workArea_->OpenTargets();
            }
        });
        return;
    }
    const QTableView* table = GEdit->LTargets;
    const int needed =
        table->horizontalHeader()->height() + targets * TargetRowHeight + 2 * table->frameWidth();
    if (table->height() < needed) {
        workArea_->FloatTargetsBeside(frameGeometry());
    }
}

TMainF::~TMainF() {
    // The document outlives the window: its ages go back to the computer's clock.
    document_->SetClock(LocalTimeOfDay);
}

void TMainF::BuildMenu() {
    QMenuBar* menuBar1 = menuBar();
    menuBar1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = menuBar1->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    Exit1 = File1->addAction(QStringLiteral("Exit"), this, &TMainF::Exit1Click);
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    files_ = new ExerciseFiles(*this, messages_, File1, Exit1);
    practice_ = new PracticeFiles(*this, messages_, File1, Exit1);

    Edit1 = menuBar1->addMenu(QStringLiteral("Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Qt's undo actions carry the name of the step: "Undo Add observation 10:06 to A".
    Undo1 = document_->UndoStack().createUndoAction(this, QStringLiteral("Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence::Undo);
    Redo1 = document_->UndoStack().createRedoAction(this, QStringLiteral("Redo"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Edit1->addAction(Undo1);
    Edit1->addAction(Redo1);
    Edit1->addSeparator();
    QAction* ownVessel1 = Edit1->addAction(QStringLiteral("Own Vessel"), this, &TMainF::OwnVessel1Click);
    ownVessel1->setObjectName(QStringLiteral("OwnVessel1"));
    QAction* arget1 = Edit1->addAction(QStringLiteral("Target"), this, &TMainF::arget1Click);
    arget1->setObjectName(QStringLiteral("arget1"));
    NewTarget1 = Edit1->addAction(QStringLiteral("New Target"), this, &TMainF::NewTarget1Click);
    NewTarget1->setObjectName(QStringLiteral("NewTarget1"));
    // Ctrl+N is the File menu's "New", as on every desktop.
    NewTarget1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Edit1->addSeparator();
    QAction* limits1 = Edit1->addAction(QStringLiteral("Limits..."), this, &TMainF::Limits1Click);
    limits1->setObjectName(QStringLiteral("Limits1"));
    Edit1->addAction(AlarmLine->Acknowledge1);
    View1 = new TViewMenu(host_, this);
    menuBar1->addMenu(View1);
    connect(View1, &TViewMenu::PlotReportRequested, this, &TMainF::PlotReport1Click);
    connect(View1, &TViewMenu::RelativeBearingsSwitched, this, [this] { target_->ShowCurrentTarget(); });
    QAction* trialManoeuvre1 =
        Edit1->addAction(QStringLiteral("Trial Manoeuvre"), this, &TMainF::TrialManoeuvre1Click);
    trialManoeuvre1->setObjectName(QStringLiteral("TrialManoeuvre1"));
    trialManoeuvre1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Palette1 = new TPaletteMenu(this);
    View1->addMenu(Palette1);
    connect(Palette1, &TPaletteMenu::PaletteChosen, this, &TMainF::PaletteClick);
    QMenu* settings1 = menuBar1->addMenu(QStringLiteral("Settings"));
    settings1->setObjectName(QStringLiteral("Settings1"));
    QAction* network1 = settings1->addAction(QStringLiteral("Network..."), this, &TMainF::Network1Click);
    network1->setObjectName(QStringLiteral("Network1"));
    QMenu* help1 = menuBar1->addMenu(QStringLiteral("Help"));
    help1->setObjectName(QStringLiteral("Help1"));
    QAction* about1 = help1->addAction(QStringLiteral("About"), this, &TMainF::About1Click);
    about1->setObjectName(QStringLiteral("About1"));
}

void TMainF::FollowDocument() {
    // The picture first: the alarm's flashing marks letters over what it drew.
    connect(document_, &PlotDocument::Changed, this, &TMainF::Redraw);
    connect(document_, &PlotDocument::Changed, GEdit, [this](ChangeCause cause) {
        if (RedrawsPicture(cause)) {
            GEdit->ShowResults(document_->State(), document_->Snapshot());
            GEdit->ShowChoices(document_->State(), document_->Snapshot());
            NewTarget1->setEnabled(GEdit->BNewTarget->isEnabled());
        }
    });
    connect(document_, &PlotDocument::Changed, AlarmLine, [this](ChangeCause cause) {
        // The dangers are judged on the figures just drawn; the flashing starts dark, so the
        // picture stays as drawn.
        if (RedrawsPicture(cause)) {
            AlarmLine->Update(document_->State(), document_->Snapshot());
        }
    });
    connect(document_, &PlotDocument::Changed, View1, [this] { View1->ShowState(document_->State()); });
    connect(document_, &PlotDocument::Changed, this, [this](ChangeCause cause) {
        if (RedrawsPicture(cause)) {
            ReportFaults();
        }
    });
    connect(document_, &PlotDocument::Replaced, this, [this] { reportedFaults_.clear(); });
}

void TMainF::FormCreate() {
    FormResize();
}

int TMainF::OuterHeight() const {
    return isVisible() ? frameGeometry().height() : MainDesignOuterSize.height();
}

int TMainF::OuterWidth() const {
    return isVisible() ? frameGeometry().width() : MainDesignOuterSize.width();
}

void TMainF::Redraw(ChangeCause cause) {
    if (!RedrawsPicture(cause)) {
        return;
    }
    ++redrawCount_;
    const int side = document_->PictureSide();
    // The picture keeps what this redraw drew and paints it when asked, until the next redraw.
    const PlotSnapshot& snapshot = document_->Snapshot();
    RadarDrawing drawing = RecordSolvedDrawing(document_->State(), snapshot.Records, document_->Locale(),
                                               side, document_->State().RingsShown, snapshot.Trial);
    // A practice problem's worked solution, as far as the navigator has stepped through it.
    DrawWorkedSteps(document_->State(), drawing.Calls, document_->Steps(), document_->StepsShown(), side);
    Image1->Show(std::move(drawing));
    Image1->resize(side, side);
}

Exercise TMainF::CurrentExercise() const {
    Exercise exercise = ExerciseFromState(document_->State());
    exercise.Title = document_->Title();
    exercise.Note = document_->Note();
    return exercise;
}

bool TMainF::TakeExercise(const Exercise& exercise) {
    return document_->TakeExercise(exercise);
}

int TMainF::PictureSideShown() const {
    return Image1->width();
}

void TMainF::ShowPicture() {
    Image1->ShowLetters(AlarmLine->LitLetters());
}

void TMainF::ReportFaults() {
    const PlotState& state = document_->State();
    std::map<char, ReportedFault> reported;
    const Solutions& records = document_->Snapshot().Records;
    for (const FaultReport& fault : FaultReports(state, records)) {
        const auto index = static_cast<std::size_t>(fault.TargetIndex);
        const Target& target = state.Targets[index];
        ReportedFault report{{target.Plots.begin(), target.Plots.begin() + target.PlotCount},
                             RecordAt(records, index).Fault->Kind};
        // Dragging the window's edge redraws many times over, a receiver sends its figures
        // many times a minute, and picking another target redraws too: a fault is told once
        // for the observations it was found in.
        const auto before = reportedFaults_.find(target.Letter);
        const bool seen = before != reportedFaults_.end() && before->second == report;
        reported.emplace(target.Letter, std::move(report));
        if (!seen) {
            messages_.ShowError(fault.Text);
        }
    }
    reportedFaults_ = std::move(reported);
}

void TMainF::PlaceSidePanel() {
    GEdit->move(OuterWidth() - SidePanelWidth - SidePanelGap, 0);
    GEdit->resize(SidePanelWidth, Image1->height());
    GEdit->LayOut();
    if (workArea_ != nullptr) {
        // The band between the picture and the panel, a little off each.
        const int left = Image1->width() + WorkAreaGap;
        workArea_->Place(
            QRect(left, 0, std::max(GEdit->x() - WorkAreaGap - left, 0), centralWidget()->height()),
            BandHasRoom());
    }
    // The alarm line lies over the top of the picture, left of the panel.
    AlarmLine->setGeometry(0, 0, std::min(Image1->width(), GEdit->x()), AlarmLineHeight);
    AlarmLine->raise();
}

void TMainF::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainF::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Where the keyboard is shows from the start, on "Own Vessel", not only after the first
    // Tab. Showing a window clears this, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TMainF::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager may add its frame after the resize that showed the window; the
    // picture follows the outer height, so draw again once that is known.
    if (isVisible() && OuterHeight() != drawnOuterHeight_) {
        FormResize();
    }
}

bool TMainF::BandHasRoom() const {
    return OuterWidth() - SidePanelWidth - SidePanelGap - 2 * WorkAreaGap -
               orvik::PictureSide(OuterHeight()) >=
           TWorkArea::LeastBandWidth;
}

void TMainF::FormResize() {
    const int outerHeight = OuterHeight();
    drawnOuterHeight_ = outerHeight;
    // The picture is never empty, even in a window squeezed below its minimum size.
    int side = std::max(orvik::PictureSide(outerHeight), 1);
    // Panels in the band that need more width than it has take it from the picture, which
    // stays as large as the start's picture at least.
    if (workArea_ != nullptr && BandHasRoom()) {
        const int besidePanel = OuterWidth() - SidePanelWidth - SidePanelGap - 2 * WorkAreaGap;
        const int need = workArea_->WidthNeeded();
        if (besidePanel - side < need) {
            side = std::max(besidePanel - need, std::min(side, LeastPictureSide));
        }
    }
    document_->SetPictureSide(side);
    PlaceSidePanel();
}

void TMainF::CRangeSelect() {
    SelectFromList(GEdit->CRange, RangeFromText, &PlotDocument::SetRange);
}

void TMainF::CRingsSelect() {
    SelectFromList(GEdit->CRings, RingsFromText, &PlotDocument::SetRings);
}

void TMainF::SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view),
                            void (PlotDocument::*set)(int)) {
    if (const std::optional<int> value = lookup(list->currentText().toStdString())) {
        (document_->*set)(*value);
    } else {
        messages_.ShowMessage(RangeNoMatch);
        document_->ShowPlot();
    }
}

void TMainF::BCRingsClick() {
    document_->SetRingsShown(GEdit->BCRings->isChecked());
}

void TMainF::LTargetsSelect(const QModelIndex& current) {
    if (GEdit->ShowingTargets() || !current.isValid() || current.row() == State().CurrentIndex) {
        return;
    }
    // The current target is drawn on top in the display's own colours.
    document_->SelectTarget(current.row());
}

void TMainF::BNewTargetClick() {
    if (!document_->AddTarget()) {
        messages_.ShowMessage(TargetsFull);
        return;
    }
    BTargetClick();
}

void TMainF::NewTarget1Click() {
    BNewTargetClick();
}

void TMainF::TrialManoeuvre1Click() {
    // A practice problem still to be worked: the trial and the avoiding action would answer it.
    if (trial_ != nullptr && !State().SolutionHidden) {
        workArea_->PlaceTrial();
        trial_->Open();
    }
}

void TMainF::BDelTargetClick() {
    const Target& target = State().Current();
    const std::string question =
        State().Targets.size() > 1 ? std::string("Delete target ") + target.Letter + " and its observations?"
                                   : std::string("Remove every observation of target ") + target.Letter + "?";
    if (!messages_.Confirm(question)) {
        return;
    }
    document_->DeleteCurrentTarget();
}

void TMainF::Limits1Click() {
    FLimits->FillFromState();
    FLimits->ShowDialog();
}

void TMainF::PlotReport1Click() {
    workArea_->PlaceReport();
    FPlotReport->ShowReport();
}

void TMainF::Exit1Click() {
    if (files_ != nullptr && !files_->MayDiscardChanges()) {
        return;
    }
    ExitProgram(0);
}

void TMainF::closeEvent(QCloseEvent* event) {
    if (files_ != nullptr && !files_->MayDiscardChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TMainF::About1Click() {
    if (about_ != nullptr) {
        about_->ShowCentred();
    }
}

void TMainF::BOwnClick() {
    if (own_ != nullptr) {
        own_->FillFromState();
        own_->ShowDialog();
    }
}

void TMainF::OwnVessel1Click() {
    if (own_ != nullptr) {
        own_->FollowObservations();
        own_->ShowDialog();
    }
}

void TMainF::BTargetClick() {
    if (target_ != nullptr) {
        target_->ShowDialog();
    }
}

void TMainF::arget1Click() {
    BTargetClick();
}

void TMainF::Network1Click() {
    network_->FillFromSettings();
    network_->ShowDialog();
}

void TMainF::SetPalette(PaletteKind kind) {
    ApplyWindowPalette(kind);
    Palette1->ShowPalette(kind);
    document_->SetPalette(kind);
}

void TMainF::PaletteClick(PaletteKind kind) {
    SetPalette(kind);
    RememberPalette(kind);
}

}  // namespace orvik
