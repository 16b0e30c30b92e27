// The whole working state of Orvik: own ship, display settings, the table of observations,
// the geometry of the current picture, the drawing colours and the results of the last
// solution run. One record, owned by the main window and handed by reference to every
// routine; nothing keeps a copy of it between events.
#pragma once

#include <array>
#include <string>

#include "platform/canvas.h"

namespace orvik {

// One observation of the target.
struct TPlot {
    double Time = 0.0;      // time of day as a fraction of a day, 0 <= value < 1
    double Azimuth = 0.0;   // bearing from the own ship, degrees clockwise from north, 0 <= value < 360
    double Distance = 0.0;  // nautical miles, 0 <= value <= 48
    friend bool operator==(const TPlot&, const TPlot&) = default;
};

inline constexpr int MaxPlots = 10;

// Texts of the six read-only result boxes of the main window. Only the solution run writes
// them; the window copies them into its boxes after every redraw.
struct ResultTexts {
    std::string ERCourse;   // relative course
    std::string ERSpeed;    // relative speed
    std::string ETTCourse;  // true course
    std::string ETTSpeed;   // true speed
    std::string ECPA;       // distance at the closest point of approach
    std::string ETCPA;      // time to the closest point of approach
    friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

// One of the six boxes, and all six in the order of the side panel, top to bottom.
using ResultBox = std::string ResultTexts::*;
inline constexpr std::array<ResultBox, 6> AllResultBoxes{&ResultTexts::ERCourse,  &ResultTexts::ERSpeed,
                                                         &ResultTexts::ETTCourse, &ResultTexts::ETTSpeed,
                                                         &ResultTexts::ECPA,      &ResultTexts::ETCPA};

struct PlotState {
    // Display and own ship.
    int RangeNM = 0;      // display radius, nautical miles: 1, 3, 6, 9, 12, 24 or 48
    int RingsNM = 0;      // ring interval, nautical miles: 1, 2, 3, 6, 9, 12 or 24
    int Rotation = 0;     // degrees added to every bearing and course before drawing; stays 0
    int VectorMin = 0;    // a vector shows the run of this many minutes
    double OwnCOG = 0.0;  // own course over ground, degrees, 0 <= value < 360
    double OwnSOG = 0.0;  // own speed over ground, knots, 0 <= value <= 50
    bool ShowPlotTimes = false;

    // Geometry of the current picture, set by every redraw before anything is drawn.
    int CenterX = 0;
    int CenterY = 0;
    int RadiusPx = 0;  // RangeNM nautical miles span this many pixels

    Color OwnVectorColor;
    Color TrueVectorColor;
    Color RelVectorColor;
    Color PlotColor;
    Color RelLineColor;

    // The observations: entries 0 .. PlotCount - 1 in order of entry; entry k is line k of
    // the target dialog's list. Entries at and above PlotCount are stale and never read.
    std::array<TPlot, MaxPlots> Plots{};
    int PlotCount = 0;

    // Results of the last solution run; a redraw with fewer than two plots leaves them.
    bool FitFailed = false;  // the plots all stand on one pixel and give no direction
    double RelCourse = 0.0;  // degrees
    double RelSpeed = 0.0;   // knots
    double CpaX = 0.0;       // CPA point east of the own ship, nautical miles
    double CpaY = 0.0;       // CPA point south of the own ship, nautical miles
    ResultTexts Boxes;
};

// The start values of a run, in the order the main window's creation sets them (the
// picture geometry follows with the first redraw, FitFailed after it).
void SetStartValues(PlotState& state);

// Appends an observation; false, and nothing changed, when the table is full.
bool AddPlot(PlotState& state, const TPlot& plot);

// Removes entry index (0-based) and moves the later ones down one place; false, and nothing
// changed, for an index outside the held entries.
bool RemovePlot(PlotState& state, int index);

}  // namespace orvik
