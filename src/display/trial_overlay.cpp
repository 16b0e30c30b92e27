#include "display/trial_overlay.h"

#include <algorithm>
#include <cmath>

#include "display/overlay.h"
#include "display/target_colors.h"

namespace orvik {

namespace {

struct PixelPoint {
    double X = 0.0;
    double Y = 0.0;
};

// Miles east and north of the own ship to the picture: y grows downward.
PixelPoint ToPicture(const PlotState& state, PlaneVector nm) {
    const double scale = static_cast<double>(state.RadiusPx) / state.RangeNM;
    return {state.CenterX + nm.East * scale, state.CenterY - nm.North * scale};
}

// Floored like every other point of the picture, but a millionth of a pixel below a whole
// pixel, left by the arithmetic of miles, is that pixel.
int Pixel(double value) {
    return static_cast<int>(std::floor(value + 1e-6));
}

// The part of the ray from start along direction (a unit vector on the picture) that lies on
// the face; false when none does.
bool RayOnFace(const PlotState& state, PixelPoint start, PixelPoint direction, PixelPoint& from,
               PixelPoint& to) {
    const double ox = start.X - state.CenterX;
    const double oy = start.Y - state.CenterY;
    const double r = state.RadiusPx;
    // |o + t d|^2 = r^2 with |d| = 1: t^2 + 2 b t + c = 0.
    const double b = ox * direction.X + oy * direction.Y;
    const double c = ox * ox + oy * oy - r * r;
    const double disc = b * b - c;
    if (disc <= 0.0) {
        return false;
    }
    const double root = std::sqrt(disc);
    const double exit = -b + root;
    const double entry = std::max(-b - root, 0.0);
    if (exit <= entry) {
        return false;
    }
    from = {start.X + entry * direction.X, start.Y + entry * direction.Y};
    to = {start.X + exit * direction.X, start.Y + exit * direction.Y};
    return true;
}

bool OnFace(const PlotState& state, PixelPoint p) {
    return std::hypot(p.X - state.CenterX, p.Y - state.CenterY) <= state.RadiusPx;
}

void DrawTargetTrial(const PlotState& state, Canvas& canvas, const TrialTarget& target, Color color) {
    canvas.SetPenColor(color);
    const PixelPoint start = ToPicture(state, target.StartNm);
    if (OnFace(state, start)) {
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetBrushStyle(BrushStyle::Clear);
        const int x = Pixel(start.X);
        const int y = Pixel(start.Y);
        canvas.Ellipse(x - TrialStartMarkRadius, y - TrialStartMarkRadius, x + TrialStartMarkRadius + 1,
                       y + TrialStartMarkRadius + 1);
    }
    const double speed = Length(target.RelVelocityKn);
    if (target.NoRelativeMotion || !(speed > 0.0)) {
        return;
    }
    const PixelPoint direction{target.RelVelocityKn.East / speed, -target.RelVelocityKn.North / speed};
    PixelPoint from;
    PixelPoint to;
    if (RayOnFace(state, start, direction, from, to)) {
        canvas.SetPenStyle(PenStyle::Dash);
        canvas.MoveTo(Pixel(from.X), Pixel(from.Y));
        canvas.LineTo(Pixel(to.X), Pixel(to.Y));
    }
}

void DrawMark(const PlotState& state, Canvas& canvas) {
    const int size = std::max(state.RadiusPx / TrialMarkRadiusShare, MinTrialMarkPx);
    const int width = static_cast<int>(std::lround(size * TrialMarkWidthPerPx));
    // Inside the face, below the 000° label and the ticks at the top of the rim.
    const int top = state.CenterY - state.RadiusPx + std::max(state.RadiusPx / 8, 8);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetTextColor(TrialMarkColor);
    canvas.SetTextPixelSize(size);
    canvas.TextOut(state.CenterX - width / 2, top, TrialMark);
    canvas.SetTextPixelSize(0);
    canvas.SetTextColor(Black);
}

}  // namespace

void DrawTrial(const PlotState& state, Canvas& canvas, const TrialResult& trial) {
    if (trial.Failure == TrialFailure::None && state.RangeNM > 0 && state.RadiusPx > 0) {
        for (int index : DrawingOrder(state)) {
            if (static_cast<std::size_t>(index) >= trial.Targets.size()) {
                continue;
            }
            const TrialTarget& target = trial.Targets[static_cast<std::size_t>(index)];
            if (target.Solved()) {
                DrawTargetTrial(state, canvas, target, ColorsOf(state, index).RelLine);
            }
        }
        canvas.SetPenStyle(PenStyle::Dash);
        DrawOwnVector(state, canvas, state.OwnVectorColor, trial.OwnCourseDeg,
                      trial.OwnSpeedKn * state.VectorMin / 60.0);
    }
    canvas.SetPenStyle(PenStyle::Solid);
    DrawMark(state, canvas);
}

}  // namespace orvik
