// Whether a drawn problem is fair to set: every figure it asks is well defined by its
// observations, and a navigator plotting it by hand within the tolerances cannot get a right
// answer for a wrong reason. The generator draws again until a draw passes (problem_generator.h).
#pragma once

#include <string>

#include "training/practice_problem.h"
#include "training/problem_answers.h"

namespace orvik {

// The thresholds, chosen against the tolerances (grading.h): a figure asked lies clear of
// any confusion by more than the widest standard tolerance.
inline constexpr double PlotFaceShare = 0.9;           // plots within 90 % of the display range
inline constexpr double NearestPlotNm = 0.5;           // a plot nearer than this has no bearing to read
inline constexpr double LeastRelativeSpeedKn = 3.0;    // the relative motion is clear of the plotting error
inline constexpr double LeastRunShare = 0.1;           // the run from first to last plot, of the range
inline constexpr double LeastMinutes = 3.0;            // a TCPA, BCT or the like, either way of 0
inline constexpr double LeastCpaProblemTcpaMin = 6.0;  // a CPA problem: the passing still to come
inline constexpr double DistinctCoursesDeg = 5.0;      // true course from relative course
inline constexpr double LeastCrossingAngleDeg = 20.0;  // relative track against the own course line
inline constexpr double LeastBowCrossingNm = 0.5;
inline constexpr double LeastAlterationDeg = 10.0;  // avoiding action by course
inline constexpr double MostAlterationDeg = 120.0;
inline constexpr double LeastSpeedChangeKn = 2.0;  // avoiding action by speed
inline constexpr double LeastNewSpeedKn = 2.0;
inline constexpr double ActionMarginNm = 0.5;       // the present CPA below the required one by this
inline constexpr double LeastLinesAngleDeg = 15.0;  // a target's alteration shows on the plot
inline constexpr double LeastCourseChangeDeg = 15.0;
inline constexpr double LeastSpeedChangeOfTargetKn = 3.0;
inline constexpr double AlterationMarginMin = 0.5;  // the alteration well between two observations
inline constexpr double DangerMarginNm = 0.5;       // every target clear of the danger limits by this
inline constexpr double DangerMarginMin = 3.0;      // and by this
// With plotting error a navigator may draw the line through the first and last plot rather
// than the line that best fits them all; the two must agree to well within the strict
// tolerances, or the figure depends on the method more than on the plotting.
inline constexpr double MethodsAgreeDeg = 1.5;
inline constexpr double MethodsAgreeNm = 0.1;
inline constexpr double MethodsAgreeMin = 0.5;

// Why the problem is not fair, or an empty text when it is. Checks, in this order: the
// observations (times in order, plots on the face and off the own ship), every target's
// solution (a relative motion of LeastRelativeSpeedKn, a run of LeastRunShare of the range,
// and the line through the first and last plot giving the relative course, CPA and TCPA of
// the fitted line within MethodsAgree...), the figures of the kind, and that every figure
// asked has a finite exact answer.
std::string FairnessFault(const PracticeProblem& problem, const ProblemSolution& solution);

// The same, solving the problem first.
std::string FairnessFault(const PracticeProblem& problem);

}  // namespace orvik
