// The whole working state of Orvik: own ship, display settings, the targets with their
// observations, the geometry of the current picture and the drawing colours; the solutions are
// worked out from it and kept apart (solution/solution_record.h). One record, owned by the plot document and
// handed by reference to every routine; only the document's changes write it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/trial_request.h"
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

// One leg of the own ship's track: the course and speed over the ground she steered from a
// time of day until the next leg began. The first leg of a track holds before every later one,
// whatever its FromTime says (that is when it was recorded, not when it began).
struct OwnLeg {
    double FromTime = 0.0;   // time of day as a fraction of a day, 0 <= value < 1
    double CourseDeg = 0.0;  // degrees, 0 <= value < 360
    double SpeedKn = 0.0;    // knots, 0 <= value <= 50
    friend bool operator==(const OwnLeg&, const OwnLeg&) = default;
};

// A whole pixel of the display picture: x to the right, y downwards.
struct ScreenPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

inline constexpr int MaxTargets = 10;

// One contact: its letter and its observations. What they give is worked out from them by
// every solve (solution/solution_record.h) and kept beside the plot, never in it.
struct Target {
    char Letter = 'A';
    // Entries 0 .. PlotCount - 1 in time order; entry k is line k of the target dialog's
    // list. Entries at and above PlotCount are stale and never read.
    std::array<TPlot, MaxPlots> Plots{};
    int PlotCount = 0;
    // The first observation the solution uses: the user fits from here after the target has
    // altered, and the earlier ones stay in the table, drawn hollow. 0 uses them all. It
    // stays with its observation as others are placed or removed before it.
    int FitFrom = 0;
    friend bool operator==(const Target&, const Target&) = default;
};

// What the solution works from: the plot marks as drawn (whole pixels of the current picture)
// or the observations themselves, in nautical miles, independent of the picture.
enum class SolveMode { PlottedMarks, Observations };

// Which vectors stand at each target's last plot.
enum class VectorMode { True, Relative, Both };

// The colours the picture is drawn in: today's by day, darkened at dusk and at night.
enum class PaletteKind { Day, Dusk, Night };

// The way the picture is turned: north up, or the own course up with the bearings on its ring
// true (course up) or from the bow (head up).
enum class Orientation { NorthUp, CourseUp, HeadUp };

// What the user told the plot, and nothing else: the own ship and her track, the gyro error,
// the targets with their observations, range and rings, vectors, limits, what to solve from, EBL and VRM.
// Every command of the plot document changes this record only, and undo puts back exactly the fields a step
// changed (ModelFields below), so no field can be left off by hand.
struct PlotModel {
    int RangeNM = 0;         // display radius, nautical miles: 1, 3, 6, 9, 12, 24 or 48
    int RingsNM = 0;         // ring interval, nautical miles: 1, 2, 3, 6, 9, 12 or 24
    bool RingsShown = true;  // the range rings are drawn
    int VectorMin = 0;       // a vector shows the run of this many minutes
    double OwnCOG = 0.0;     // own course over ground, degrees, 0 <= value < 360
    double OwnSOG = 0.0;     // own speed over ground, knots, 0 <= value <= 50
    // The own ship's track in time order (model/own_track.h). Empty, or one leg: OwnCOG and
    // OwnSOG held throughout. The last leg is the present one: its course and speed are
    // OwnCOG and OwnSOG, which win where the two disagree.
    std::vector<OwnLeg> OwnTrack{};
    // The gyro compass's error, degrees, easterly positive: added to every true bearing typed
    // from when it was set (model/typed_bearing.h). The bearings held are true already.
    double GyroErrorDeg = 0.0;
    // The electronic bearing line (true bearing) and the variable range marker (nautical
    // miles) when they are on (model/ebl_vrm.h).
    std::optional<double> EblDeg;
    std::optional<double> VrmNm;

    // The contacts, one to MaxTargets, in the order of their letters.
    std::vector<Target> Targets{Target{}};
    int CurrentIndex = 0;  // the target that the dialog edits and the boxes show

    // The danger limits: a target closing to CpaLimitNm or less within TcpaLimitMin minutes.
    double CpaLimitNm = 2.0;     // nautical miles, 0.1 <= value <= 9.9
    double TcpaLimitMin = 30.0;  // minutes, 1 <= value <= 99
    SolveMode Solve = SolveMode::PlottedMarks;
    VectorMode Vectors = VectorMode::Both;
    friend bool operator==(const PlotModel&, const PlotModel&) = default;
};

// Every field of the model, as references in the order declared. The binding names each one:
// a field added to PlotModel and not here is a compile error, so the undo that works through
// these fields can never leave one out.
template <typename Model>
auto ModelFields(Model& model) {
    auto& [range, rings, ringsShown, vectorMin, ownCog, ownSog, ownTrack, gyroError, ebl, vrm, targets,
           current, cpaLimit, tcpaLimit, solve, vectors] = model;
    return std::tie(range, rings, ringsShown, vectorMin, ownCog, ownSog, ownTrack, gyroError, ebl, vrm,
                    targets, current, cpaLimit, tcpaLimit, solve, vectors);
}

// The model, and what the screen makes of it: the geometry of the current picture, its turn
// and colours, and the choices that belong to the screen rather than to the plot.
struct PlotState : PlotModel {
    // Degrees added to every true bearing and course before drawing: 0 north up, set with the
    // picture's geometry from PictureOrientation and the own course (model/orientation.h).
    double Rotation = 0.0;
    bool ShowPlotTimes = false;

    // Geometry of the current picture, set by every redraw before anything is drawn.
    int CenterX = 0;
    int CenterY = 0;
    int RadiusPx = 0;  // RangeNM nautical miles span this many pixels

    // The colours of the current target; every other target is drawn in its own hue.
    Color OwnVectorColor;
    Color TrueVectorColor;
    Color RelVectorColor;
    Color PlotColor;
    Color RelLineColor;

    Target& Current() { return Targets[static_cast<std::size_t>(CurrentIndex)]; }
    const Target& Current() const { return Targets[static_cast<std::size_t>(CurrentIndex)]; }

    // A trial manoeuvre shown over the picture while its dialog is open; none otherwise. Only
    // the drawing and the trial's own tables read it: the solutions, the boxes and the danger
    // alarm stay those of the real plot.
    std::optional<TrialRequest> Trial;

    // A practice problem whose answers the navigator has still to work out: every target is
    // solved as usual, but the picture, the result boxes, the table, the report, the danger
    // alarm and the targets sent to a chart plotter leave out every figure and line of it.
    // The observations and their marks stay, as a problem on paper gives them.
    bool SolutionHidden = false;

    // The user's choice for the screen, kept between runs by the window, not a value a plot
    // starts from: SetStartValues leaves it alone.
    PaletteKind Palette = PaletteKind::Day;
    // The way the picture is turned, another choice for the screen: north up at the start.
    Orientation PictureOrientation = Orientation::NorthUp;
    friend bool operator==(const PlotState&, const PlotState&) = default;
};

// The start values of a run, in the order the main window's creation sets them (the
// picture geometry follows with the first redraw): one empty target A, current.
void SetStartValues(PlotState& state);

// Appends an observation to the current target's table as it comes; false, and nothing
// changed, when the table is full.
bool AddPlot(PlotState& state, const TPlot& plot);
bool AddPlot(Target& target, const TPlot& plot);

// Puts an observation into the current target in its place in time, after any held at the same
// time; false, and nothing changed, when its table is full. A run may cross midnight: times
// are ordered by the time since the target's first observation, taken within 12 hours either
// way, so 23:54, 00:00, 00:06 stay in that order. Every observation the user types or opens
// goes in so: a run out of order would give a speed against the motion.
// Refused as well, and nothing changed, for an observation that FitsInLongestRun refuses.
bool PlacePlot(PlotState& state, const TPlot& plot);
bool PlacePlot(Target& target, const TPlot& plot);

// Whether an observation at this time of day keeps all the target's observations within 12
// hours of each other (LongestRunHours). Times carry no date: a run any longer could be read
// either way round the clock, and its speeds would be guesses.
bool FitsInLongestRun(const Target& target, double time);

// The index of the first observation the solution uses: FitFrom within 0 .. PlotCount.
int FirstFittedPlot(const Target& target);

// The target as the solution sees it: the observations from FirstFittedPlot on, numbered from
// 0, FitFrom 0; its letter and result as they are.
Target FittedObservations(const Target& target);

// The solution of the target uses the observations from index on; false, and nothing changed,
// for an index outside the held observations (0 is always taken: all of them).
bool SetFitFrom(PlotState& state, int index);
bool SetFitFrom(Target& target, int index);

// The place PlacePlot gives an observation at this time of day.
int PlotIndexFor(const Target& target, double time);

// Whether the target holds an observation at this time of day, to the second.
bool HoldsPlotAt(const Target& target, double time);

// Removes entry index (0-based) of the current target and moves the later ones down one
// place; false, and nothing changed, for an index outside the held entries.
bool RemovePlot(PlotState& state, int index);
bool RemovePlot(Target& target, int index);

// Adds a target with the first letter that no target holds and makes it current; false, and
// nothing changed, when MaxTargets are held.
bool AddTarget(PlotState& state);

// Removes the current target; the one before it becomes current. The last target left is
// emptied instead: its observations and results go, its letter stays.
void DeleteCurrentTarget(PlotState& state);

// The indices of the targets in the order they are drawn: the current one last, on top.
std::vector<int> DrawingOrder(const PlotState& state);

// Makes the target at index current; false, and nothing changed, for no such target.
bool SelectTarget(PlotState& state, int index);

}  // namespace orvik
