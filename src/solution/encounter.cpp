#include "solution/encounter.h"

#include <cmath>

#include "platform/nav_maths.h"

namespace orvik {

namespace {

// More than AbaftBeamDeg abaft the beam: a relative bearing beyond 112.5 on either side.
bool AbaftTheBeam(double relativeBearingDeg) {
    return AngleApartDeg(relativeBearingDeg, 180.0) < 90.0 - AbaftBeamDeg;
}

}  // namespace

Encounter EncounterOf(double ownCourseDeg, double targetCourseDeg, double targetBearingDeg) {
    const double fromOwnBow = NormalDeg(targetBearingDeg - ownCourseDeg);
    // The own ship as the target sees her, from its bow.
    const double fromTargetBow = NormalDeg(targetBearingDeg + 180.0 - targetCourseDeg);
    if (AngleApartDeg(targetCourseDeg, ownCourseDeg + 180.0) <= HeadOnCourseDeg &&
        AngleApartDeg(fromOwnBow, 0.0) <= HeadOnBearingDeg) {
        return Encounter::HeadOn;
    }
    if (AbaftTheBeam(fromTargetBow)) {
        return Encounter::Overtaking;
    }
    if (AbaftTheBeam(fromOwnBow)) {
        return Encounter::BeingOvertaken;
    }
    return fromOwnBow < 180.0 ? Encounter::CrossingGiveWay : Encounter::CrossingStandOn;
}

std::string EncounterText(Encounter encounter, bool risk) {
    std::string text;
    switch (encounter) {
        case Encounter::HeadOn:
            text = "Head-on (Rule 14)";
            break;
        case Encounter::Overtaking:
            text = "Overtaking (Rule 13)";
            break;
        case Encounter::BeingOvertaken:
            text = "Being overtaken (Rule 13)";
            break;
        case Encounter::CrossingGiveWay:
            text = "Crossing, give way (Rule 15)";
            break;
        case Encounter::CrossingStandOn:
            text = "Crossing, stand on (Rule 17)";
            break;
    }
    return risk ? text : text + ", no risk";
}

std::string EncounterWord(Encounter encounter, bool risk) {
    std::string word;
    switch (encounter) {
        case Encounter::HeadOn:
            word = "Head-on";
            break;
        case Encounter::Overtaking:
            word = "Overtakes";
            break;
        case Encounter::BeingOvertaken:
            word = "Overtaken";
            break;
        case Encounter::CrossingGiveWay:
            word = "Give way";
            break;
        case Encounter::CrossingStandOn:
            word = "Stand on";
            break;
    }
    return risk ? word : word + ", clear";
}

std::string RestrictedVisibilityAdvice(double ownCourseDeg, double targetBearingDeg, Encounter encounter) {
    const double fromOwnBow = NormalDeg(targetBearingDeg - ownCourseDeg);
    const bool forwardOfBeam = AngleApartDeg(fromOwnBow, 0.0) < 90.0;
    if (forwardOfBeam) {
        return encounter == Encounter::Overtaking ? std::string() : "avoid altering to port (Rule 19(d))";
    }
    return "avoid altering towards it (Rule 19(d))";
}

std::string TrialAdvice(Encounter before, bool risk, double turnDeg, double speedBeforeKn,
                        double speedAfterKn) {
    // Changes finer than the figures typed are no change.
    constexpr double NoChangeDeg = 0.05;
    constexpr double NoChangeKn = 0.05;
    const double speedChange = std::abs(speedAfterKn - speedBeforeKn);
    if (std::abs(turnDeg) < NoChangeDeg && speedChange < NoChangeKn) {
        return {};
    }
    std::string advice;
    if (risk && before == Encounter::CrossingStandOn) {
        advice = "stand-on: keep course and speed (Rule 17)";
    }
    if (std::abs(turnDeg) < ApparentTurnDeg &&
        !(speedChange >= speedBeforeKn / 2.0 && speedChange >= NoChangeKn)) {
        advice += (advice.empty() ? "" : "; ") + std::string("may not be readily apparent (Rule 8)");
    }
    return advice;
}

}  // namespace orvik
