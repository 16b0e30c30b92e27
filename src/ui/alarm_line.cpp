/*
 * Turns the dangers found in a plot snapshot into a coloured text line, a bell and a flashing
 * phase. Update feeds the watch with the dangerous letters, gathers their texts and lets
 * ShowAlarms set the line, the button, the action and the timer to match. The timer then drives
 * FlashStep, and whoever draws the picture asks LitLetters after each FlashChanged. lit_ is the
 * phase all of these share; it is settled before the signal goes out, so a listener reads the new
 * state.
 */
#include "ui/alarm_line.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "solution/danger.h"
#include "ui/app_palette.h"

namespace orvik {

namespace {

// The palettes are changed as copies and set back, which is what makes Qt repaint. The ground
// shows because the line has autoFillBackground set.
void Paint(QWidget* line, QLabel* label, const QColor& ground, const QColor& text) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ground);
    line->setPalette(palette);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, text);
    label->setPalette(labelPalette);
}

}  // namespace

TAlarmLine::TAlarmLine(QWidget* window, QWidget* parent)
    : QFrame(parent), Bell([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("AlarmLine"));
    setAccessibleName(QStringLiteral("Danger alarm"));
    setAutoFillBackground(true);
    LAlarm = new QLabel(this);
    LAlarm->setObjectName(QStringLiteral("LAlarm"));
    LAlarm->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = LAlarm->font();
    bold.setBold(true);
    LAlarm->setFont(bold);
    BAcknowledge = new QPushButton(QStringLiteral("Acknowledge"), this);
    BAcknowledge->setObjectName(QStringLiteral("BAcknowledge"));
    BAcknowledge->setToolTip(QStringLiteral("Silence the alarm (Ctrl+K)"));
    // Without focus of its own, the button can be clicked while the keyboard focus stays where the
    // user was working.
    BAcknowledge->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 1, 2, 1);
    layout->addWidget(LAlarm, 1);
    layout->addWidget(BAcknowledge);

    Acknowledge1 = new QAction(QStringLiteral("Acknowledge Alarm"), window);
    Acknowledge1->setObjectName(QStringLiteral("Acknowledge1"));
    Acknowledge1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Acknowledge1->setShortcutContext(Qt::WindowShortcut);
    Acknowledge1->setEnabled(false);
    window->addAction(Acknowledge1);

    FlashTimer = new QTimer(this);
    FlashTimer->setInterval(FlashIntervalMs);

    connect(BAcknowledge, &QPushButton::clicked, this, &TAlarmLine::BAcknowledgeClick);
    connect(Acknowledge1, &QAction::triggered, this, &TAlarmLine::BAcknowledgeClick);
    connect(FlashTimer, &QTimer::timeout, this, &TAlarmLine::FlashStep);
    hide();
}

void TAlarmLine::Update(const PlotState& state, const PlotSnapshot& snapshot) {
    palette_ = state.Palette;
    const std::vector<char> fresh = watch_.Update(DangerousIn(snapshot));
    // One ring for each new letter: two targets turning dangerous in the same solve ring twice,
    // and a danger already raised adds none.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        Bell();
    }
    texts_.clear();
    // The texts follow the order of raising, so the oldest alarm still standing heads the line. A
    // letter with no target in the snapshot is passed over.
    for (char letter : watch_.Raised()) {
        const auto target = std::find_if(snapshot.Targets.begin(), snapshot.Targets.end(),
                                         [letter](const TargetSnapshot& t) { return t.Letter == letter; });
        if (target != snapshot.Targets.end()) {
            texts_.push_back(target->Figures.DangerText);
        }
    }
    // The flashing starts again dark: a letter lit a moment ago goes out with it, whether its
    // danger stands or has cleared.
    const bool wasLit = lit_;
    lit_ = false;
    ShowAlarms();
    if (wasLit) {
        emit FlashChanged();
    }
}

void TAlarmLine::BAcknowledgeClick() {
    // With nothing left to acknowledge, a repeated call changes nothing and emits no signal.
    if (watch_.Unacknowledged().empty()) {
        return;
    }
    const bool wasLit = lit_;
    watch_.AcknowledgeAll();
    lit_ = false;
    ShowAlarms();
    if (wasLit) {
        emit FlashChanged();
    }
}

void TAlarmLine::FlashStep() {
    // The phase turns over at each call while an alarm is unacknowledged: dark, lit, dark. With
    // none left it can only go dark.
    lit_ = !lit_ && !watch_.Unacknowledged().empty();
    emit FlashChanged();
}

std::vector<char> TAlarmLine::LitLetters() const {
    return lit_ ? watch_.Unacknowledged() : std::vector<char>();
}

void TAlarmLine::ShowAlarms() {
    const bool unacknowledged = !watch_.Unacknowledged().empty();
    if (texts_.empty()) {
        LAlarm->clear();
        hide();
    } else {
        QString text = QString::fromStdString(texts_.front());
        if (texts_.size() > 1) {
            // With three texts the line shows the first and "(+2 more)"; the tooltip and the
            // accessible description carry all three.
            text += QStringLiteral("   (+%1 more)").arg(texts_.size() - 1);
        }
        QStringList all;
        for (const std::string& line : texts_) {
            all << QString::fromStdString(line);
        }
        LAlarm->setText(text);
        LAlarm->setToolTip(all.join(QLatin1Char('\n')));
        setAccessibleDescription(all.join(QStringLiteral("; ")));
        // Unacknowledged: light on red, for the eye to catch. Acknowledged: the same words steady
        // in red on a dark or pale ground, as long as the danger lasts.
        const AlarmColours colours = AlarmColoursOf(palette_);
        if (unacknowledged) {
            Paint(this, LAlarm, colours.RaisedGround, colours.RaisedText);
        } else {
            Paint(this, LAlarm, colours.QuietGround, colours.QuietText);
        }
        show();
        raise();
    }
    // These follow the watch even when the line is hidden, so the shortcut is enabled just when
    // there is something to acknowledge.
    BAcknowledge->setEnabled(unacknowledged);
    Acknowledge1->setEnabled(unacknowledged);
    if (unacknowledged) {
        // Starting a running timer would begin its interval anew, and redraws coming faster than
        // FlashIntervalMs would then hold the flashing back for as long as they lasted.
        if (!FlashTimer->isActive()) {
            FlashTimer->start();
        }
    } else {
        FlashTimer->stop();
    }
}

}  // namespace orvik
