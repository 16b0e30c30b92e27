// The radar face and the redraw: the one place where the whole display picture is built.
#pragma once

#include <optional>

#include <string>

#include "model/plot_state.h"
#include "solution/solution_record.h"
#include "solution/trial_manoeuvre.h"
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

// The picture geometry of a picture of side pictureSide: RadiusPx, CenterX and CenterY.
void SetPictureGeometry(PlotState& state, int pictureSide);

// Draws the display from the state and its targets' solution records, solving nothing: the
// face, the bearing scale, the range rings when ringsShown, then the overlay with each
// target's marks and its solution, the trial manoeuvre when the state holds one, and last the corner note
// when the settings call for one. The state's geometry must be that of pictureSide.
void DrawPicture(const PlotState& state, const Solutions& records, Canvas& canvas, const LocaleFacts& locale,
                 int pictureSide, bool ringsShown);
// The same with the trial already worked out (the snapshot's): none draws no trial.
void DrawPicture(const PlotState& state, const Solutions& records, Canvas& canvas, const LocaleFacts& locale,
                 int pictureSide, bool ringsShown, const std::optional<TrialResult>& trial);

// The whole redraw on a blank white picture of side pictureSide: sets the picture geometry,
// solves every target with two plots or more from its previous record in records (which then
// holds the new ones), and draws the picture. Every target is drawn as far as its own run
// came; when a run ended in a floating-point fault, the first such fault in drawing order
// then leaves here as FloatError (each target's record names its own).
void Redraw(PlotState& state, Solutions& records, Canvas& canvas, const LocaleFacts& locale, int pictureSide,
            bool ringsShown);

}  // namespace orvik
