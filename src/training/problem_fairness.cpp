/*
 * Judges a solved problem and returns the first reason not to set it, or an empty text when there
 * is none. The fault helpers share that convention, so a non-empty text is simply passed up.
 * FairnessFault goes from the general to the particular: the plots, the motion of each target, the
 * demands of the kind, and last the answers themselves. The order matters, because later checks
 * index lists and dereference optionals without testing them again.
 */
#include "training/problem_fairness.h"

#include <cmath>

#include "solution/danger.h"
#include "platform/nav_maths.h"
#include "platform/plane_vector.h"
#include "solution/solution_status.h"

namespace orvik {

namespace {

std::string Named(char letter, const std::string& what) {
    return std::string("target ") + letter + ": " + what;
}

std::string ObservationsFault(const PracticeProblem& problem) {
    if (problem.Targets.empty()) {
        return "no target";
    }
    for (const Target& target : problem.Targets) {
        // MotionFault draws a line from the first plot to the last, which takes two plots at
        // least.
        if (target.PlotCount < 2) {
            return Named(target.Letter, "fewer than two observations");
        }
        for (int i = 0; i < target.PlotCount; ++i) {
            const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
            // On a 12-mile range the limit is 0.9 * 12 = 10.8 miles.
            if (plot.Distance > PlotFaceShare * problem.RangeNm) {
                return Named(target.Letter, "a plot off the face");
            }
            if (plot.Distance < NearestPlotNm) {
                return Named(target.Letter, "a plot at the own ship");
            }
            // The first plot has none before it to compare with. Two plots at the same time are
            // refused too, as no time passes between them.
            if (i > 0 && ElapsedHours(target.Plots[static_cast<std::size_t>(i) - 1].Time, plot.Time) <= 0.0) {
                return Named(target.Letter, "observations out of time order");
            }
        }
    }
    return {};
}

// A solved leg or target: relative motion well clear of the plotting error.
std::string MotionFault(char letter, const Target& target, const Solution& s, double runShare, int rangeNm) {
    if (!s.Ran || s.Fault || s.FitFailed) {
        return Named(letter, "no solution");
    }
    // This has to come before the TCPA below, which divides by RelSpeed.
    if (s.RelSpeed < LeastRelativeSpeedKn) {
        return Named(letter, "relative speed too low");
    }
    const TPlot& first = target.Plots[0];
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    // The run is speed times time: 6 knots for half an hour is 3 miles, well over the 1.2 miles
    // that a share of 0.1 asks on a 12-mile range.
    if (s.RelSpeed * ElapsedHours(first.Time, last.Time) < runShare * rangeNm) {
        return Named(letter, "relative run too short to read on the face");
    }
    // The line through the first and the last plot, run at the same relative speed.
    const PlaneVector from = Toward(first.Azimuth, first.Distance);
    const PlaneVector to = Toward(last.Azimuth, last.Distance);
    const PlaneVector run = to - from;
    // A vector of length 1 along the track, so that Cross and Dot below give miles.
    const PlaneVector along = run * (1.0 / Length(run));
    // The own ship is the origin, so the cross product is its distance from the line. A first plot
    // 4 miles east and 3 north, with a track due south, gives a CPA of 4 miles.
    const double cpaNm = std::abs(Cross(along, from));
    // The dot product measures how far the last plot still is from the CPA. If that plot is 4
    // miles east and 1 north on the same southward track, 1 mile remains, which at 6 knots is 10
    // minutes. A negative result means the CPA has passed.
    const double tcpaMin = -Dot(to, along) / s.RelSpeed * 60.0;
    if (AngleApartDeg(BearingOf(run), s.RelCourse) > MethodsAgreeDeg ||
        std::abs(cpaNm - s.CpaNm) > MethodsAgreeNm ||
        std::abs(tcpaMin - s.TcpaHours * 60.0) > MethodsAgreeMin) {
        return Named(letter, "the plots scatter too far for the first and last to give the line");
    }
    return {};
}

// Refuses a true motion that could be mistaken for the relative one. The speed is tested first,
// since a stopped target has no course worth comparing. A relative course of 200 and a true course
// of 204 are only 4 degrees apart and fail, as a navigator reading off the wrong line would still
// come out nearly right.
std::string TrueMotionFault(char letter, double relCourseDeg, double trueCourseDeg, double trueSpeedKn) {
    if (trueSpeedKn < StoppedTargetKn) {
        return Named(letter, "target stopped");
    }
    if (AngleApartDeg(relCourseDeg, trueCourseDeg) <= DistinctCoursesDeg) {
        return Named(letter, "true course too near the relative course");
    }
    return {};
}

// Wants a target that is closing, passes too near if nothing is done, reaches the action range
// later on, and can be avoided in the way the task asks. Figures[0] is read unchecked, so
// FairnessFault must have matched the sizes first.
std::string AvoidingFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    if (!problem.Avoiding || !solution.Avoiding) {
        return "no avoiding action asked";
    }
    const AvoidingTask& task = *problem.Avoiding;
    const AvoidingAction& action = *solution.Avoiding;
    const PlotFigures& a = solution.Figures[0];
    if (!a.Tcpa.Value || *a.Tcpa.Value < LeastMinutes) {
        return "the target is not closing";
    }
    // With a required CPA of 2.0 miles the present one may be 1.5 at most, so that the need to act
    // is plain from the plot.
    if (*a.Cpa.Value > task.RequiredCpaNm - ActionMarginNm) {
        return "the present CPA is not clearly inside the required one";
    }
    // Valid() is asked first, before the other fields of Time are used. The range must be reached
    // at least 3 minutes after the last observation: 0.04 h is 2.4 minutes and fails.
    if (!action.Time.Valid() || action.Time.TargetAlreadyInside ||
        action.Time.HoursAfterNow * 60.0 < LeastMinutes) {
        return "the target does not come within the action range after the last observation";
    }
    if (task.Way == AvoidingWay::CourseToStarboard) {
        if (!action.Starboard.Found()) {
            return "no alteration to starboard";
        }
        // Only turns from 10 to 120 degrees pass, both ends included.
        if (action.Starboard.AlterationDeg < LeastAlterationDeg ||
            action.Starboard.AlterationDeg > MostAlterationDeg) {
            return "alteration to starboard too small or too large";
        }
        if (action.Starboard.Trial.TcpaMin < LeastMinutes) {
            return "new TCPA too short";
        }
    } else {
        if (!action.Slower.Found()) {
            return "no reduction of speed";
        }
        // A reduction is a negative change, hence the minus sign: going from 12 to 9 knots is -3,
        // counted as 3, and passes the least change of 2.
        if (-action.Slower.SpeedChangeKn < LeastSpeedChangeKn || action.Slower.SpeedKn < LeastNewSpeedKn) {
            return "reduction of speed too small, or the ship all but stopped";
        }
        if (action.Slower.Trial.TcpaMin < LeastMinutes) {
            return "new TCPA too short";
        }
    }
    return {};
}

std::string TrialFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    // The tests go from the outside in, so Targets[0] below exists by the time it is read.
    if (!problem.Trial || !solution.Trial || solution.Trial->Failure != TrialFailure::None ||
        solution.Trial->Targets.empty()) {
        return "no trial";
    }
    const TrialTarget& t = solution.Trial->Targets[0];
    if (!t.Solved() || t.NoRelativeMotion || t.RelSpeedKn < LeastRelativeSpeedKn) {
        return "no relative motion after the alteration";
    }
    // A target that passes before the own ship alters would make the CPA after the alteration
    // meaningless as an answer.
    if (t.PassesBeforeManoeuvre) {
        return "the target passes before the alteration";
    }
    if (t.TcpaMin < LeastMinutes) {
        return "the CPA after the alteration is not ahead";
    }
    // The range at the alteration is held to the same share of the face as the plots, so that the
    // point can be drawn.
    if (t.RangeNm > PlotFaceShare * problem.RangeNm) {
        return "the target off the face at the alteration";
    }
    return {};
}

// Judges each leg as a track of its own, then the point where the two meet: its time, its place
// and whether the change shows.
std::string AlterationFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    if (!solution.Alteration || !solution.Alteration->Found) {
        return "the two legs give no point of alteration";
    }
    const AlterationSolution& a = *solution.Alteration;
    const Target& target = solution.State.Targets[0];
    Target before;
    Target after;
    for (int i = 0; i < target.PlotCount; ++i) {
        // The plots are split again because MotionFault needs those of one leg. With 5 plots and
        // PlotsBeforeAlteration at 3, plots 0 to 2 go before and 3 and 4 after. The two parts are
        // given no letter, so the target's own is passed along separately.
        AddPlot(i < problem.PlotsBeforeAlteration ? before : after,
                target.Plots[static_cast<std::size_t>(i)]);
    }
    // Each leg is only part of the whole run, so half the share is asked of it: 0.05 of a 12-mile
    // range is 0.6 miles.
    const double legShare = LeastRunShare / 2;
    if (std::string fault = MotionFault(target.Letter, before, a.Before, legShare, problem.RangeNm);
        !fault.empty()) {
        return "before the alteration, " + fault;
    }
    if (std::string fault = MotionFault(target.Letter, after, a.After, legShare, problem.RangeNm);
        !fault.empty()) {
        return "after the alteration, " + fault;
    }
    if (a.LinesAngleDeg < LeastLinesAngleDeg) {
        return "the two relative-motion lines too near parallel";
    }
    // The minutes between the last plot of the first leg and the first plot of the second.
    const double gapMin =
        ElapsedHours(before.Plots[static_cast<std::size_t>(before.PlotCount) - 1].Time, after.Plots[0].Time) *
        60.0;
    const double atMin = a.HoursAfterLastBefore * 60.0;
    // With a gap of 6 minutes the alteration must fall from 0.5 to 5.5 minutes after the last plot
    // before it.
    if (atMin < AlterationMarginMin || atMin > gapMin - AlterationMarginMin) {
        return "the alteration does not fall between the two observations";
    }
    // The time can be found by running along the old line or back along the new one. Both must
    // agree within half a minute, or the answer would depend on the line chosen.
    if (std::abs(a.NewLineHoursAfterLastBefore - a.HoursAfterLastBefore) * 60.0 > MethodsAgreeMin) {
        return "the old and the new line time the alteration apart";
    }
    // The own ship is the origin, so this length is the range of the turning point.
    if (std::hypot(a.TurnNm.East, a.TurnNm.North) > PlotFaceShare * problem.RangeNm) {
        return "the point of alteration off the face";
    }
    // Both changes must be small for a refusal: a turn of 20 degrees at the same speed is enough,
    // and so is a change of 4 knots on the same course.
    if (AngleApartDeg(a.Before.TrueCourse, a.After.TrueCourse) < LeastCourseChangeDeg &&
        std::abs(a.Before.TrueSpeed - a.After.TrueSpeed) < LeastSpeedChangeOfTargetKn) {
        return "the alteration too small to tell";
    }
    // Only the motion after the alteration is asked for, so only that leg has to pass this test.
    return TrueMotionFault(target.Letter, a.After.RelCourse, a.After.TrueCourse, a.After.TrueSpeed);
}

// Wants exactly one dangerous target and each target clearly on its own side of the limits. The
// CPA and TCPA are dereferenced unchecked, so unsolved targets must have been refused already.
std::string DangerFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    int dangerous = 0;
    for (const PlotFigures& f : solution.Figures) {
        const double cpa = *f.Cpa.Value;
        const double tcpa = *f.Tcpa.Value;
        // Close to 0 a small plotting error could turn a TCPA still to come into one already past.
        if (std::abs(tcpa) < LeastMinutes) {
            return Named(f.Letter, "TCPA too near 0");
        }
        if (IsDangerous(f.Danger)) {
            ++dangerous;
            // With limits of 2 miles and 20 minutes, a dangerous target needs a CPA of 1.5 or less
            // and a TCPA of 17 or less.
            if (cpa > problem.CpaLimitNm - DangerMarginNm || tcpa > problem.TcpaLimitMin - DangerMarginMin) {
                return Named(f.Letter, "dangerous, but too near the limits");
            }
        } else {
            const bool wide = cpa >= problem.CpaLimitNm + DangerMarginNm;
            const bool late = tcpa >= problem.TcpaLimitMin + DangerMarginMin;
            const bool passed = tcpa <= -LeastMinutes;
            // One clear reason is enough for a target that is not dangerous. With the same limits
            // that is a CPA of 2.5 or more, a TCPA of 23 or more, or a CPA at least 3 minutes
            // past.
            if (!wide && !late && !passed) {
                return Named(f.Letter, "not dangerous, but too near the limits");
            }
        }
    }
    if (dangerous != 1) {
        return "not exactly one dangerous target";
    }
    return {};
}

// Applies the demands of the problem's kind. It reads Figures[0] and its values without asking
// whether they are there, so it may run only after FairnessFault's checks of each target.
std::string KindFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    const PlotFigures& a = solution.Figures[0];
    switch (problem.Id.Kind) {
        case ProblemKind::Cpa:
            if (*a.Tcpa.Value < LeastCpaProblemTcpaMin) {
                return "TCPA not ahead";
            }
            return {};
        case ProblemKind::TrueMotion:
            if (a.TargetAspect.Kind == AspectKind::NoAspect) {
                return "no aspect";
            }
            return TrueMotionFault(a.Letter, *a.RelCourse.Value, *a.TrueCourse.Value, *a.TrueSpeed.Value);
        case ProblemKind::BowCrossing: {
            if (a.Bow.Kind != BowCrossingKind::Crosses || a.Bow.RangeAheadNm < LeastBowCrossingNm) {
                return "the target does not cross ahead";
            }
            if (a.Bow.HoursAfterLast * 60.0 < LeastMinutes) {
                return "the bow crossing is not ahead in time";
            }
            const double angle = AngleApartDeg(*a.RelCourse.Value, problem.OwnCourseDeg);
            // Both near-parallel cases are refused: 10 degrees runs along the course line and 170
            // runs against it. Between 20 and 160 the crossing point is sharp enough to read.
            if (angle < LeastCrossingAngleDeg || angle > 180.0 - LeastCrossingAngleDeg) {
                return "the relative track crosses the course line too finely";
            }
            if (a.Bow.RangeAheadNm > PlotFaceShare * problem.RangeNm) {
                return "the bow crossing off the face";
            }
            return {};
        }
        case ProblemKind::AvoidingAction:
            return AvoidingFault(problem, solution);
        case ProblemKind::TrialManoeuvre:
            if (*a.Tcpa.Value < LeastMinutes) {
                return "TCPA not ahead";
            }
            return TrialFault(problem, solution);
        case ProblemKind::TargetAlters:
            return AlterationFault(problem, solution);
        case ProblemKind::WhichDangerous:
            return DangerFault(problem, solution);
    }
    // Reached only by a kind whose number matches none of the cases above.
    return "unknown kind";
}

}  // namespace

std::string FairnessFault(const PracticeProblem& problem, const ProblemSolution& solution) {
    if (std::string fault = ObservationsFault(problem); !fault.empty()) {
        return fault;
    }
    // The loop below indexes these lists by the problem's targets, and KindFault reads Figures[0],
    // so the sizes must match before either runs.
    if (solution.Figures.size() != problem.Targets.size() ||
        solution.Records.size() != problem.Targets.size()) {
        return "not solved";
    }
    const bool alters = FactsOf(problem.Id.Kind).Part == KindPart::Alteration;
    for (std::size_t i = 0; i < problem.Targets.size(); ++i) {
        const Target& target = solution.State.Targets[i];
        const Solution& solved = solution.Records[i];
        // One line fitted over two legs says little about a target that alters, so its status is
        // not held against it; AlterationFault looks at the legs.
        if (StatusOf(target, solved) != SolutionStatus::Solved && !alters) {
            return Named(target.Letter, "no solution");
        }
        // A target that alters is judged by its two legs instead.
        if (!alters) {
            if (std::string fault =
                    MotionFault(target.Letter, target, solved, LeastRunShare, problem.RangeNm);
                !fault.empty()) {
                return fault;
            }
        }
    }
    if (std::string fault = KindFault(problem, solution); !fault.empty()) {
        return fault;
    }
    for (const AskedFigure& figure : AskedFiguresOf(problem, solution)) {
        if (!std::isfinite(figure.Exact)) {
            return "a figure asked has no answer";
        }
        // WhichDangerous always sets Exact to 0.0, so the test above cannot catch a missing
        // letter. Both 0 for none and '?' for several lie below 'A' and are refused here.
        if (figure.Kind == FigureKind::DangerousTarget &&
            (figure.ExactLetter < 'A' || figure.ExactLetter > 'J')) {
            return "no one dangerous target";
        }
    }
    return {};
}

// For a caller without a solution at hand. GenerateProblem already has one and calls the other
// overload, which saves solving twice.
std::string FairnessFault(const PracticeProblem& problem) {
    return FairnessFault(problem, SolveProblem(problem));
}

}  // namespace orvik
