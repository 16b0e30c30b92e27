// What is drawn on top of the face: the own-ship vector from the centre, one mark per plot,
// and vectors with arrowheads from any point. The solution's lines and vectors follow.
#pragma once

#include <string>

#include "model/plot_state.h"
#include "platform/canvas.h"
#include "platform/locale_facts.h"

namespace orvik {

inline constexpr int ArrowLength = 10;  // pixels from the arrowhead's base to the tip
inline constexpr int PlotMarkRadius = 2;
inline constexpr double MaxVectorPx = 1e6;  // far beyond any picture, well inside 32 bits

// The own-ship vector, the plot marks in plot order, then the solution run when two or more
// plots are held. Never changes the brush that the face left.
void DrawOverlay(PlotState& state, Canvas& canvas, const LocaleFacts& locale);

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
