// The situation of a target under the Collision Regulations, as the plot gives it: from the
// own ship's course, the target's true course and its true bearing. Orvik states it as advice;
// the officer decides. In sight of one another:
//   head-on (Rule 14)  the courses reciprocal within HeadOnCourseDeg and the target within
//                      HeadOnBearingDeg of the own bow;
//   overtaking (13)    the own ship more than AbaftBeamDeg abaft the target's beam;
//   being overtaken    the target more than AbaftBeamDeg abaft the own ship's beam;
//   crossing           the target on the starboard side (dead ahead counted with it): give way
//                      (Rule 15); on the port side: stand on (Rule 17).
// In restricted visibility (Rule 19(d)): a target forward of the beam, one the own ship is not
// overtaking, is advice to avoid altering to port; one abeam or abaft the beam, to avoid
// altering towards it.
#pragma once

#include <string>

namespace orvik {

inline constexpr double HeadOnCourseDeg = 6.0;
inline constexpr double HeadOnBearingDeg = 6.0;
inline constexpr double AbaftBeamDeg = 22.5;

enum class Encounter { HeadOn, Overtaking, BeingOvertaken, CrossingGiveWay, CrossingStandOn };

// The encounter by the boundaries above, boundaries included in head-on and excluded from
// overtaking ("more than").
Encounter EncounterOf(double ownCourseDeg, double targetCourseDeg, double targetBearingDeg);

// "Head-on (Rule 14)", "Overtaking (Rule 13)", "Being overtaken (Rule 13)",
// "Crossing, give way (Rule 15)", "Crossing, stand on (Rule 17)"; with ", no risk" after it for
// a target not closing to within the CPA limit.
std::string EncounterText(Encounter encounter, bool risk);

// The same in a word for a narrow column: "Head-on", "Overtakes", "Overtaken", "Give way",
// "Stand on", with ", clear" after it where there is no risk.
std::string EncounterWord(Encounter encounter, bool risk);

// The advice of Rule 19(d) for a target at this true bearing in restricted visibility:
// "avoid altering to port (Rule 19(d))" forward of the beam unless the own ship is overtaking
// it, "avoid altering towards it (Rule 19(d))" abeam or abaft the beam.
std::string RestrictedVisibilityAdvice(double ownCourseDeg, double targetBearingDeg, Encounter encounter);

// An alteration of course of less than this, with a change of speed of less than half, may
// not be readily apparent to another vessel observing by radar (Rule 8(b)).
inline constexpr double ApparentTurnDeg = 30.0;

// A trial judged against the Rules for one target, as advice: the situation it was in before
// the manoeuvre (and whether there was a risk), the turn (degrees, either way) and the speeds
// before and after. "stand-on: keep course and speed (Rule 17)" for a stand-on vessel with a
// risk, "may not be readily apparent (Rule 8)" for a small change, both joined by "; ", or
// nothing where there is nothing to say or no change at all.
std::string TrialAdvice(Encounter before, bool risk, double turnDeg, double speedBeforeKn,
                        double speedAfterKn);

}  // namespace orvik
