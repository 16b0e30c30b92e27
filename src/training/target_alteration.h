// A target that altered course or speed between two observations, solved as a navigator does
// on the plot: the observations before the alteration give one relative-motion line, those
// after it another; where the two lines meet the target altered, and the time it reached that
// point on its old line at its old relative speed is the time of the alteration. Its new true
// course and speed are those of the observations after it. Each leg is solved by the
// program's own solution from the observations (SolveMode::Observations).
#pragma once

#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "platform/locale_facts.h"
#include "platform/plane_vector.h"

namespace orvik {

struct AlterationSolution {
    bool Found = false;                 // both legs solved and their lines meet
    Solution Before;                    // the leg of the old motion
    Solution After;                     // the leg of the new motion
    PlaneVector TurnNm;                 // where the two lines meet, from the own ship
    double LinesAngleDeg = 0.0;         // between the two lines, 0 to 90
    double HoursAfterLastBefore = 0.0;  // the alteration, from the last observation before it
    // The same moment timed the other way: the target on its new line at its new relative
    // speed at the meeting point. Apart from the first by the plotting error only.
    double NewLineHoursAfterLastBefore = 0.0;
    double TimeOfDay = 0.0;  // the alteration, fraction of a day
};

// The target's observations 0 .. plotsBefore - 1 are of the old motion, the rest of the new;
// the state gives the own ship and its solve settings. Not found when a leg has fewer than
// two observations or no solution, or the lines run parallel.
AlterationSolution SolveAlteration(const PlotState& state, const Target& target, int plotsBefore,
                                   const LocaleFacts& locale);

}  // namespace orvik
