#include "training/worked_step_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/overlay.h"
#include "display/picture_palette.h"
#include "display/target_colors.h"
#include "model/plot_to_screen.h"

namespace orvik {

namespace {

// A point of the sheet, east and north of the own ship, as a pixel: by its bearing and
// distance, as the plots are placed, so that a construction stands on the marks it is drawn
// through however the picture is turned.
ScreenPoint Pixel(const PlotState& state, PlaneVector atNm) {
    const double distanceNm = std::hypot(atNm.East, atNm.North);
    const double bearingDeg =
        distanceNm > 0.0 ? std::atan2(atNm.East, atNm.North) * 180.0 / std::numbers::pi : 0.0;
    return PlotToScreen(state, 0.0, 0.0, bearingDeg, distanceNm);
}

Color LineColor(const PlotState& state, StepLineKind kind) {
    const TargetColors colors = CurrentColors(state);
    switch (kind) {
        case StepLineKind::RelativeMotion:
        case StepLineKind::CpaLine:
            return colors.RelLine;
        case StepLineKind::RelativeVector:
            return colors.RelVector;
        case StepLineKind::OwnVector:
            return colors.OwnVector;
        case StepLineKind::TrueVector:
            return colors.TrueVector;
        case StepLineKind::Heading:
        case StepLineKind::Construction:
            break;
    }
    return PaletteOf(state.Palette).Lines;
}

void DrawArrowHead(Canvas& canvas, ScreenPoint from, ScreenPoint to) {
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1.0) {
        return;
    }
    // Two barbs of ArrowLength pixels, 20 degrees either side of the line, back from the tip.
    const double back = std::atan2(-dy, -dx);
    for (const double side : {-1.0, 1.0}) {
        const double angle = back + side * 20.0 * std::numbers::pi / 180.0;
        canvas.MoveTo(to.X, to.Y);
        canvas.LineTo(to.X + static_cast<int>(std::lround(ArrowLength * std::cos(angle))),
                      to.Y + static_cast<int>(std::lround(ArrowLength * std::sin(angle))));
    }
}

// Where the labels of the steps go: each below the last one it would overlap, so that two
// lines with a label at one midpoint (the relative-motion line and the relative vector) stay
// readable. Widths are reckoned at LabelCharPx a character, as the picture's font is near.
class LabelPlacer {
public:
    void Write(Canvas& canvas, int x, int y, const std::string& text) {
        int chars = 0;
        for (const char c : text) {
            chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;  // UTF-8 lead bytes
        }
        Box box{x, y, x + chars * LabelCharPx, y + LabelRowPx};
        for (int tries = 0; tries < 6 && Overlaps(box); ++tries) {
            box.Top += LabelRowPx;
            box.Bottom += LabelRowPx;
        }
        placed_.push_back(box);
        canvas.TextOut(box.Left, box.Top, text);
    }

private:
    struct Box {
        int Left, Top, Right, Bottom;
    };
    bool Overlaps(const Box& box) const {
        for (const Box& other : placed_) {
            if (box.Left < other.Right && other.Left < box.Right && box.Top < other.Bottom &&
                other.Top < box.Bottom) {
                return true;
            }
        }
        return false;
    }
    std::vector<Box> placed_;
};

void DrawStep(const PlotState& state, Canvas& canvas, const WorkedStep& step, LabelPlacer& labels) {
    const Color lines = PaletteOf(state.Palette).Lines;
    for (const StepLine& line : step.Lines) {
        const ScreenPoint from = Pixel(state, line.FromNm);
        const ScreenPoint to = Pixel(state, line.ToNm);
        canvas.SetPenColor(LineColor(state, line.Kind));
        canvas.SetPenStyle(line.Kind == StepLineKind::Construction ? PenStyle::Dash : PenStyle::Solid);
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
        canvas.SetPenStyle(PenStyle::Solid);
        if (line.Arrow) {
            DrawArrowHead(canvas, from, to);
        }
        if (!line.Label.empty()) {
            labels.Write(canvas, (from.X + to.X) / 2 + StepLabelGap, (from.Y + to.Y) / 2 + StepLabelGap,
                         line.Label);
        }
    }
    canvas.SetPenColor(lines);
    for (const StepCircle& circle : step.Circles) {
        const ScreenPoint first =
            Pixel(state, {circle.CentreNm.East, circle.CentreNm.North + circle.RadiusNm});
        canvas.SetPenStyle(PenStyle::Dash);
        canvas.MoveTo(first.X, first.Y);
        for (int i = 1; i <= StepCircleSegments; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / StepCircleSegments;
            const ScreenPoint at = Pixel(state, {circle.CentreNm.East + circle.RadiusNm * std::sin(angle),
                                                 circle.CentreNm.North + circle.RadiusNm * std::cos(angle)});
            canvas.LineTo(at.X, at.Y);
        }
        canvas.SetPenStyle(PenStyle::Solid);
        if (!circle.Label.empty()) {
            labels.Write(canvas, first.X + StepLabelGap, first.Y - StepLabelGap - LabelRowPx, circle.Label);
        }
    }
    for (const StepPoint& point : step.Points) {
        const ScreenPoint at = Pixel(state, point.AtNm);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.Ellipse(at.X - StepPointRadius, at.Y - StepPointRadius, at.X + StepPointRadius + 1,
                       at.Y + StepPointRadius + 1);
        if (!point.Label.empty()) {
            // Up and left of the point: a plot's time stands below right, a target's letter
            // above right.
            const int width = static_cast<int>(point.Label.size()) * LabelCharPx;
            labels.Write(canvas, at.X - StepLabelGap - width, at.Y - StepLabelGap - LabelRowPx, point.Label);
        }
    }
}

}  // namespace

void DrawWorkedSteps(const PlotState& state, Canvas& canvas, const std::vector<WorkedStep>& steps, int count,
                     int pictureSide) {
    const int shown = std::clamp(count, 0, static_cast<int>(steps.size()));
    if (shown == 0) {
        return;
    }
    const PicturePalette& palette = PaletteOf(state.Palette);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetTextColor(palette.Text);
    LabelPlacer labels;
    for (int i = 0; i < shown; ++i) {
        DrawStep(state, canvas, steps[static_cast<std::size_t>(i)], labels);
    }
    // The explanation of the step just shown, on the ground below the face.
    const WorkedStep& last = steps[static_cast<std::size_t>(shown) - 1];
    canvas.SetBrushColor(palette.Background);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.TextOut(4, pictureSide - 18,
                   std::to_string(shown) + "/" + std::to_string(steps.size()) + " " + last.Explanation);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

}  // namespace orvik
