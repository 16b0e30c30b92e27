/*
 * Tries a new course and speed of the own ship from a chosen moment, and searches for alterations
 * that give a required CPA. Try turns the boxes into a request and hands it to the document;
 * ShowTrial then reads the outcome from the document's snapshot and computes no figures itself.
 * Find and Clear all share three answer lines and their Apply buttons, so each search drops the
 * other's result before storing its own. Applying an answer writes it into the boxes and runs Try.
 * Cancel, Escape and closing the window all take the trial out of the document again.
 */
#include "ui/trial_dialog.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "display/picture_palette.h"
#include "platform/messages.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "solution/trial_table.h"
#include "ui/controls.h"
#include "app/plot_host.h"
#include "render/qt_canvas.h"

namespace orvik {

namespace {

// The headings stand in the order of the cells that ShowTrial builds, and their number sets the
// table's column count. A new column needs a heading here and a cell there, at the same place.
const QStringList TrialColumns{QStringLiteral("Target"), QStringLiteral("CPA"), QStringLiteral("Bearing"),
                               QStringLiteral("TCPA"),   QStringLiteral("At"),  QStringLiteral("State"),
                               QStringLiteral("Rules")};

constexpr int SidePanelClearance = 160;  // the main window's side panel and its gap
constexpr int FrameWidthGuess = 10;      // the window manager's frame, before it is known

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The accessible name is set on the box itself because the clock, delay and range boxes stand
// beside radio buttons and have no label as buddy to name them.
QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& accessibleName, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    edit->setFixedWidth(width);
    return edit;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QRadioButton* NamedRadio(QWidget* parent, const char* name, const QString& text) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Builds every widget once, from top to bottom, each with a Qt parent that deletes it. The boxes
// stay empty here: FirstShow and Open fill them, as their texts depend on the state of the plot.
TFTrial::TFTrial(PlotHost& host, QWidget* parent)
    : FixedDialog(parent, QStringLiteral("Trial Manoeuvre"), QPoint(880, 100), QSize(470, 540)), host_(host) {
    setObjectName(QStringLiteral("FTrial"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* alteration = new QGridLayout;
    LCourse = NamedLabel(this, "LCourse", QStringLiteral("New &course:"));
    ECourse = NamedEdit(this, "ECourse", QStringLiteral("New course, degrees"), 50);
    // The buddy makes the label's shortcut, Alt and C here, put the cursor in the box.
    LCourse->setBuddy(ECourse);
    LSpeed = NamedLabel(this, "LSpeed", QStringLiteral("New &speed:"));
    ESpeed = NamedEdit(this, "ESpeed", QStringLiteral("New speed, knots"), 50);
    LSpeed->setBuddy(ESpeed);
    alteration->addWidget(LCourse, 0, 0);
    alteration->addWidget(ECourse, 0, 1);
    alteration->addWidget(new QLabel(QStringLiteral("degrees"), this), 0, 2);
    alteration->addWidget(LSpeed, 1, 0);
    alteration->addWidget(ESpeed, 1, 1);
    alteration->addWidget(new QLabel(QStringLiteral("knots"), this), 1, 2);
    alteration->setColumnStretch(3, 1);
    layout->addLayout(alteration);

    GStart = new QGroupBox(QStringLiteral("Alter"), this);
    GStart->setObjectName(QStringLiteral("GStart"));
    auto* start = new QGridLayout(GStart);
    // The three radio buttons share GStart as parent, which makes them exclusive: checking one
    // unchecks the others. ChosenTrigger relies on this.
    RClock = NamedRadio(GStart, "RClock", QStringLiteral("At the clock &time"));
    EClock = NamedEdit(GStart, "EClock", QStringLiteral("Clock time of the manoeuvre"), 70);
    RDelay = NamedRadio(GStart, "RDelay", QStringLiteral("&After"));
    EDelay = NamedEdit(GStart, "EDelay", QStringLiteral("Delay after the last observation, minutes"), 50);
    RRange = NamedRadio(GStart, "RRange", QStringLiteral("When the current target is &within"));
    ERange = NamedEdit(GStart, "ERange", QStringLiteral("Range of the current target, nautical miles"), 50);
    start->addWidget(RClock, 0, 0);
    start->addWidget(EClock, 0, 1);
    start->addWidget(RDelay, 1, 0);
    start->addWidget(EDelay, 1, 1);
    start->addWidget(new QLabel(QStringLiteral("min after the last observation"), GStart), 1, 2);
    start->addWidget(RRange, 2, 0);
    start->addWidget(ERange, 2, 1);
    start->addWidget(new QLabel(QStringLiteral("M"), GStart), 2, 2);
    start->setColumnStretch(3, 1);
    // One trigger is chosen from the start, the same one that ChosenTrigger falls back to.
    RDelay->setChecked(true);
    layout->addWidget(GStart);

    auto* buttons = new QHBoxLayout;
    BTry = NamedButton(this, "BTry", QStringLiteral("T&ry"));
    BCancel = NamedButton(this, "BCancel", QStringLiteral("Cancel"));
    BTry->setToolTip(QStringLiteral("Show this course and speed from this moment"));
    BCancel->setToolTip(QStringLiteral("Leave the trial: the picture shows the real plot again"));
    buttons->addWidget(BTry);
    buttons->addWidget(BCancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    LMoment = NamedLabel(this, "LMoment", QString());
    LMoment->setWordWrap(true);
    layout->addWidget(LMoment);

    // The table starts without rows; ShowTrial adds them when the snapshot holds a trial.
    TTrial = new QTableWidget(0, static_cast<int>(TrialColumns.size()), this);
    TTrial->setObjectName(QStringLiteral("TTrial"));
    TTrial->setAccessibleName(QStringLiteral("Trial figures"));
    TTrial->setAccessibleDescription(QStringLiteral(
        "One row per target under the trial: CPA, its bearing, TCPA from the manoeuvre, its clock "
        "time, the danger state under the limits, and the trial judged against the Rules (advice)."));
    TTrial->setHorizontalHeaderLabels(TrialColumns);
    TTrial->horizontalHeaderItem(static_cast<int>(TrialColumns.size()) - 1)
        ->setToolTip(QStringLiteral("The trial judged against the Rules (advice): the officer decides"));
    TTrial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TTrial->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab moves on to the next control instead of walking through the cells.
    TTrial->setTabKeyNavigation(false);
    TTrial->verticalHeader()->hide();
    TTrial->verticalHeader()->setDefaultSectionSize(18);
    TTrial->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The other columns fit their contents, and the last one, with the longest texts, takes the
    // width left over.
    TTrial->horizontalHeader()->setStretchLastSection(true);
    // The table is the only part with a stretch factor, so it takes the spare height.
    layout->addWidget(TTrial, 1);

    LInstant = NamedLabel(this, "LInstant",
                          QStringLiteral("The turn or speed change is taken as instant; a real ship takes "
                                         "time, and most often passes a little closer."));
    LInstant->setWordWrap(true);
    layout->addWidget(LInstant);

    GAvoid = new QGroupBox(QStringLiteral("Avoiding action"), this);
    GAvoid->setObjectName(QStringLiteral("GAvoid"));
    auto* avoid = new QGridLayout(GAvoid);
    LRequired = NamedLabel(GAvoid, "LRequired", QStringLiteral("Re&quired CPA:"));
    ERequired = NamedEdit(GAvoid, "ERequired", QStringLiteral("Required CPA, nautical miles"), 50);
    LRequired->setBuddy(ERequired);
    BFind = NamedButton(GAvoid, "BFind", QStringLiteral("&Find"));
    BFind->setToolTip(
        QStringLiteral("Courses and speed that pass the current target at this CPA, "
                       "altering at the moment above"));
    BClearAll = NamedButton(GAvoid, "BClearAll", QStringLiteral("Clear a&ll"));
    BClearAll->setToolTip(
        QStringLiteral("One course or speed that passes every target at this CPA or more, "
                       "altering at the moment above"));
    auto* required = new QHBoxLayout;
    required->addWidget(ERequired);
    required->addWidget(new QLabel(QStringLiteral("M"), GAvoid));
    required->addWidget(BFind);
    required->addWidget(BClearAll);
    required->addStretch(1);
    avoid->addWidget(LRequired, 0, 0);
    avoid->addLayout(required, 0, 1, 1, 2);
    LStarboard = NamedLabel(GAvoid, "LStarboard", QStringLiteral("To starboard:"));
    LStarboardAnswer = NamedLabel(GAvoid, "LStarboardAnswer", QString());
    BApplyStarboard = NamedButton(GAvoid, "BApplyStarboard", QStringLiteral("Apply"));
    LPort = NamedLabel(GAvoid, "LPort", QStringLiteral("To port:"));
    LPortAnswer = NamedLabel(GAvoid, "LPortAnswer", QString());
    BApplyPort = NamedButton(GAvoid, "BApplyPort", QStringLiteral("Apply"));
    LSpeedChange = NamedLabel(GAvoid, "LSpeedChange", QStringLiteral("Speed:"));
    LSpeedAnswer = NamedLabel(GAvoid, "LSpeedAnswer", QString());
    BApplySpeed = NamedButton(GAvoid, "BApplySpeed", QStringLiteral("Apply"));
    BApplyStarboard->setAccessibleName(QStringLiteral("Apply the course to starboard"));
    BApplyPort->setAccessibleName(QStringLiteral("Apply the course to port"));
    BApplySpeed->setAccessibleName(QStringLiteral("Apply the speed"));
    // Row 0 holds the required CPA, so the three answer lines take rows 1 to 3.
    int row = 1;
    for (auto [label, answer, apply] :
         {std::tuple{LStarboard, LStarboardAnswer, BApplyStarboard},
          std::tuple{LPort, LPortAnswer, BApplyPort}, std::tuple{LSpeedChange, LSpeedAnswer, BApplySpeed}}) {
        answer->setWordWrap(true);
        answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // There is no answer to apply yet. BFindClick and BClearAllClick enable a button when its
        // line has a found answer.
        apply->setEnabled(false);
        avoid->addWidget(label, row, 0);
        avoid->addWidget(answer, row, 1);
        avoid->addWidget(apply, row, 2);
        ++row;
    }
    avoid->setColumnStretch(1, 1);
    layout->addWidget(GAvoid);

    // The filter sees a key before the box does, which lets Escape and Enter act on the dialog
    // while the cursor is in a box.
    for (QLineEdit* edit : {ECourse, ESpeed, EClock, EDelay, ERange, ERequired}) {
        edit->installEventFilter(this);
    }
    connect(BTry, &QPushButton::clicked, this, &TFTrial::BTryClick);
    connect(BCancel, &QPushButton::clicked, this, &TFTrial::BCancelClick);
    connect(BFind, &QPushButton::clicked, this, &TFTrial::BFindClick);
    connect(BClearAll, &QPushButton::clicked, this, &TFTrial::BClearAllClick);
    connect(BApplyStarboard, &QPushButton::clicked, this, &TFTrial::BApplyStarboardClick);
    connect(BApplyPort, &QPushButton::clicked, this, &TFTrial::BApplyPortClick);
    connect(BApplySpeed, &QPushButton::clicked, this, &TFTrial::BApplySpeedClick);
    // The plot can change while the dialog is open, and the trial's figures with it. A hidden
    // dialog is skipped, since Open calls ShowTrial anyway. Passing this as the context ends the
    // connection when the dialog is destroyed.
    connect(&host_.Document(), &PlotDocument::Changed, this, [this](ChangeCause cause) {
        if (isVisible() && RedrawsPicture(cause)) {
            ShowTrial();
        }
    });
    // Typing a moment chooses its trigger.
    connect(EClock, &QLineEdit::textEdited, RClock, [this] { RClock->setChecked(true); });
    // textEdited comes from typing and not from setText, so the starting values that FirstShow
    // writes leave the chosen trigger as it is.
    connect(EDelay, &QLineEdit::textEdited, RDelay, [this] { RDelay->setChecked(true); });
    connect(ERange, &QLineEdit::textEdited, RRange, [this] { RRange->setChecked(true); });
}

// Sets the place on the screen and the starting values of the delay, range and required CPA. The
// course and speed are left to Open, which renews them at each opening.
void TFTrial::FirstShow() {
    // Beside the picture and clear of the side panel of a main window that fills the screen.
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        // On a screen whose free area runs from 0 to 1919, a dialog 470 wide goes to 1919 - 10 -
        // 470 - 160 = 1279. On one that ends at 599 the sum is -41, and the maximum keeps the left
        // edge at 0. The height on the screen is not changed.
        move(std::max(free.left(), free.right() - FrameWidthGuess - width() - SidePanelClearance), y());
    }
    const PlotState& state = host_.State();
    EDelay->setText(QStringLiteral("0"));
    // Half of RangeNM is the starting range: 6 when RangeNM is 12.
    ERange->setText(Q(FloatToText(state.RangeNM / 2.0, host_.Locale())));
    ERequired->setText(Q(FloatToText(state.CpaLimitNm, host_.Locale())));
    ECourse->setFocus();
}

// The boxes start from the own ship's present course and speed, replacing whatever was typed
// before, so each trial is entered as a change from the real motion.
void TFTrial::Open() {
    const PlotState& state = host_.State();
    ECourse->setText(Q(FloatToText(state.OwnCOG, host_.Locale())));
    ESpeed->setText(Q(FloatToText(state.OwnSOG, host_.Locale())));
    ShowDialog();
    // Nothing is tried until Try: the picture and the tables stay those of the real plot.
    ShowTrial();
}

// Delay is returned when neither of the other buttons is checked, so there is a trigger in every
// case.
ManoeuvreTrigger TFTrial::ChosenTrigger() const {
    if (RClock->isChecked()) {
        return ManoeuvreTrigger::ClockTime;
    }
    if (RRange->isChecked()) {
        return ManoeuvreTrigger::TargetRange;
    }
    return ManoeuvreTrigger::Delay;
}

// Gives the box that belongs to the chosen trigger. Try and both searches read the moment through
// it, so a bad text in one of the other two boxes cannot get them refused.
QLineEdit* TFTrial::WhenEdit() const {
    switch (ChosenTrigger()) {
        case ManoeuvreTrigger::ClockTime:
            return EClock;
        case ManoeuvreTrigger::TargetRange:
            return ERange;
        case ManoeuvreTrigger::Delay:
            // Delay leaves the switch for the return below, which also gives the function a result
            // for a value that has no case.
            break;
    }
    return EDelay;
}

// Checks the boxes before touching the document: after a refusal a trial already shown stays as it
// was.
void TFTrial::BTryClick() {
    const TrialEntry entry =
        ReadTrialEntry(ECourse->text().toStdString(), ESpeed->text().toStdString(), ChosenTrigger(),
                       WhenEdit()->text().toStdString(), host_.Locale());
    if (!entry.Request) {
        host_.Msg().ShowMessage(entry.Message);
        // A refusal that is neither the course nor the speed concerns the moment, and the user is
        // sent to the box of the chosen trigger.
        SendBackTo(entry.Refused == TrialBox::Course  ? ECourse
                   : entry.Refused == TrialBox::Speed ? ESpeed
                                                      : WhenEdit());
        return;
    }
    // The redraw draws the trial over the picture and brings this dialog's table up to date.
    host_.Document().SetTrial(entry.Request);
    // Called directly as well, because the handler of Changed refreshes the table only for causes
    // that redraw the picture.
    ShowTrial();
}

void TFTrial::ShowTrial() {
    const PlotState& state = host_.State();
    // The title is set before the test for a trial, since the searches work on the current target
    // whether or not a trial is shown.
    GAvoid->setTitle(
        QStringLiteral("Avoiding action for target %1").arg(QChar::fromLatin1(state.Current().Letter)));
    const std::optional<TrialResult>& trial = host_.Document().Snapshot().Trial;
    // Without a trial the moment and the rows are emptied, so that figures of an ended trial do
    // not stay on view. The answers of the last search are left alone.
    if (!trial) {
        LMoment->clear();
        TTrial->setRowCount(0);
        return;
    }
    LMoment->setText(Q(ManoeuvreText(*trial, host_.Locale())));
    const std::vector<TrialRow> rows = TrialRows(*trial, host_.Locale());
    // Surplus rows of an earlier, longer list are dropped here; the rows that remain get new items
    // below.
    TTrial->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TrialRow& row = rows[static_cast<std::size_t>(r)];
        // One cell for each heading in TrialColumns, in the same order.
        const std::string cells[] = {std::string(1, row.Letter),
                                     row.Cpa,
                                     row.CpaBearing,
                                     row.Tcpa,
                                     row.TcpaClock,
                                     row.State,
                                     row.Advice};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(Q(cells[c]));
            // The advice may be longer than its column: whole in the tooltip.
            item->setToolTip(item->text());
            // Danger goes before closing: a row that is both is shown in bold red, without the
            // closing background.
            if (row.Dangerous) {
                item->setForeground(QBrush(Qt::red));
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            } else if (row.Closing) {
                item->setBackground(QBrush(ToQColor(PaletteOf(host_.State().Palette).Closing)));
                // The text is made black together with the background, as the desktop theme's own
                // text colour might not be readable on it.
                item->setForeground(QBrush(Qt::black));
            }
            // The table takes ownership of the item and deletes the one it replaces.
            TTrial->setItem(r, c, item);
        }
    }
}

// Reads what Find and Clear all both need. The first text that cannot be read ends the reading
// with its message, and the caller then returns with its earlier answers untouched. In the pair,
// first is the required CPA and second the start of the manoeuvre; both callers pass them on in
// the opposite order.
std::optional<std::pair<double, ManoeuvreStart>> TFTrial::ReadRequest() {
    const std::optional<double> required = ReadRequiredCpa(ERequired->text().toStdString(), host_.Locale());
    if (!required) {
        host_.Msg().ShowMessage(RequiredCpaMessage);
        return std::nullopt;
    }
    const StartEntry start =
        ReadManoeuvreStart(ChosenTrigger(), WhenEdit()->text().toStdString(), host_.Locale());
    if (!start.Start) {
        host_.Msg().ShowMessage(start.Message);
        return std::nullopt;
    }
    return std::pair{*required, *start.Start};
}

void TFTrial::BFindClick() {
    const auto request = ReadRequest();
    if (!request) {
        return;
    }
    const PlotState& state = host_.State();
    // ApplyAnswer looks at clear_ first, so a result left here would be applied in place of the
    // answers about to be shown.
    clear_.reset();
    avoiding_ = FindAvoidingAction(state, host_.Document().Snapshot().Records, state.CurrentIndex,
                                   request->second, request->first, LimitsOf(state));
    LStarboardAnswer->setText(Q(AvoidingText(*avoiding_, AvoidingKind::Starboard, host_.Locale())));
    LPortAnswer->setText(Q(AvoidingText(*avoiding_, AvoidingKind::Port, host_.Locale())));
    // SpeedAnswer gives a reference to one of the answers inside avoiding_, so comparing addresses
    // tells whether it chose the faster one. With a copy the test would fail every time and the
    // text would always be that of Slower.
    const AvoidingKind speedKind =
        &SpeedAnswer(*avoiding_) == &avoiding_->Faster ? AvoidingKind::Faster : AvoidingKind::Slower;
    LSpeedAnswer->setText(Q(AvoidingText(*avoiding_, speedKind, host_.Locale())));
    // Removes the lists of targets that an earlier Clear all put in the tooltips, which do not
    // belong to these answers.
    for (QLabel* answer : {LStarboardAnswer, LPortAnswer, LSpeedAnswer}) {
        answer->setToolTip(QString());
    }
    // A line without a found answer still shows its text, but cannot be applied.
    BApplyStarboard->setEnabled(avoiding_->Starboard.Found());
    BApplyPort->setEnabled(avoiding_->Port.Found());
    BApplySpeed->setEnabled(SpeedAnswer(*avoiding_).Found());
}

void TFTrial::BClearAllClick() {
    const auto request = ReadRequest();
    if (!request) {
        return;
    }
    const PlotState& state = host_.State();
    // Only one search result is held at a time, and the lines now belong to Clear all.
    avoiding_.reset();
    clear_ = ClearAllTargets(state, host_.Document().Snapshot().Records, request->second, request->first,
                             LimitsOf(state));
    // Ties each way to its line and button. Slower stands for the speed line, as it does in
    // BApplySpeedClick.
    const std::tuple<ClearWay, QLabel*, QPushButton*> lines[] = {
        {ClearWay::Starboard, LStarboardAnswer, BApplyStarboard},
        {ClearWay::Port, LPortAnswer, BApplyPort},
        {ClearWay::Slower, LSpeedAnswer, BApplySpeed}};
    for (const auto& [way, label, apply] : lines) {
        const ClearAnswer& answer = AnswerOf(*clear_, way);
        label->setText(Q(ClearText(*clear_, way, state.OwnCOG, state.OwnSOG, host_.Locale())));
        // Every target under the answer, as the trial will list it once applied.
        QStringList targets;
        for (const TrialTarget& t : answer.Targets) {
            // Targets without a solution have no figures to give and are left out. A target B with
            // a CPA of 1.2 and a TCPA of 14 gives "B: CPA 1.2 M, TCPA 14.0 min" where the decimal
            // sign is a point.
            if (t.Solved()) {
                targets << Q(std::string(1, t.Letter) + ": CPA " +
                             FormatFloat("0.0 M", t.CpaNm, host_.Locale()) + ", TCPA " +
                             FormatFloat("0.0 min", t.TcpaMin, host_.Locale()));
            }
        }
        // With no solved targets the text is empty, which removes the tooltip of the search
        // before.
        label->setToolTip(targets.join(QLatin1Char('\n')));
        apply->setEnabled(answer.Found());
    }
}

// Goes through the boxes and Try instead of straight to the document, so the user sees the course
// and speed being tried, and they pass the same checks as typed ones. The moment is read from its
// box again.
void TFTrial::Apply(double courseDeg, double speedKn) {
    // The answer as shown, rounded to the safe side: the figures tried are the figures shown.
    ECourse->setText(Q(FormatFloat("0.0", courseDeg, host_.Locale())));
    ESpeed->setText(Q(FormatFloat("0.0", speedKn, host_.Locale())));
    BTryClick();
}

// Finds which search the answer lines belong to by which result is held, clear_ or avoiding_.
// Before the first search neither is, and nothing happens.
void TFTrial::ApplyAnswer(ClearWay way) {
    if (clear_) {
        const ClearAnswer& answer = AnswerOf(*clear_, way);
        if (answer.Found()) {
            Apply(answer.CourseDeg, answer.SpeedKn);
        }
        // Returns even when this way has no answer, so that a Clear all result never falls through
        // to those of Find.
        return;
    }
    if (!avoiding_) {
        return;
    }
    // For the speed line the way says only which button was pressed: SpeedAnswer decides between
    // faster and slower, as it did for the text in BFindClick.
    const AvoidingAnswer& answer = way == ClearWay::Starboard ? avoiding_->Starboard
                                   : way == ClearWay::Port    ? avoiding_->Port
                                                              : SpeedAnswer(*avoiding_);
    if (answer.Found()) {
        // The Shown figures are used, so that what is tried agrees with the answer on the line.
        Apply(answer.ShownCourseDeg, answer.ShownSpeedKn);
    }
}

void TFTrial::BApplyStarboardClick() {
    ApplyAnswer(ClearWay::Starboard);
}

void TFTrial::BApplyPortClick() {
    ApplyAnswer(ClearWay::Port);
}

// Slower names the speed line here; after Find the answer applied may be the faster one.
void TFTrial::BApplySpeedClick() {
    ApplyAnswer(ClearWay::Slower);
}

// Leaves the document alone when it holds no trial, so closing an unused dialog changes nothing
// there. ShowTrial then brings the table into line with the snapshot.
void TFTrial::EndTrial() {
    if (host_.State().Trial) {
        host_.Document().SetTrial(std::nullopt);
    }
    ShowTrial();
}

void TFTrial::BCancelClick() {
    // Hidden first, so the handler of Changed finds the dialog invisible and skips its refresh;
    // EndTrial makes that refresh itself.
    hide();
    EndTrial();
}

// The window's own close button comes here and not through BCancelClick. Without EndTrial the
// document would keep the trial after its dialog had gone.
void TFTrial::closeEvent(QCloseEvent* event) {
    FixedDialog::closeEvent(event);
    EndTrial();
}

// Handles keys pressed in the six boxes. Returning true uses the key up, so neither the box nor
// keyPressEvent sees it and its action runs once.
bool TFTrial::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The cast holds because the type has just been tested as KeyPress.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            BCancelClick();
            return true;
        }
        // Enter in the required CPA finds the avoiding action; anywhere else it tries.
        if (watched == ERequired && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            BFindClick();
            return true;
        }
    }
    // Other keys and events go on to the box, or typing would stop working.
    return FixedDialog::eventFilter(watched, event);
}

// Covers Escape while the focus is outside the boxes, on a button or the table for instance. A
// plain QDialog answers Escape by rejecting, which hides the window but knows nothing of the
// trial.
void TFTrial::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the trial, as Cancel does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        BCancelClick();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

}  // namespace orvik
