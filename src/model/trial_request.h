// What the user asks of a trial manoeuvre: the own ship's new course and speed and the moment
// she takes them. While a trial is shown the plot state holds one, and the picture draws what
// it would do; the real plot never reads it.
#pragma once

namespace orvik {

// When the own ship alters.
enum class ManoeuvreTrigger {
    ClockTime,    // at a time of day
    Delay,        // a number of minutes after the last observation
    TargetRange,  // when the current target comes within a range
};

struct ManoeuvreStart {
    ManoeuvreTrigger Trigger = ManoeuvreTrigger::Delay;
    double ClockTime = 0.0;  // for ClockTime: time of day as a fraction of a day, taken modulo a day
    double DelayMin = 0.0;   // for Delay: minutes, 0 or more
    double RangeNm = 0.0;    // for TargetRange: more than 0
    friend bool operator==(const ManoeuvreStart&, const ManoeuvreStart&) = default;
};

// The new course and speed.
struct OwnAlteration {
    double CourseDeg = 0.0;
    double SpeedKn = 0.0;  // 0 up to MaxOwnSpeedKn
    friend bool operator==(const OwnAlteration&, const OwnAlteration&) = default;
};

struct TrialRequest {
    ManoeuvreStart Start;
    OwnAlteration Alteration;
    friend bool operator==(const TrialRequest&, const TrialRequest&) = default;
};

}  // namespace orvik
