// The own ship's dead-reckoned position along her track (model/own_track.h): the run over
// the ground between two times of day, leg by leg, each leg at its course and speed. A time
// before the first change lies on the first leg however long before; a time after the last
// change on the present leg. Times are taken within 12 hours either way of the reference
// time, as the rest of the program takes the times of a run.
#pragma once

#include "model/plot_state.h"
#include "platform/plane_vector.h"

namespace orvik {

// The own ship's position at the time of day `time`, nautical miles east and north of her
// position at referenceTime.
PlaneVector OwnPositionNm(const PlotState& state, double referenceTime, double time);

// The own ship's velocity over the ground at a time of day, knots east and north.
PlaneVector OwnVelocityAtKn(const PlotState& state, double time);

// Her present velocity: OwnCOG at OwnSOG.
PlaneVector OwnPresentVelocityKn(const PlotState& state);

}  // namespace orvik
