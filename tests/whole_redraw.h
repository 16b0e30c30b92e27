// The whole redraw of a plot, solved here and drawn or recorded, for the tests and benchmarks
// that compare the window's picture with a fresh one: the windows themselves only draw what the
// plot document solved.
#pragma once

#include "display/radar_face.h"
#include "render/radar_picture.h"
#include "solution/relative_motion.h"
#include "solution/trial_table.h"

namespace orvik {

// A new image of the picture's side, the whole display redrawn on it: the geometry set and
// every target solved for that side first.
inline RadarPicture DrawRadarPicture(PlotState& state, const LocaleFacts& locale, int side, qreal pixelRatio,
                                     bool ringsShown) {
    SetPictureGeometry(state, side);
    const Solutions records = SolveAllTargets(state, locale);
    return DrawSolvedPicture(state, records, locale, side, pixelRatio, ringsShown,
                             TrialOfState(state, records));
}

// The whole redraw, solving every target, recorded rather than drawn.
inline RadarDrawing RecordRadarDrawing(PlotState& state, const LocaleFacts& locale, int side,
                                       bool ringsShown) {
    SetPictureGeometry(state, side);
    const Solutions records = SolveAllTargets(state, locale);
    return RecordSolvedDrawing(state, records, locale, side, ringsShown, TrialOfState(state, records));
}

}  // namespace orvik
