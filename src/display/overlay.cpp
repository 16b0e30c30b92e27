#include "display/overlay.h"

#include <algorithm>

#include "model/plot_to_screen.h"
#include "platform/time_text.h"
#include "solution/relative_motion.h"

namespace orvik {

void DrawOverlay(PlotState& state, Canvas& canvas, const LocaleFacts& locale) {
    DrawOwnVector(state, canvas, state.OwnVectorColor, state.OwnCOG, (state.VectorMin / 60.0) * state.OwnSOG);
    for (int j = 0; j < state.PlotCount; ++j) {
        const TPlot& plot = state.Plots[j];
        // The time text is only written when the marks carry their times.
        const std::string timeText = state.ShowPlotTimes ? TimeToText(plot.Time, locale) : std::string();
        DrawPlotMark(state, canvas, timeText, state.PlotColor, plot.Azimuth, plot.Distance);
    }
    if (state.PlotCount > 1) {
        SolveRelativeMotion(state, canvas, locale);
    } else {
        // No line without two plots: no figure of observations since removed may stand as if
        // it were current.
        state.Boxes = ResultTexts{};
    }
}

void DrawPlotMark(const PlotState& state, Canvas& canvas, const std::string& timeText, Color color,
                  double bearingDeg, double distanceNm) {
    canvas.SetPenColor(color);
    const ScreenPoint offset = PlotOffset(state, bearingDeg, distanceNm);
    const int x = state.CenterX + offset.X;
    const int y = state.CenterY + offset.Y;
    canvas.Ellipse(x - PlotMarkRadius, y - PlotMarkRadius, x + PlotMarkRadius, y + PlotMarkRadius);
    if (state.ShowPlotTimes) {
        canvas.TextOut(x + PlotMarkRadius, y + PlotMarkRadius, timeText);
    }
}

void DrawOwnVector(const PlotState& state, Canvas& canvas, Color color, double courseDeg, double lengthNm) {
    DrawVectorFrom(state, canvas, color, 0.0, 0.0, courseDeg, lengthNm);
}

void DrawVectorFrom(const PlotState& state, Canvas& canvas, Color color, double xOffsetPx, double yOffsetPx,
                    double courseDeg, double lengthNm) {
    canvas.SetPenColor(color);
    const int startX = state.CenterX + Trunc32(xOffsetPx);
    const int startY = state.CenterY + Trunc32(yOffsetPx);
    canvas.MoveTo(startX, startY);

    const double screenAngle = courseDeg - 90 + state.Rotation;
    // A vector of two observations taken moments apart can be millions of miles long; beyond
    // any picture its length makes no difference to what is seen.
    const double r = std::clamp(DistanceToPixels(state, lengthNm), -MaxVectorPx, MaxVectorPx);
    const ScreenPoint tipOffset = PolarOffset(screenAngle, r);
    const int tipX = startX + tipOffset.X;
    const int tipY = startY + tipOffset.Y;
    canvas.LineTo(tipX, tipY);

    // The base is taken from the unrounded tip, so it is rounded on its own; a vector shorter
    // than the arrowhead has its base behind the start.
    const ScreenPoint baseOffset = PolarOffset(screenAngle, r - ArrowLength);
    const int baseX = startX + baseOffset.X;
    const int baseY = startY + baseOffset.Y;
    // course + Rotation, without the -90, points 90 degrees clockwise from the vector.
    const double spreadAngle = courseDeg + state.Rotation;
    for (int i = 1; i <= 3; ++i) {
        const ScreenPoint spread = PolarOffset(spreadAngle, i);
        canvas.MoveTo(baseX - spread.X, baseY - spread.Y);
        canvas.LineTo(tipX, tipY);
        canvas.MoveTo(baseX + spread.X, baseY + spread.Y);
        canvas.LineTo(tipX, tipY);
    }
}

}  // namespace orvik
