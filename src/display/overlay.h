// What is drawn on top of the face: the own-ship vector from the centre, then for every target
// its marks and what its solution record holds (the relative-motion line, the CPA line and the
// vectors at its last plot), the current target last so that it lies on top.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "display/target_colors.h"
#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"
#include "solution/solution_record.h"

namespace orvik {

inline constexpr int ArrowLength = 10;  // pixels from the arrowhead's base to the tip
inline constexpr int PlotMarkRadius = 2;
inline constexpr double MaxVectorPx = 1e6;  // far beyond any picture, well inside 32 bits
inline constexpr int LetterGap = 5;         // a target's letter: pixels right of its last plot
inline constexpr int LetterRise = 7;        // and above it, so that it stands level with the mark

// The own-ship vector, then each target in drawing order: its plot marks in plot order and,
// when its run had two or more plots, its solution record (records, in the state's order). With two targets
// or more each one's letter stands beside its last plot, written last of all on a clear brush; otherwise the
// brush that the face left is never changed.
void DrawOverlay(const PlotState& state, const Solutions& records, Canvas& canvas, const LocaleFacts& locale);

// The letters of the named targets in white on red, where a target's letter stands beside its
// last plot, a target alone on the plot included: the lit phase of a danger alarm's flashing,
// drawn over a finished picture. Targets without observations, or not held, are passed over.
void DrawDangerLetters(const PlotState& state, Canvas& canvas, const std::vector<char>& letters);

// The part of a relative-motion line that a target other than the current one shows, so that
// many lines do not cross the whole face: from the foot of its first plot on the line to a
// little beyond its CPA (beyond its last plot, when the CPA lies behind it), never beyond the
// line's chord of the face. None when the run did not reach its CPA; the whole chord is drawn
// then, as for the current target.
struct ScreenSegment {
    ScreenPoint From, To;
    friend bool operator==(const ScreenSegment&, const ScreenSegment&) = default;
};
std::optional<ScreenSegment> FirstPlotToCpa(const PlotState& state, const Target& target,
                                            const Solution& solved);

// A solution's points (solved on the north-up picture) as the turned picture shows them: the
// lines' ends and the CPA point turned about the centre, the vectors' start on the last mark.
// North up, the solution's own.
struct ShownPoints {
    ScreenPoint LineFrom, LineTo;  // the relative-motion line's chord of the display circle
    ScreenPoint CpaPoint;
    ScreenPoint LastPlotOffset;  // where the vectors start, from the display centre
};
ShownPoints ShownPointsOf(const PlotState& state, const Solution& solution);

// How far past the CPA the short line goes: a part of its length, and never less than a few
// pixels, so the CPA end can be told from the start.
inline constexpr double BeyondCpaPart = 0.15;
inline constexpr double BeyondCpaMinPx = 6.0;

// The lines and vectors of a solution record, as far as its run came: the pen of the line,
// the relative-motion line and the CPA line unless the fit failed, then the true, relative
// (unless the fit failed) and own-ship vectors at the last plot; the vector mode leaves out
// the relative vector (true) or the true and own-ship vectors (relative). With a short line,
// that part of the relative-motion line stands for the whole chord.
void DrawSolution(const PlotState& state, Canvas& canvas, const Solution& solution,
                  const TargetColors& colors, const std::optional<ScreenSegment>& shortLine = std::nullopt);

// Solves the current target from its previous record, which becomes the new one, and draws
// its solution; a floating-point fault of the run leaves here as FloatError, with what the
// run reached drawn and written.
void SolveRelativeMotion(const PlotState& state, Canvas& canvas, const LocaleFacts& locale, Solution& record);

// A small circle at the plot, with its time at the lower right when ShowPlotTimes is set.
void DrawPlotMark(const PlotState& state, Canvas& canvas, const std::string& timeText, Color color,
                  double bearingDeg, double distanceNm);

// A vector of lengthNm on courseDeg from the display centre.
void DrawOwnVector(const PlotState& state, Canvas& canvas, Color color, double courseDeg, double lengthNm);

// A vector from a start point given in pixels from the display centre (x right, y down; each
// truncated toward zero). The arrowhead is six lines from 1, 2 and 3 pixels either side of a
// base point 10 pixels behind the tip, all ending at the tip.
void DrawVectorFrom(const PlotState& state, Canvas& canvas, Color color, double xOffsetPx, double yOffsetPx,
                    double courseDeg, double lengthNm);

}  // namespace orvik
