#include "display/overlay.h"

#include <algorithm>
#include <cmath>

#include "display/picture_palette.h"
#include "model/own_track.h"
#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/time_text.h"
#include "solution/relative_motion.h"

namespace orvik {

void DrawOverlay(const PlotState& state, const Solutions& records, Canvas& canvas,
                 const LocaleFacts& locale) {
    const double vectorHours = state.VectorMin / 60.0;
    // The own-ship vector is one side of the plotting triangle: a hidden solution leaves it out.
    if (!state.SolutionHidden) {
        DrawOwnVector(state, canvas, CurrentColors(state).OwnVector, state.OwnCOG,
                      vectorHours * state.OwnSOG);
    }
    const std::vector<int> order = DrawingOrder(state);
    for (int index : order) {
        const Target& target = state.Targets[static_cast<std::size_t>(index)];
        const TargetColors colors = ColorsOf(state, index);
        // The times a target's marks carry are written in its colour, to be told apart.
        if (state.ShowPlotTimes && target.PlotCount > 0) {
            canvas.SetTextColor(colors.Plot);
        }
        for (int j = 0; j < target.PlotCount; ++j) {
            const TPlot& plot = target.Plots[static_cast<std::size_t>(j)];
            // The time text is only written when the marks carry their times.
            const std::string timeText = state.ShowPlotTimes ? TimeToText(plot.Time, locale) : std::string();
            DrawPlotMark(state, canvas, timeText, colors.Plot, plot.Azimuth, plot.Distance);
        }
        if (state.ShowPlotTimes && target.PlotCount > 0) {
            canvas.SetTextColor(PaletteOf(state.Palette).Text);
        }
        const Solution& solved = RecordAt(records, static_cast<std::size_t>(index));
        if (solved.Ran && !state.SolutionHidden) {
            DrawSolution(state, canvas, solved, colors,
                         index == state.CurrentIndex ? std::nullopt : FirstPlotToCpa(state, target, solved));
        }
    }
    if (state.Targets.size() > 1) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        for (int index : order) {
            const Target& target = state.Targets[static_cast<std::size_t>(index)];
            if (target.PlotCount > 0) {
                const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
                const ScreenPoint at = PlotOffset(state, last.Azimuth, last.Distance);
                canvas.TextOut(state.CenterX + at.X + LetterGap, state.CenterY + at.Y - LetterRise,
                               std::string(1, target.Letter));
            }
        }
    }
}

void DrawDangerLetters(const PlotState& state, Canvas& canvas, const std::vector<char>& letters) {
    const PicturePalette& palette = PaletteOf(state.Palette);
    canvas.SetBrushColor(palette.DangerLetterGround);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetTextColor(palette.DangerLetterText);
    for (const Target& target : state.Targets) {
        if (target.PlotCount == 0 ||
            std::find(letters.begin(), letters.end(), target.Letter) == letters.end()) {
            continue;
        }
        const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
        const ScreenPoint at = PlotOffset(state, last.Azimuth, last.Distance);
        canvas.TextOut(state.CenterX + at.X + LetterGap, state.CenterY + at.Y - LetterRise,
                       std::string(1, target.Letter));
    }
    canvas.SetTextColor(Black);
}

namespace {

// A point of the north-up picture on the picture as it is turned: about the centre, by the
// turn the plots are drawn with (screen y grows downward, so a turn is clockwise).
ScreenPoint Turned(const PlotState& state, ScreenPoint point) {
    const double r = DegToRad(state.Rotation);
    const double dx = point.X - state.CenterX;
    const double dy = point.Y - state.CenterY;
    return {Floor32(state.CenterX + dx * std::cos(r) - dy * std::sin(r)),
            Floor32(state.CenterY + dx * std::sin(r) + dy * std::cos(r))};
}

}  // namespace

ShownPoints ShownPointsOf(const PlotState& state, const Solution& solution) {
    if (state.Rotation == 0.0) {
        return {solution.LineFrom, solution.LineTo, solution.CpaPoint, solution.LastPlotOffset};
    }
    // The vectors start on the mark itself, placed as the marks are.
    return {Turned(state, solution.LineFrom), Turned(state, solution.LineTo),
            Turned(state, solution.CpaPoint),
            PlotOffset(state, solution.VectorStartDeg, solution.VectorStartNm)};
}

std::optional<ScreenSegment> FirstPlotToCpa(const PlotState& state, const Target& target,
                                            const Solution& solved) {
    if (target.PlotCount < 2 || solved.FitFailed || !solved.LineMeetsCircle ||
        !Reached(solved, SolveStep::Cpa)) {
        return std::nullopt;
    }
    const ShownPoints s = ShownPointsOf(state, solved);
    const double dx = s.LineTo.X - s.LineFrom.X;
    const double dy = s.LineTo.Y - s.LineFrom.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0) {
        return std::nullopt;
    }
    // Distances along the line from the CPA, counted the way the target moves.
    const double ux = dx / length;
    const double uy = dy / length;
    const auto along = [&](double x, double y) { return (x - s.CpaPoint.X) * ux + (y - s.CpaPoint.Y) * uy; };
    // From the first observation on the present relative track and in the fit.
    const int firstSolid = std::min(FirstSolidPlot(state, target), target.PlotCount - 1);
    const TPlot& firstPlot = target.Plots[static_cast<std::size_t>(firstSolid)];
    const ScreenPoint first = PlotOffset(state, firstPlot.Azimuth, firstPlot.Distance);
    double from = along(state.CenterX + first.X, state.CenterY + first.Y);
    double last = along(state.CenterX + s.LastPlotOffset.X, state.CenterY + s.LastPlotOffset.Y);
    const double way = last >= from ? 1.0 : -1.0;
    from *= way;
    last *= way;
    const double reached = std::max(last, 0.0);
    double to = reached + std::max(BeyondCpaMinPx, BeyondCpaPart * (reached - from));
    // Never beyond the chord that the current target's line would show.
    const double chordA = way * along(s.LineFrom.X, s.LineFrom.Y);
    const double chordB = way * along(s.LineTo.X, s.LineTo.Y);
    const double lo = std::min(chordA, chordB);
    const double hi = std::max(chordA, chordB);
    from = std::clamp(from, lo, hi);
    to = std::clamp(to, lo, hi);
    const auto point = [&](double t) {
        return ScreenPoint{static_cast<int>(std::lround(s.CpaPoint.X + way * t * ux)),
                           static_cast<int>(std::lround(s.CpaPoint.Y + way * t * uy))};
    };
    return ScreenSegment{point(from), point(to)};
}

void DrawSolution(const PlotState& state, Canvas& canvas, const Solution& solution,
                  const TargetColors& colors, const std::optional<ScreenSegment>& shortLine) {
    if (!Reached(solution, SolveStep::Fit)) {
        return;
    }
    const ShownPoints shown = ShownPointsOf(state, solution);
    canvas.SetPenColor(colors.RelLine);
    if (!solution.FitFailed) {
        if (shortLine) {
            canvas.MoveTo(shortLine->From.X, shortLine->From.Y);
            canvas.LineTo(shortLine->To.X, shortLine->To.Y);
        } else if (Reached(solution, SolveStep::MotionLine) && solution.LineMeetsCircle) {
            canvas.MoveTo(shown.LineFrom.X, shown.LineFrom.Y);
            canvas.LineTo(shown.LineTo.X, shown.LineTo.Y);
        }
        if (Reached(solution, SolveStep::CpaLine)) {
            canvas.MoveTo(state.CenterX, state.CenterY);
            canvas.LineTo(shown.CpaPoint.X, shown.CpaPoint.Y);
        }
    }
    if (Reached(solution, SolveStep::Vectors)) {
        const double vectorHours = state.VectorMin / 60.0;
        const ScreenPoint start = shown.LastPlotOffset;
        // The own-ship vector at the last plot closes the triangle of the true vector, so it
        // goes with the true vector.
        const bool trueShown = state.Vectors != VectorMode::Relative;
        const bool relativeShown = state.Vectors != VectorMode::True;
        if (trueShown) {
            DrawVectorFrom(state, canvas, colors.TrueVector, start.X, start.Y, solution.TrueCourse,
                           solution.TrueSpeed * vectorHours);
        }
        // Without a direction of relative motion there is no relative vector to draw.
        if (relativeShown && !solution.FitFailed) {
            DrawVectorFrom(state, canvas, colors.RelVector, start.X, start.Y, solution.RelCourse,
                           solution.RelSpeed * vectorHours);
        }
        if (trueShown) {
            DrawVectorFrom(state, canvas, colors.OwnVector, start.X, start.Y, state.OwnCOG,
                           vectorHours * state.OwnSOG);
        }
    }
}

void SolveRelativeMotion(const PlotState& state, Canvas& canvas, const LocaleFacts& locale,
                         Solution& record) {
    record = SolveTarget(state, state.Current(), locale, record);
    DrawSolution(state, canvas, record, ColorsOf(state, state.CurrentIndex));
    if (record.Fault) {
        throw FloatError(record.Fault->Kind);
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

    const double screenAngle = TurnedScreenAngle(courseDeg - 90, state.Rotation);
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
    const double spreadAngle = TurnedScreenAngle(courseDeg, state.Rotation, 0.0);
    for (int i = 1; i <= 3; ++i) {
        const ScreenPoint spread = PolarOffset(spreadAngle, i);
        canvas.MoveTo(baseX - spread.X, baseY - spread.Y);
        canvas.LineTo(tipX, tipY);
        canvas.MoveTo(baseX + spread.X, baseY + spread.Y);
        canvas.LineTo(tipX, tipY);
    }
}

}  // namespace orvik
