// The solution run when the own ship has changed course or speed during the plot. The
// observations then no longer lie on one relative line, so the run works over the ground:
// each observation put at the own ship's dead-reckoned position then plus its bearing and
// distance, a straight track at a steady speed fitted through those positions (the target's
// true course and speed), and the relative motion from here on taken as that true motion less
// the own ship's present one. It fills the same record, step by step, with the same boxes.
#pragma once

#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "platform/locale_facts.h"
#include "platform/plane_vector.h"
#include "solution/run_boxes.h"

namespace orvik {

// A relative speed below this, in knots, is none: the target keeps its place from the own ship.
inline constexpr double NoRelativeMotionKn = 1e-9;

// The figures of the run over the ground, in nautical miles, knots and hours from the own ship.
//
// The present moment is the last observation, or the start of the own ship's present leg
// when she changed course after it: from then on both ships hold their present motion. The
// present relative track is the line the target follows from then on; it is extended back to
// the time of the last observation, so the CPA and TCPA read as those of a plot held on one
// course (the TCPA counted from the last observation).
struct GroundSolution {
    bool NoDirection = false;    // no relative motion: the CPA is the present position
    double PresentHours = 0.0;   // from the last observation to the present moment, 0 or more
    PlaneVector TrueVelocityKn;  // the fitted track's velocity
    PlaneVector RelVelocityKn;   // TrueVelocityKn less the own ship's present velocity
    PlaneVector PresentNm;       // the target from the own ship at the present moment
    PlaneVector TrackAtLastNm;   // the present relative track at the last observation's time
    PlaneVector CpaNm;           // the CPA point from the own ship
    double TcpaHours = 0.0;      // from the last observation; negative when passed
    double FitRmsNm = 0.0;       // how far the positions lie from the fitted track
};

// The figures of all the target's observations (at least two): the caller hands it the
// observations the solution uses (FittedObservations). Observations all of one time give no
// speed: a division by zero (FloatError), as on one course.
GroundSolution SolveOverGround(const PlotState& state, const Target& target);

// Fills the record as RunExactSolution does, from SolveOverGround: the line's chord and the
// CPA pixel at the current picture geometry, the vectors starting at the present position.
void RunGeographicSolution(const PlotState& state, const Target& target, const LocaleFacts& locale,
                           Solution& s, RunBoxes& boxes);

}  // namespace orvik
