// The solution run of one target: the relative-motion line fitted through its plot marks, the
// CPA, the relative course, then relative and true motion and finally the TCPA. It draws
// nothing: the record it gives is what the picture, the boxes and the table show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/plot_state.h"
#include "platform/locale_facts.h"
#include "solution/solution_record.h"

namespace orvik {

class RunBoxes;

// The notice that stands in the TCPA box when the plots give no direction of relative motion.
inline constexpr const char* NoDirectionNotice = "Exception handling not implemented -> Just a beta";
// The relative-course box then: no figure, since the plots give no course.
inline constexpr const char* NoCourseText = "---.-\u00B0";

// Solves a target on the picture geometry of the state, starting from its previous record. Fits y = m x + b
// through the plots' screen points by least squares (a vertical line when they share one pixel column), finds
// the line's chord of the display circle and the CPA point, then the relative course, the
// relative and true motion from the first and last plot and the TCPA. With fewer than two
// plots there is no run: the record keeps its figures, its box texts are cleared and it is
// not drawn. A floating-point fault ends the run at its step: the record names the fault, the
// figures of later steps keep their previous values and the boxes the run did not reach are
// cleared. When the state's solve mode is Observations the run works from the observations
// in nautical miles instead (RunExactSolution), giving the same record at any picture size.
// When the own ship has changed course or speed during the plot, either mode works from the
// target's positions over the ground instead (RunGeographicSolution): the relative plot of
// observations taken on different own courses is no straight line. Only the observations
// from the target's first fitted one on (FittedObservations) enter the run.
// Solved on the north-up picture of the state's size whatever its Rotation: the figures never
// depend on how the picture is turned (the drawing turns the points, display/overlay.h).
Solution SolveTarget(const PlotState& state, const Target& target, const LocaleFacts& locale,
                     const Solution& previous = {});

// The end of a solution run, alike whichever way its line was fitted. With the fit's outcome
// (FitFailed) and the CPA figures already in the record, it writes the CPA box, takes the
// relative course, solves the vectors and takes the TCPA, marking each step done as it is
// reached. relCourseDeg is the fitted line's course; tcpaHours is asked for the TCPA only once
// the vectors stand in the record, since it needs the relative speed. When the fit failed
// neither is used: the boxes say there is no course and no direction.
void FinishSolutionRun(const PlotState& state, const Target& target, const LocaleFacts& locale,
                       double relCourseDeg, const std::function<double(const Solution&)>& tcpaHours,
                       Solution& s, RunBoxes& boxes);

// The same with the vectors step given: a run that works out the relative and true motion
// its own way fills RelSpeed, TrueSpeed, TrueCourse, their boxes and LastPlotOffset in it.
void FinishSolutionRun(const LocaleFacts& locale, double relCourseDeg,
                       const std::function<void(Solution&)>& vectors,
                       const std::function<double(const Solution&)>& tcpaHours, Solution& s, RunBoxes& boxes);

// Solves every target: records holds each target's previous record in the order of the
// state's targets (none for a target beyond its end) and then its new one.
void SolveAllTargets(const PlotState& state, const LocaleFacts& locale, Solutions& records);
// The same from no previous records.
Solutions SolveAllTargets(const PlotState& state, const LocaleFacts& locale);

// The error-box texts of the targets whose last run ended in a fault, in drawing order. With
// one target the text is the fault's alone ("Floating point division by zero."); with more,
// it names the target ("Target B: Floating point division by zero.").
struct FaultReport {
    int TargetIndex = 0;
    std::string Text;
};
std::vector<FaultReport> FaultReports(const PlotState& state, const Solutions& records);

}  // namespace orvik
