/*
 * Sorts a meeting of two ships into one of five encounters from two relative bearings, the target
 * from the own bow and the own ship from the target's bow, and words it as advice. EncounterOf
 * tests the cases in a fixed order and the first that fits wins. The text functions take the
 * encounter as given, with a risk flag the caller has already settled.
 */
#include "solution/encounter.h"

#include <array>
#include <cmath>

#include "platform/nav_maths.h"

namespace orvik {

namespace {

// More than AbaftBeamDeg abaft the beam: a relative bearing beyond 112.5 on either side.
bool AbaftTheBeam(double relativeBearingDeg) {
    // Measured from dead astern: 90 - 22.5 leaves 67.5° either side of 180, so a bearing of
    // exactly 112.5 is not abaft.
    return AngleApartDeg(relativeBearingDeg, 180.0) < 90.0 - AbaftBeamDeg;
}

// Each encounter's names: in full with its Rule, and in a word for a narrow column.
struct EncounterNames {
    Encounter Kind;
    const char* Text;
    const char* Word;
};

constexpr std::array<EncounterNames, 5> Names{{
    {Encounter::HeadOn, "Head-on (Rule 14)", "Head-on"},
    {Encounter::Overtaking, "Overtaking (Rule 13)", "Overtakes"},
    {Encounter::BeingOvertaken, "Being overtaken (Rule 13)", "Overtaken"},
    {Encounter::CrossingGiveWay, "Crossing, give way (Rule 15)", "Give way"},
    {Encounter::CrossingStandOn, "Crossing, stand on (Rule 17)", "Stand on"},
}};

const EncounterNames& NamesOf(Encounter encounter) {
    for (const EncounterNames& names : Names) {
        if (names.Kind == encounter) {
            return names;
        }
    }
    // Reached just for a value outside the enum; each of the five encounters has its row, and a
    // new one needs a row too.
    return Names[0];
}

}  // namespace

Encounter EncounterOf(double ownCourseDeg, double targetCourseDeg, double targetBearingDeg) {
    const double fromOwnBow = NormalDeg(targetBearingDeg - ownCourseDeg);
    // The own ship as the target sees her, from its bow.
    const double fromTargetBow = NormalDeg(targetBearingDeg + 180.0 - targetCourseDeg);
    // Comes before the crossing cases, which would otherwise take these targets. With own course
    // 000 and target course 184, a target bearing 004 is head-on, but one bearing 008 falls
    // through to crossing, give way.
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
    // Own course 000, target bearing 045 on course 270: the own ship lies 315 from the target's
    // bow, neither is abaft the other's beam, and 45 is under 180, so she gives way. Dead ahead is
    // 0 and counts as starboard.
    return fromOwnBow < 180.0 ? Encounter::CrossingGiveWay : Encounter::CrossingStandOn;
}

std::string EncounterText(Encounter encounter, bool risk) {
    const EncounterNames& names = NamesOf(encounter);
    return risk ? std::string(names.Text) : std::string(names.Text) + ", no risk";
}

std::string EncounterWord(Encounter encounter, bool risk) {
    const EncounterNames& names = NamesOf(encounter);
    return risk ? std::string(names.Word) : std::string(names.Word) + ", clear";
}

std::string RestrictedVisibilityAdvice(double ownCourseDeg, double targetBearingDeg, Encounter encounter) {
    const double fromOwnBow = NormalDeg(targetBearingDeg - ownCourseDeg);
    // A target exactly abeam is 90 from the bow and so gets the advice for abeam or abaft.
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
    // Halving the speed makes up for a small turn: from 12 kn, dropping to 6 is enough, while
    // dropping to 8 with a 20° turn gets the advice. The NoChangeKn test is for a ship starting at
    // 0 kn, where half the speed is 0 and no change at all would otherwise pass as a large one.
    if (std::abs(turnDeg) < ApparentTurnDeg &&
        !(speedChange >= speedBeforeKn / 2.0 && speedChange >= NoChangeKn)) {
        advice += (advice.empty() ? "" : "; ") + std::string("may not be readily apparent (Rule 8)");
    }
    return advice;
}

}  // namespace orvik
