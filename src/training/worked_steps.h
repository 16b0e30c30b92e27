// The worked solution of a problem as a navigator draws it on the plotting sheet: a list of
// steps, each a few lines, points and circles with their labels and a one-line explanation.
// The steps are plain data, in nautical miles east and north of the own ship, which stays at
// the centre of the sheet; the window draws them step by step on the radar face. Every
// figure they show is the program's solution of the observations, so the drawing ends on the
// exact answers.
#pragma once

#include <string>
#include <vector>

#include "platform/locale_facts.h"
#include "platform/plane_vector.h"
#include "training/practice_problem.h"

namespace orvik {

// What a line of a step stands for, and so how the window draws it.
enum class StepLineKind {
    RelativeMotion,  // a relative-motion line through the plots, or a new one
    CpaLine,         // from the own ship square to a relative-motion line
    OwnVector,       // own course and speed over the time of the triangle (e to r)
    RelativeVector,  // the relative run (r to m)
    TrueVector,      // the target's true course and speed (e to m)
    Heading,         // the own ship's heading line, or the target's
    Construction,    // a line drawn to find a point: a parallel, a line of sight
};

struct StepLine {
    PlaneVector FromNm;
    PlaneVector ToNm;
    StepLineKind Kind = StepLineKind::Construction;
    bool Arrow = false;  // an arrowhead at ToNm
    std::string Label;   // may be empty
};

struct StepPoint {
    PlaneVector AtNm;
    std::string Label;  // "10:06", "e", "CPA", ...
};

struct StepCircle {
    PlaneVector CentreNm;
    double RadiusNm = 0.0;
    std::string Label;
};

struct WorkedStep {
    std::string Title;        // "Plots and relative-motion line"
    std::string Explanation;  // one line, no line break
    char Letter = 0;          // the target it is about; 0 for none
    std::vector<StepLine> Lines;
    std::vector<StepPoint> Points;
    std::vector<StepCircle> Circles;
};

// The steps of a problem, in drawing order. For every target asked about: (1) the plots and
// the relative-motion line, (2) the relative course and speed from the first and the last
// plot and their times, (3) the CPA with its range and bearing, and the TCPA, (4) the
// plotting triangle e-r-m: e to r the own ship's run back from the first plot r, r to m the
// relative run to the last plot m, e to m the target's true run, giving its true course and
// speed. Then by kind: the aspect; the bow crossing on the heading line; for avoiding
// action the point of action, the new relative-motion line tangent to the required CPA
// circle and the new own vector e to r' that gives it; for a trial the point of the
// alteration, the new own vector, the new relative-motion line and its CPA; for a target
// that alters the two lines, their meeting and the triangle of the new leg; with several
// targets the judgement against the danger limits. Figures are written under the locale.
std::vector<WorkedStep> WorkedSteps(const PracticeProblem& problem, const LocaleFacts& locale);

}  // namespace orvik
