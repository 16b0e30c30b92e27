#include "ui/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <cstdlib>

#include "display/radar_face.h"
#include "exercise/exercise_state.h"
#include "model/entries.h"
#include "model/plot_inputs.h"
#include "platform/float_error.h"
#include "platform/messages.h"
#include "solution/relative_motion.h"
#include "solution/trial_table.h"
#include "ui/about_box.h"
#include "ui/alarm_line.h"
#include "ui/app_palette.h"
#include "ui/controls.h"
#include "ui/exercise_files.h"
#include "ui/limits_dialog.h"
#include "ui/network_dialog.h"
#include "ui/outer_size.h"
#include "ui/own_dialog.h"
#include "ui/palette_menu.h"
#include "ui/plot_report_window.h"
#include "ui/qt_locale.h"
#include "ui/radar_picture.h"
#include "ui/radar_view.h"
#include "ui/target_dialog.h"
#include "ui/target_sender.h"
#include "ui/target_table.h"
#include "ui/vector_controls.h"
#include "ui/view_menu.h"
#include "ui/trial_dialog.h"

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
    list->setCurrentText(QString::fromStdString(MilesText(current)));
    list->setGeometry(left, top, 58, 21);
    return list;
}

}  // namespace

TMainF::TMainF(Messages& messages, const LocaleFacts& locale, TAboutBox* about)
    : ExitProgram([](int code) { std::_Exit(code); }),
      ClockTime(LocalTimeOfDay),
      messages_(messages),
      locale_(locale),
      about_(about) {
    setObjectName(QStringLiteral("MainF"));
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

    BuildMenu();
    BuildSidePanel();
    BOwn->setFocus();

    move(267, 139);
    resize(MainDesignOuterSize);
    new OuterSizeKeeper(this, MainDesignOuterSize, OuterSizeKeeper::Mode::Minimum);
    FormCreate();
    // The dialogs, children of this window, come after its first picture, the own-ship
    // dialog first; they reach the plot only through the PlotHost side of this window.
    own_ = new TFOwn(*this, this);
    target_ = new TFTarget(*this, this);
    target_->ShowCurrentTarget();
    FLimits = new TFLimits(*this, this);
    FPlotReport = new TFPlotReport(
        *this, [this] { return ClockTime(); }, this);
    trial_ = new TFTrial(*this, this);
    network_ = new TFNetwork(*this, own_, this);
}

void TMainF::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    Exit1 = File1->addAction(QStringLiteral("Exit"), this, &TMainF::Exit1Click);
    Files = new ExerciseFiles(*this, messages_, File1, Exit1);
    Edit1 = MainMenu1->addMenu(QStringLiteral("Edit"));
    OwnVessel1 = Edit1->addAction(QStringLiteral("Own Vessel"), this, &TMainF::OwnVessel1Click);
    arget1 = Edit1->addAction(QStringLiteral("Target"), this, &TMainF::arget1Click);
    NewTarget1 = Edit1->addAction(QStringLiteral("New Target"), this, &TMainF::NewTarget1Click);
    // Ctrl+N is the File menu's "New", as on every desktop.
    NewTarget1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Edit1->addSeparator();
    Limits1 = Edit1->addAction(QStringLiteral("Limits..."), this, &TMainF::Limits1Click);
    Limits1->setObjectName(QStringLiteral("Limits1"));
    Edit1->addAction(AlarmLine->Acknowledge1);
    View1 = new TViewMenu(*this, this);
    MainMenu1->addMenu(View1);
    connect(View1, &TViewMenu::PlotReportRequested, this, &TMainF::PlotReport1Click);
    TrialManoeuvre1 =
        Edit1->addAction(QStringLiteral("Trial Manoeuvre"), this, &TMainF::TrialManoeuvre1Click);
    TrialManoeuvre1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Palette1 = new TPaletteMenu(this);
    View1->addMenu(Palette1);
    connect(Palette1, &TPaletteMenu::PaletteChosen, this, &TMainF::PaletteClick);
    Settings1 = MainMenu1->addMenu(QStringLiteral("Settings"));
    Network1 = Settings1->addAction(QStringLiteral("Network..."), this, &TMainF::Network1Click);
    Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
    About1 = Help1->addAction(QStringLiteral("About"), this, &TMainF::About1Click);
    File1->setObjectName(QStringLiteral("File1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OwnVessel1->setObjectName(QStringLiteral("OwnVessel1"));
    arget1->setObjectName(QStringLiteral("arget1"));
    NewTarget1->setObjectName(QStringLiteral("NewTarget1"));
    TrialManoeuvre1->setObjectName(QStringLiteral("TrialManoeuvre1"));
    Settings1->setObjectName(QStringLiteral("Settings1"));
    Network1->setObjectName(QStringLiteral("Network1"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TMainF::BuildSidePanel() {
    GEdit = new QGroupBox(centralWidget());
    GEdit->setObjectName(QStringLiteral("GEdit"));
    GEdit->setGeometry(0, 0, SidePanelWidth, 320);
    // In a tall, narrow window the panel lies over the picture; nothing of the picture may
    // show through between its boxes.
    GEdit->setAutoFillBackground(true);
    GEdit->setBackgroundRole(QPalette::Window);

    BOwn = new QPushButton(QStringLiteral("Own Vessel"), GEdit);
    BOwn->setObjectName(QStringLiteral("BOwn"));
    BOwn->setGeometry(25, 14, 99, 18);
    BTarget = new QPushButton(QStringLiteral("Target"), GEdit);
    BTarget->setObjectName(QStringLiteral("BTarget"));
    BTarget->setGeometry(25, 37, 99, 18);

    LRange = MakeLabel(GEdit, "LRange", QStringLiteral("Range:"), 25, 66);
    PlotState start;
    SetStartValues(start);
    CRange = MakeChoiceList(GEdit, "CRange", RangeChoiceTexts(), start.RangeNM, 66, 60);
    LRange->setBuddy(CRange);
    LRings = MakeLabel(GEdit, "LRings", QStringLiteral("Rings:"), 25, 83);
    BCRings = new QCheckBox(QStringLiteral("Show"), GEdit);
    BCRings->setObjectName(QStringLiteral("BCRings"));
    BCRings->setChecked(true);
    BCRings->setGeometry(66, 83, 58, 12);
    BCRings->setAccessibleName(QStringLiteral("Show range rings"));
    CRings = MakeChoiceList(GEdit, "CRings", RingChoiceTexts(), start.RingsNM, 66, 100);
    CRings->setAccessibleName(QStringLiteral("Ring interval"));
    CRange->setAccessibleName(QStringLiteral("Range"));

    Bevel1 = MakeBevel(GEdit, "Bevel1", 14, 124, 116, 6);
    Label1 = MakeLabel(GEdit, "Label1", QStringLiteral("Relative motion:"), 14, 129);
    Label2 = MakeLabel(GEdit, "Label2", QStringLiteral("Course:"), 29, 147);
    ERCourse = MakeResultBox(GEdit, "ERCourse", QStringLiteral("Relative motion course"), 66, 141);
    Label3 = MakeLabel(GEdit, "Label3", QStringLiteral("Speed:"), 29, 164);
    ERSpeed = MakeResultBox(GEdit, "ERSpeed", QStringLiteral("Relative motion speed"), 66, 158);
    Bevel3 = MakeBevel(GEdit, "Bevel3", 11, 181, 116, 7);
    Label7 = MakeLabel(GEdit, "Label7", QStringLiteral("True motion:"), 14, 187);
    Label9 = MakeLabel(GEdit, "Label9", QStringLiteral("Course:"), 29, 204);
    ETTCourse = MakeResultBox(GEdit, "ETTCourse", QStringLiteral("True motion course"), 66, 199);
    Label8 = MakeLabel(GEdit, "Label8", QStringLiteral("Speed:"), 29, 222);
    ETTSpeed = MakeResultBox(GEdit, "ETTSpeed", QStringLiteral("True motion speed"), 66, 216);
    Bevel2 = MakeBevel(GEdit, "Bevel2", 11, 241, 116, 7);
    Label6 = MakeLabel(GEdit, "Label6", QStringLiteral("Approach:"), 14, 255);
    Label4 = MakeLabel(GEdit, "Label4", QStringLiteral("CPA:"), 37, 278);
    ECPA = MakeResultBox(GEdit, "ECPA", QStringLiteral("CPA"), 66, 272);
    Label5 = MakeLabel(GEdit, "Label5", QStringLiteral("TCPA:"), 37, 296);
    ETCPA = MakeResultBox(GEdit, "ETCPA", QStringLiteral("TCPA"), 66, 290);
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

    BuildTargetTable();
    VectorControls = new TVectorControls(*this, GEdit);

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

    connect(BOwn, &QPushButton::clicked, this, &TMainF::BOwnClick);
    connect(BTarget, &QPushButton::clicked, this, &TMainF::BTargetClick);
    connect(CRange, &QComboBox::activated, this, &TMainF::CRangeSelect);
    connect(CRings, &QComboBox::activated, this, &TMainF::CRingsSelect);
    connect(BCRings, &QCheckBox::clicked, this, &TMainF::BCRingsClick);
}

void TMainF::BuildTargetTable() {
    targetModel_ = new TargetTableModel(
        state_, locale_, [this] { return ClockTime(); }, this);
    LTargets = new QTableView(GEdit);
    LTargets->setObjectName(QStringLiteral("LTargets"));
    LTargets->setAccessibleName(QStringLiteral("Targets"));
    LTargets->setAccessibleDescription(QStringLiteral(
        "One row per target: its letter, CPA and TCPA. The selected row is the current target."));
    LTargets->setModel(targetModel_);
    LTargets->setSelectionMode(QAbstractItemView::SingleSelection);
    LTargets->setSelectionBehavior(QAbstractItemView::SelectRows);
    LTargets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LTargets->setTabKeyNavigation(false);
    LTargets->setWordWrap(false);
    LTargets->setCornerButtonEnabled(false);
    LTargets->verticalHeader()->hide();
    LTargets->verticalHeader()->setDefaultSectionSize(TargetRowHeight);
    LTargets->horizontalHeader()->setMinimumSectionSize(10);
    LTargets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new TargetColumnMenu(LTargets);
    connect(LTargets->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TMainF::LTargetsSelect);

    BNewTarget = new QPushButton(QStringLiteral("New target"), GEdit);
    BNewTarget->setObjectName(QStringLiteral("BNewTarget"));
    BDelTarget = new QPushButton(QStringLiteral("Delete target"), GEdit);
    BDelTarget->setObjectName(QStringLiteral("BDelTarget"));
    connect(BNewTarget, &QPushButton::clicked, this, &TMainF::BNewTargetClick);
    connect(BDelTarget, &QPushButton::clicked, this, &TMainF::BDelTargetClick);
}

void TMainF::FormCreate() {
    SetStartValues(state_);
    Redraw();
    PlaceSidePanel();
    state_.Current().Result.FitFailed = false;
}

int TMainF::OuterHeight() const {
    return isVisible() ? frameGeometry().height() : MainDesignOuterSize.height();
}

int TMainF::OuterWidth() const {
    return isVisible() ? frameGeometry().width() : MainDesignOuterSize.width();
}

void TMainF::Redraw(RedrawCause cause) {
    ++redrawCount_;
    const int outerHeight = OuterHeight();
    drawnOuterHeight_ = outerHeight;
    // The picture is never empty, even in a window squeezed below its minimum size.
    const int side = std::max(PictureSide(outerHeight), 1);
    // The picture keeps what this redraw drew and paints it when asked, until the next redraw.
    Image1->Show(RecordRadarDrawing(state_, locale_, side, BCRings->isChecked()));
    Image1->resize(side, side);
    ShowResults();
    ShowTargets();
    // The dangers are judged on the figures just drawn; the flashing starts dark, so the
    // picture stays as drawn.
    AlarmLine->Update(state_, locale_);
    View1->ShowState(state_);
    VectorControls->ShowState(state_);
    if (FPlotReport != nullptr && FPlotReport->isVisible()) {
        FPlotReport->Refresh();
    }
    ReportFaults(cause);
    // Other equipment on board hears of every change the picture shows.
    if (network_ != nullptr) {
        network_->Sender().SendNow();
    }
    if (Files != nullptr) {
        Files->PlotChanged();
    }
}

void TMainF::PlotEdited() {
    if (Files != nullptr) {
        Files->PlotChanged();
    }
}

Exercise TMainF::CurrentExercise() const {
    return ExerciseFromState(state_, BCRings->isChecked());
}

bool TMainF::TakeExercise(const Exercise& exercise) {
    if (!ApplyExercise(exercise, state_)) {
        return false;
    }
    BCRings->setChecked(exercise.Settings.RingsShown);
    CRings->setEnabled(BCRings->isChecked());
    CRange->setCurrentText(QString::fromStdString(MilesText(state_.RangeNM)));
    CRings->setCurrentText(QString::fromStdString(MilesText(state_.RingsNM)));
    if (own_ != nullptr) {
        own_->FillFromState();
    }
    reportedFaults_.clear();
    Redraw(RedrawCause::PlotChanged);
    return true;
}

bool TMainF::RingsShown() const {
    return BCRings->isChecked();
}

int TMainF::PictureSideShown() const {
    return Image1->width();
}

void TMainF::ShowPicture() {
    Image1->ShowLetters(AlarmLine->LitLetters());
}

void TMainF::ReportFaults(RedrawCause cause) {
    std::map<char, ReportedFault> reported;
    for (const FaultReport& fault : FaultReports(state_)) {
        const Target& target = state_.Targets[static_cast<std::size_t>(fault.TargetIndex)];
        ReportedFault report{InputsOf(state_, target, BCRings->isChecked()), target.Result.Fault->Kind};
        // Dragging the window's edge redraws many times over, and so does picking another
        // target: a fault already reported for these very observations is not reported again.
        const auto before = reportedFaults_.find(target.Letter);
        // A receiver sends its figures many times a minute: each fault is told once.
        const bool seen = before != reportedFaults_.end() &&
                          ((cause != RedrawCause::PlotChanged && before->second == report) ||
                           (cause == RedrawCause::OwnShipFeed && before->second.Kind == report.Kind));
        reported.emplace(target.Letter, std::move(report));
        if (!seen) {
            messages_.ShowError(fault.Text);
        }
    }
    reportedFaults_ = std::move(reported);
}

void TMainF::ShowResults() {
    for (const auto& [box, edit] : resultBoxes_) {
        edit->setText(QString::fromStdString(state_.Current().Result.Boxes.*box));
        edit->setCursorPosition(0);
        edit->setToolTip(edit->text());
    }
}

void TMainF::PlaceSidePanel() {
    GEdit->move(OuterWidth() - SidePanelWidth - SidePanelGap, 0);
    GEdit->resize(SidePanelWidth, Image1->height());
    // The target table fills what the panel has below the approach boxes, above its buttons.
    const int height = GEdit->height();
    // The vector time and mode at the foot of the panel, under the target buttons.
    VectorControls->move(11, height - 6 - VectorControls->height());
    BDelTarget->setGeometry(25, VectorControls->y() - 6 - 18, 99, 18);
    BNewTarget->setGeometry(25, BDelTarget->y() - 4 - 18, 99, 18);
    const int tableTop = 318;
    LTargets->setGeometry(11, tableTop, 116, std::max(BNewTarget->y() - 6 - tableTop, 0));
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

void TMainF::FormResize() {
    Redraw(RedrawCause::WindowGeometry);
    PlaceSidePanel();
}

void TMainF::CRangeSelect() {
    SelectFromList(CRange, RangeFromText, state_.RangeNM);
}

void TMainF::CRingsSelect() {
    SelectFromList(CRings, RingsFromText, state_.RingsNM);
}

void TMainF::SelectFromList(QComboBox* list, std::optional<int> (*lookup)(std::string_view), int& setting) {
    if (const std::optional<int> value = lookup(list->currentText().toStdString())) {
        setting = *value;
    } else {
        messages_.ShowMessage(RangeNoMatch);
    }
    Redraw();
}

void TMainF::BCRingsClick() {
    CRings->setEnabled(BCRings->isChecked());
    Redraw();
}

void TMainF::ShowTargets() {
    const std::optional<TrialResult> trial = TrialOfState(state_);
    targetModel_->SetTrialRows(trial ? TrialRows(*trial, locale_) : std::vector<TrialRow>{});
    targetModel_->Refresh();
    // While a trial is shown its column stands last and the table scrolls sideways to it.
    LTargets->setColumnHidden(TargetTableModel::TrialColumn, !trial);
    SizeTargetColumns(LTargets);
    showingTargets_ = true;
    LTargets->setCurrentIndex(targetModel_->index(state_.CurrentIndex, TargetTableModel::LetterColumn));
    LTargets->selectRow(state_.CurrentIndex);
    showingTargets_ = false;
    BNewTarget->setEnabled(static_cast<int>(state_.Targets.size()) < MaxTargets);
    NewTarget1->setEnabled(BNewTarget->isEnabled());
    if (target_ != nullptr) {
        target_->ShowCurrentTarget();
    }
    if (trial_ != nullptr && trial_->isVisible()) {
        trial_->ShowTrial();
    }
}

void TMainF::LTargetsSelect(const QModelIndex& current) {
    if (showingTargets_ || !current.isValid() || current.row() == state_.CurrentIndex) {
        return;
    }
    if (SelectTarget(state_, current.row())) {
        // The current target is drawn on top in the display's own colours.
        Redraw(RedrawCause::CurrentTarget);
    }
}

void TMainF::BNewTargetClick() {
    if (!AddTarget(state_)) {
        messages_.ShowMessage(TargetsFull);
        return;
    }
    Redraw(RedrawCause::CurrentTarget);
    BTargetClick();
}

void TMainF::NewTarget1Click() {
    BNewTargetClick();
}

void TMainF::TrialManoeuvre1Click() {
    if (trial_ != nullptr) {
        trial_->Open();
    }
}

void TMainF::BDelTargetClick() {
    const Target& target = state_.Current();
    const std::string question =
        state_.Targets.size() > 1 ? std::string("Delete target ") + target.Letter + " and its observations?"
                                  : std::string("Remove every observation of target ") + target.Letter + "?";
    if (!messages_.Confirm(question)) {
        return;
    }
    DeleteCurrentTarget(state_);
    Redraw(RedrawCause::CurrentTarget);
}

void TMainF::Limits1Click() {
    FLimits->FillFromState();
    FLimits->ShowDialog();
}

void TMainF::PlotReport1Click() {
    FPlotReport->ShowReport();
}

void TMainF::Exit1Click() {
    if (Files != nullptr && !Files->MayDiscardChanges()) {
        return;
    }
    ExitProgram(0);
}

void TMainF::closeEvent(QCloseEvent* event) {
    if (Files != nullptr && !Files->MayDiscardChanges()) {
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
    state_.Palette = kind;
    ApplyWindowPalette(kind);
    Palette1->ShowPalette(kind);
    Redraw(RedrawCause::WindowGeometry);
}

void TMainF::PaletteClick(PaletteKind kind) {
    SetPalette(kind);
    RememberPalette(kind);
}

}  // namespace orvik
