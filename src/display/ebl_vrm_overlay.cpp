/*
 * Draws a dashed bearing line and range circle around the own ship and writes their values as
 * text, each only while its optional in the plot state is set. Line and circle take their points
 * from PlotOffset, so they share one scale and turn. The pen is solid again before the readings
 * are written, but its colour stays changed.
 */
#include "display/ebl_vrm_overlay.h"

#include <cmath>

#include "display/picture_palette.h"
#include "model/plot_to_screen.h"
#include "platform/number_text.h"
#include "model/typed_bearing.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// The circle is drawn as this many dashed chords: a chord of the largest picture's rim is
// under a pixel off the circle.
constexpr int VrmChords = 180;
// The readings' lines from the picture's lower left corner.
constexpr int ReadingLeft = 4;
constexpr int ReadingBottomMargin = 18;
constexpr int ReadingLineStep = 15;

}  // namespace

std::string EblReading(const PlotState& state, const LocaleFacts& locale) {
    if (!state.EblDeg) {
        return {};
    }
    // The difference can be negative, as 010 less a course of 350 gives -340, so it is normalised
    // before being written.
    return "EBL " + FormatFloat("000.0\u00B0", *state.EblDeg, locale) + "  " +
           RelativeBearingText(NormalDeg(*state.EblDeg - state.OwnCOG), "000.0\u00B0", locale);
}

std::string VrmReading(const PlotState& state, const LocaleFacts& locale) {
    if (!state.VrmNm) {
        return {};
    }
    return "VRM " + FormatFloat("0.00 M", *state.VrmNm, locale);
}

void DrawEblVrm(const PlotState& state, Canvas& canvas, const LocaleFacts& locale, int pictureSide) {
    if (!state.EblDeg && !state.VrmNm) {
        return;
    }
    canvas.SetPenColor(PaletteOf(state.Palette).Lines);
    canvas.SetPenStyle(PenStyle::Dash);
    if (state.EblDeg) {
        // From the own ship to the rim.
        const ScreenPoint rim = PlotOffset(state, *state.EblDeg, state.RangeNM);
        canvas.MoveTo(state.CenterX, state.CenterY);
        canvas.LineTo(state.CenterX + rim.X, state.CenterY + rim.Y);
    }
    // A range of zero has no circle to draw, though its reading is still written.
    if (state.VrmNm && *state.VrmNm > 0.0) {
        for (int k = 0; k <= VrmChords; ++k) {
            // Each chord spans two degrees; k = 180 wraps to bearing 0, so the circle closes
            // exactly on its first point.
            const ScreenPoint p = PlotOffset(state, 360.0 * (k % VrmChords) / VrmChords, *state.VrmNm);
            if (k == 0) {
                canvas.MoveTo(state.CenterX + p.X, state.CenterY + p.Y);
            } else {
                canvas.LineTo(state.CenterX + p.X, state.CenterY + p.Y);
            }
        }
    }
    canvas.SetPenStyle(PenStyle::Solid);
    int y = pictureSide - ReadingBottomMargin;
    // The range comes first and so stands lowest: at y 582 on a picture of 600, with the bearing
    // at 567. An empty reading takes no line, so a bearing alone moves down to 582.
    for (const std::string& reading : {VrmReading(state, locale), EblReading(state, locale)}) {
        if (!reading.empty()) {
            canvas.TextOut(ReadingLeft, y, reading);
            y -= ReadingLineStep;
        }
    }
}

}  // namespace orvik
