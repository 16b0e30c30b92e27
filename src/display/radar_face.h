// The radar face and the redraw: the one place where the whole display picture is built.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr int FaceMargin = 35;    // pixels between the face and every edge of the picture
inline constexpr int PictureInset = 75;  // the picture is this much shorter than the main window
inline constexpr int CrossArm = 5;       // half-length of each arm of the centre cross

// The side of the square display picture for a main window of this outer height
// (frame, caption and menu bar included).
constexpr int PictureSide(int windowOuterHeight) {
    return windowOuterHeight - PictureInset;
}

// "0" -> "000°", "10" -> "010°", "350" -> "350°".
std::string BearingLabel(const std::string& text);

// Draws the whole display on a blank white picture of side pictureSide: sets the picture
// geometry, draws the face, the bearing scale, the range rings when ringsShown, and then the
// overlay with the own-ship vector, the plot marks and, with two plots or more, the solution.
// A floating-point fault of the solution leaves here as FloatError, with everything drawn and
// written before it kept.
void Redraw(PlotState& state, Canvas& canvas, const LocaleFacts& locale, int pictureSide, bool ringsShown);

}  // namespace orvik
