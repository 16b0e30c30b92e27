// The danger alarm line above the picture: the alarm text of the dangerous targets and an
// Acknowledge button (also Ctrl+K). It is worked out again after every redraw: a new danger
// rings the system bell once and sets the target's letter flashing on the display until it
// is acknowledged; a target that stops being dangerous takes its alarm away by itself.
#pragma once

#include <QFrame>
#include <functional>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/alarm_watch.h"
#include "solution/plot_snapshot.h"

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace orvik {

inline constexpr int AlarmLineHeight = 22;
inline constexpr int FlashIntervalMs = 500;

class TAlarmLine : public QFrame {
    Q_OBJECT

public:
    // The Ctrl+K action goes on window, so that it works wherever the focus is in it.
    TAlarmLine(QWidget* window, QWidget* parent);

    // Follows the dangers the last solve judged: rings for each new danger, shows
    // the line while any alarm stands, hides it when none does, and starts the flashing from
    // its dark phase, so a redraw always shows the picture as drawn.
    void Update(const PlotState& state, const PlotSnapshot& snapshot);

    // Silences every alarm that stands: no more flashing or bell until a new danger.
    void BAcknowledgeClick();
    // One step of the flashing: the timer calls it every FlashIntervalMs.
    void FlashStep();

    const AlarmWatch& Watch() const { return watch_; }
    // The letters to mark on the picture now: the unacknowledged alarms in the lit phase.
    std::vector<char> LitLetters() const;

    // How the bell is rung: the system bell. Tests replace it.
    std::function<void()> Bell;

    QLabel* LAlarm;
    QPushButton* BAcknowledge;
    QAction* Acknowledge1;  // Ctrl+K
    QTimer* FlashTimer;

signals:
    // The letters to mark changed: the picture is to be shown again, with these marked.
    void FlashChanged();

private:
    void ShowAlarms();

    AlarmWatch watch_;
    std::vector<std::string> texts_;  // the alarm text of each raised target, by raising order
    bool lit_ = false;
    PaletteKind palette_ = PaletteKind::Day;  // the palette of the last plot shown
};

}  // namespace orvik
