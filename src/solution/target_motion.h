// A target's present motion as the trial manoeuvre and the avoiding action take it, worked out
// in nautical miles and knots straight from the observations and the own ship. The picture's
// pixels do not enter it, so its figures do not depend on the range scale or the window size.
#pragma once

#include "model/plot_state.h"
#include "platform/plane_vector.h"
#include "solution/solution_record.h"

namespace orvik {

// Why a target has no motion to work with.
enum class MotionFailure {
    None,
    TooFewPlots,  // fewer than two observations
    NotSolved,    // its solution has not been run on the observations it holds
    Fault,        // its last solution run ended in a floating-point fault
    NoDirection,  // its plots give no direction of relative motion (they share one mark)
    SameTimes,    // the first and last observation bear the same time: no speed
    NotFinite,    // the observations give no finite figures
};

// The motion of one target relative to the own ship, which stays at the origin.
//
// The relative velocity is the run from the first to the last observation over the time
// between them, the same run that gives the true vector of the target's solution; the true
// velocity is that plus the own ship's present velocity. The position at the last
// observation is not the last plot as it stands but its place on the fitted track: the
// position that best fits all the plots, in the least-squares sense, for a target moving at
// that relative velocity. With two plots that is the last plot exactly; with more, the error
// of the last plot alone is spread over all of them.
//
// When the own ship changed course or speed during the plot, the motion is that of the run
// over the ground (geographic_solution.h): the true velocity of the track fitted through the
// positions, the relative velocity against the own ship's present one, and the position
// where the present relative track stands at the time of the last observation.
struct TargetMotion {
    MotionFailure Failure = MotionFailure::TooFewPlots;
    double LastTime = 0.0;       // time of day of the last observation, fraction of a day
    PlaneVector PositionNm;      // at the last observation, from the own ship
    PlaneVector RelVelocityKn;   // relative velocity
    PlaneVector TrueVelocityKn;  // true velocity
    bool Known() const { return Failure == MotionFailure::None; }
    // The position on the present relative track the given hours after the last observation.
    PlaneVector PositionAfter(double hours) const { return PositionNm + RelVelocityKn * hours; }
};

// The present motion of a target under the state's own course and speed. A target without a
// usable solution (fewer than two plots, a fault, plots that give no direction, a record not
// run on its plots) gets only the reason.
TargetMotion PresentMotion(const PlotState& state, const Target& target, const Solution& solution);

}  // namespace orvik
