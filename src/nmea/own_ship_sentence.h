// The own ship's course and speed over ground from the sentences of its navigation receiver:
// RMC and VTG from any talker ($GPRMC, $GNRMC, $IIVTG, ...). Every sentence is checked
// before a figure of it is used; one that fails gives a short reason instead, for the
// settings window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/entries.h"

namespace orvik {

// The fastest own ship that a sentence may give is MaxOwnSpeedKn, as the own-ship dialog allows.

struct GroundMotion {
    double CourseDeg = 0.0;  // course over ground, degrees true, 0 <= value < 360
    double SpeedKn = 0.0;    // speed over ground, knots, 0 <= value <= MaxOwnSpeedKn
    friend bool operator==(const GroundMotion&, const GroundMotion&) = default;
};

// What one sentence gave: the figures, or the reason it was turned away.
struct OwnShipReading {
    std::optional<GroundMotion> Motion;  // set when the sentence was accepted
    std::string Reason;                  // "bad checksum", "status V (void)", ...; empty when accepted
    // A sound sentence of another type (GGA, GSV, ...): a receiver sends many of these, so
    // they are not errors; the reason is "not RMC or VTG".
    bool OtherType = false;
};

// Reads one line (with or without its CR LF). Besides the framing checks of ReadSentence:
// - the address is a two-letter talker (capitals, not starting with P, which marks a maker's
//   own sentence) and RMC or VTG;
// - the number of fields is right: RMC 11 to 13 (the later ones add the mode and the
//   navigational status), VTG 8 or 9 (the later one adds the mode);
// - RMC's status is A, a mode field, where there is one, is not N (data not valid), and VTG's
//   unit letters are T after the true course and N after the speed in knots;
// - course and speed are plain decimal numbers (digits with at most one point, an optional
//   leading minus so that a negative figure is reported as out of range), not empty;
// - the course is 0 to 360, where 360 is read as 0, and the speed 0 to MaxOwnSpeedKn knots.
// The other fields (time, position, date, magnetic figures) are not used and not checked.
OwnShipReading ParseOwnShipSentence(std::string_view line);

}  // namespace orvik
