// What a trial manoeuvre adds over the picture: each target's new relative-motion line from
// where it stands at the manoeuvre, dashed, the own ship's new vector, dashed, and the word
// TRIAL large across the top of the face, so that a trial is never taken for the real plot.
#pragma once

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "solution/trial_manoeuvre.h"

namespace orvik {

inline constexpr Color TrialMarkColor{96, 96, 96};
inline constexpr char TrialMark[] = "TRIAL";
// The mark's height is this share of the face's radius, and never below MinTrialMarkPx.
inline constexpr int TrialMarkRadiusShare = 4;
inline constexpr int MinTrialMarkPx = 14;
// The mark's width for its height, in the picture's font (DejaVu Sans): 2.84 em.
inline constexpr double TrialMarkWidthPerPx = 2.84;
inline constexpr int TrialStartMarkRadius = 3;

// The trial over a picture whose geometry the state holds. Each target with figures gets, in
// its own colour (the display's colours for the current target), a small ring where it stands
// at the manoeuvre and, dashed, the part of its new relative track from there that lies on
// the face; then the own ship's new vector, dashed, of the state's vector time; then the mark.
// The pen is left solid, the text black and of the default size. A trial that failed gets the
// mark alone.
void DrawTrial(const PlotState& state, Canvas& canvas, const TrialResult& trial);

}  // namespace orvik
