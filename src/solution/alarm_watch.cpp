/*
 * Keeps one alarm per letter in a list that each update matches against the full set of dangerous
 * letters; the other methods only mark or read that list.
 */
#include "solution/alarm_watch.h"

#include <algorithm>

namespace orvik {

std::vector<char> AlarmWatch::Update(const std::vector<char>& dangerousNow) {
    // An alarm whose target is no longer dangerous (or no longer held) goes by itself.
    std::erase_if(alarms_, [&](const Alarm& alarm) {
        // An empty list drops every alarm, and a dropped alarm takes its acknowledgement with it.
        return std::find(dangerousNow.begin(), dangerousNow.end(), alarm.Letter) == dangerousNow.end();
    });
    std::vector<char> raised;
    for (char letter : dangerousNow) {
        // Sees alarms added earlier in this loop, so A, A raises A once; a standing alarm keeps
        // its acknowledgement.
        if (!IsRaised(letter)) {
            alarms_.push_back({letter, false});
            raised.push_back(letter);
        }
    }
    return raised;
}

void AlarmWatch::Acknowledge(char letter) {
    for (Alarm& alarm : alarms_) {
        if (alarm.Letter == letter) {
            alarm.Acknowledged = true;
        }
    }
}

// Marks only the alarms standing now; one raised later starts unacknowledged.
void AlarmWatch::AcknowledgeAll() {
    for (Alarm& alarm : alarms_) {
        alarm.Acknowledged = true;
    }
}

std::vector<char> AlarmWatch::Raised() const {
    std::vector<char> letters;
    for (const Alarm& alarm : alarms_) {
        letters.push_back(alarm.Letter);
    }
    return letters;
}

std::vector<char> AlarmWatch::Unacknowledged() const {
    std::vector<char> letters;
    for (const Alarm& alarm : alarms_) {
        if (!alarm.Acknowledged) {
            letters.push_back(alarm.Letter);
        }
    }
    return letters;
}

bool AlarmWatch::IsRaised(char letter) const {
    return std::any_of(alarms_.begin(), alarms_.end(),
                       [letter](const Alarm& a) { return a.Letter == letter; });
}

// False also when the letter has no alarm, so false alone does not mean one is waiting.
bool AlarmWatch::IsAcknowledged(char letter) const {
    return std::any_of(alarms_.begin(), alarms_.end(),
                       [letter](const Alarm& a) { return a.Letter == letter && a.Acknowledged; });
}

}  // namespace orvik
