// One target's solution record: what a run of its observations, the own ship and the picture
// geometry gives. It is worked out from the plot by every solve and kept beside it (the plot
// document's snapshot), never in it: the plot holds only what the navigator told it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/float_error.h"

namespace orvik {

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

// Where one solution run of a target stopped: the steps in the order of their effects. A
// floating-point fault in a step leaves that step and every later one undone.
enum class SolveStep {
    None = 0,
    Fit = 1,         // screen points of the plots and the fitted line
    MotionLine = 2,  // the relative-motion line from rim to rim
    CpaLine = 3,     // the line from the centre to the CPA point
    Cpa = 4,         // CpaX, CpaY and the CPA box
    RelativeCourse = 5,
    Vectors = 6,  // relative and true speed, true course, their boxes and the three vectors
    Tcpa = 7,
};

struct SolveFault {
    SolveStep Step = SolveStep::None;  // the step that failed
    FloatFault Kind = FloatFault::InvalidOperation;
    friend bool operator==(const SolveFault&, const SolveFault&) = default;
};

// One target's solution as a plain value: what a run of its observations, the own ship and
// the picture geometry gives. The picture draws it, the boxes and the table show its texts.
// A run starts from the target's previous record, so a fault leaves the figures of the steps
// it did not reach as they were; their box texts are cleared.
struct Solution {
    bool Ran = false;                  // two or more plots were held at the last redraw
    SolveStep Done = SolveStep::None;  // the last step completed
    std::optional<SolveFault> Fault;

    bool FitFailed = false;  // the plots all stand on one pixel and give no direction
    bool LineMeetsCircle = false;
    ScreenPoint LineFrom, LineTo;  // the relative-motion line's chord of the display circle
    ScreenPoint CpaPoint;          // pixel of the CPA point
    double CpaNm = 0.0;            // distance of the CPA from the own ship
    double CpaX = 0.0;             // CPA point east of the own ship, nautical miles
    double CpaY = 0.0;             // CPA point south of the own ship, nautical miles
    double RelCourse = 0.0;        // degrees
    double RelSpeed = 0.0;         // knots
    double TrueCourse = 0.0;       // degrees
    double TrueSpeed = 0.0;        // knots
    // The pixels above are those of the north-up picture of the same size: the figures never
    // depend on how the picture is turned, and the drawing turns these points with it.
    ScreenPoint LastPlotOffset;   // the last plot from the display centre: where the vectors start
    double VectorStartDeg = 0.0;  // the same point as a true bearing from the own ship
    double VectorStartNm = 0.0;   // and its distance, nautical miles
    double TcpaHours = 0.0;
    ResultTexts Boxes;
    friend bool operator==(const Solution&, const Solution&) = default;
};

bool Reached(const Solution& solution, SolveStep step);

// The records of a plot's targets, one for each in the order of the plot's targets.
using Solutions = std::vector<Solution>;

// The record at a target's place, or an empty one (never run) where records holds none.
const Solution& RecordAt(const Solutions& records, std::size_t index);

}  // namespace orvik
