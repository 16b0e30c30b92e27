// Which danger alarms stand, from one redraw to the next. Given the dangerous targets after
// each redraw, it tells which dangers are new, so the bell sounds once for each; an alarm
// stands until it is acknowledged, and goes by itself when its target stops being dangerous,
// so a later danger of the same target raises it again.
#pragma once

#include <vector>

namespace orvik {

class AlarmWatch {
public:
    // The letters of the targets dangerous after this redraw. Returns those whose danger is
    // new: not dangerous at the last update (or never seen), in the order given.
    std::vector<char> Update(const std::vector<char>& dangerousNow);

    // Silences the alarm of a target; it stays raised while the target stays dangerous.
    // Nothing happens for a target with no alarm.
    void Acknowledge(char letter);
    void AcknowledgeAll();

    // The targets whose alarm stands, acknowledged or not, in the order they were raised.
    std::vector<char> Raised() const;
    // The targets whose alarm stands unacknowledged: while any does, the bell is due.
    std::vector<char> Unacknowledged() const;
    bool IsRaised(char letter) const;
    bool IsAcknowledged(char letter) const;

private:
    struct Alarm {
        char Letter = 'A';
        bool Acknowledged = false;
    };
    std::vector<Alarm> alarms_;
};

}  // namespace orvik
