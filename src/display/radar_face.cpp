#include "display/radar_face.h"

#include <algorithm>

#include "display/ebl_vrm_overlay.h"
#include "display/overlay.h"
#include "display/trial_overlay.h"
#include "display/picture_palette.h"
#include "model/orientation.h"
#include "model/plot_to_screen.h"
#include "model/settings_text.h"
#include "platform/float_error.h"
#include "solution/relative_motion.h"
#include "solution/trial_table.h"

namespace orvik {

namespace {

constexpr int LongTickHalf = 5;
constexpr int ShortTickHalf = 3;
constexpr int CornerNoteLeft = 4;
constexpr int CornerNoteTop = 4;
constexpr int CornerNoteLineStep = 15;  // pixels from one line of the note to the next

void DrawTick(const PlotState& state, Canvas& canvas, double screenAngleDeg, int halfLength) {
    const ScreenPoint inner = PolarOffset(screenAngleDeg, state.RadiusPx - halfLength);
    const ScreenPoint outer = PolarOffset(screenAngleDeg, state.RadiusPx + halfLength);
    canvas.MoveTo(state.CenterX + inner.X, state.CenterY + inner.Y);
    canvas.LineTo(state.CenterX + outer.X, state.CenterY + outer.Y);
}

// The label of bearing 10·i stands at the rim, pushed outwards by 20 pixels across and 15 up
// or down, its corner 10 pixels left of and 5 above that point, so it clears the ticks.
void DrawBearingLabel(const PlotState& state, Canvas& canvas, int bearingDeg, double ringTurnDeg) {
    const double theta = TurnedScreenAngle(bearingDeg - 90, ringTurnDeg);
    const int lx = PolarOffset(theta, 20).X - 10;
    const int ly = PolarOffset(theta, 15).Y - 5;
    const ScreenPoint rim = PolarOffset(theta, state.RadiusPx);
    canvas.TextOut(state.CenterX + rim.X + lx, state.CenterY + rim.Y + ly,
                   BearingLabel(std::to_string(bearingDeg)));
}

// Rings at k/n of the rim radius, k = 1 .. n - 1; the n-th would fall on the bezel.
void DrawRangeRings(const PlotState& state, Canvas& canvas, int faceDiameter) {
    canvas.SetPenColor(PaletteOf(state.Palette).Rings);
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (state.RingsNM <= 0) {
        return;
    }
    const int n = state.RangeNM / state.RingsNM;
    const double step = static_cast<double>(state.RadiusPx) / n;
    const int nearEdge = FaceMargin + state.RadiusPx;
    // When the diameter is odd the bezel box ends one pixel beyond centre + radius.
    const int farEdge = FaceMargin + faceDiameter - state.RadiusPx;
    for (int k = 1; k <= n - 1; ++k) {
        const double t = step * k;
        canvas.Ellipse(Floor32(nearEdge - t), Floor32(nearEdge - t), Floor32(t + farEdge),
                       Floor32(t + farEdge));
    }
}

// The note's lines one under another from the top-left corner, on the picture's background.
void DrawCornerNote(Canvas& canvas, const std::string& note, Color background) {
    if (note.empty()) {
        return;
    }
    canvas.SetBrushColor(background);
    canvas.SetBrushStyle(BrushStyle::Solid);
    int y = CornerNoteTop;
    std::size_t from = 0;
    while (from <= note.size()) {
        const std::size_t end = std::min(note.find('\n', from), note.size());
        canvas.TextOut(CornerNoteLeft, y, note.substr(from, end - from));
        y += CornerNoteLineStep;
        from = end + 1;
    }
}

}  // namespace

std::string BearingLabel(const std::string& text) {
    std::string label = text;
    if (label.size() == 1) {
        label = "00" + label;
    }
    if (label.size() == 2) {
        label = "0" + label;
    }
    return label + "\u00B0";
}

void SetPictureGeometry(PlotState& state, int pictureSide) {
    const int faceDiameter = pictureSide - 2 * FaceMargin;
    state.RadiusPx = faceDiameter / 2;
    state.CenterX = state.RadiusPx + FaceMargin;
    state.CenterY = state.RadiusPx + FaceMargin;
    // The ship's head is taken as her course over the ground.
    state.Rotation = PictureRotationDeg(state.PictureOrientation, state.OwnCOG, state.OwnCOG);
}

void DrawPicture(const PlotState& state, const Solutions& records, Canvas& canvas, const LocaleFacts& locale,
                 int pictureSide, bool ringsShown) {
    DrawPicture(state, records, canvas, locale, pictureSide, ringsShown, TrialOfState(state, records));
}

void DrawPicture(const PlotState& state, const Solutions& records, Canvas& canvas, const LocaleFacts& locale,
                 int pictureSide, bool ringsShown, const std::optional<TrialResult>& trial) {
    const int faceDiameter = pictureSide - 2 * FaceMargin;
    const PicturePalette& palette = PaletteOf(state.Palette);
    // The surface writes black text unless told otherwise; a darker palette tells it first.
    if (palette.Text != Black) {
        canvas.SetTextColor(palette.Text);
    }
    canvas.SetBrushColor(palette.Face);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(palette.Lines);
    canvas.Ellipse(FaceMargin, FaceMargin, FaceMargin + faceDiameter, FaceMargin + faceDiameter);

    canvas.MoveTo(state.CenterX - CrossArm, state.CenterY);
    canvas.LineTo(state.CenterX + CrossArm, state.CenterY);
    canvas.MoveTo(state.CenterX, state.CenterY - CrossArm);
    canvas.LineTo(state.CenterX, state.CenterY + CrossArm);

    // The ring of ticks and labels turns with the true bearings, but in head up it stays and
    // reads bearings from the bow.
    const double ringTurn = ShowsRelativeBearings(state.PictureOrientation) ? 0.0 : state.Rotation;
    // The tick angles are screen angles: the first tick drawn (i = 0) is at bearing 090.
    for (int i = 0; i <= 35; ++i) {
        DrawTick(state, canvas, TurnedScreenAngle(10 * i, ringTurn, 0.0), LongTickHalf);
    }
    for (int i = 0; i <= 35; ++i) {
        DrawTick(state, canvas, TurnedScreenAngle(10 * i + 5, ringTurn, 0.0), ShortTickHalf);
    }
    for (int i = 0; i <= 35; ++i) {
        DrawBearingLabel(state, canvas, 10 * i, ringTurn);
    }
    if (ringsShown) {
        DrawRangeRings(state, canvas, faceDiameter);
    }
    DrawOverlay(state, records, canvas, locale);
    if (trial && !state.SolutionHidden) {
        DrawTrial(state, canvas, *trial);
    }
    DrawEblVrm(state, canvas, locale, pictureSide);
    DrawCornerNote(canvas, CornerNote(state, locale), palette.Background);
}

void Redraw(PlotState& state, Solutions& records, Canvas& canvas, const LocaleFacts& locale, int pictureSide,
            bool ringsShown) {
    SetPictureGeometry(state, pictureSide);
    SolveAllTargets(state, locale, records);
    DrawPicture(state, records, canvas, locale, pictureSide, ringsShown);
    for (int index : DrawingOrder(state)) {
        if (const std::optional<SolveFault>& fault = records[static_cast<std::size_t>(index)].Fault) {
            throw FloatError(fault->Kind);
        }
    }
}

}  // namespace orvik
