/*
 * Turns a target's fitted plots and solution record into its present position and velocities, or a
 * reason why there are none. The refusals run first, and the arithmetic relies on them for two
 * plots or more and a run time other than zero. If the own ship held one leg, velocity comes from
 * the first and last plots alone and position from them all; otherwise both come from the run over
 * the ground.
 */
#include "solution/target_motion.h"

#include <cmath>

#include "model/own_track.h"
#include "platform/float_error.h"
#include "solution/geographic_solution.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

PlaneVector PlotPosition(const TPlot& plot) {
    return Toward(plot.Azimuth, plot.Distance);
}

bool Finite(PlaneVector a) {
    return std::isfinite(a.East) && std::isfinite(a.North);
}

}  // namespace

TargetMotion PresentMotion(const PlotState& state, const Target& whole, const Solution& result) {
    // The motion of the observations the solution uses.
    const Target target = FittedObservations(whole);
    TargetMotion motion;
    if (target.PlotCount < 2) {
        motion.Failure = MotionFailure::TooFewPlots;
        return motion;
    }
    if (!result.Ran) {
        motion.Failure = MotionFailure::NotSolved;
        return motion;
    }
    if (result.Fault) {
        motion.Failure = MotionFailure::Fault;
        return motion;
    }
    if (result.FitFailed) {
        motion.Failure = MotionFailure::NoDirection;
        return motion;
    }

    const TPlot& first = target.Plots[0];
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    const double runHours = ElapsedHours(first.Time, last.Time);
    if (runHours == 0.0) {
        motion.Failure = MotionFailure::SameTimes;
        return motion;
    }
    motion.LastTime = last.Time;
    if (!HeldOneLeg(state)) {
        // The own ship changed course or speed during the plot: the motion over the ground.
        try {
            // A FloatError thrown here leaves the three vectors at their defaults, so the reason
            // set in the catch stands.
            const GroundSolution g = SolveOverGround(state, target);
            motion.RelVelocityKn = g.RelVelocityKn;
            motion.TrueVelocityKn = g.TrueVelocityKn;
            motion.PositionNm = g.TrackAtLastNm;
            motion.Failure = MotionFailure::None;
        } catch (const FloatError&) {
            motion.Failure = MotionFailure::NotFinite;
        }
        if (!Finite(motion.PositionNm) || !Finite(motion.RelVelocityKn) || !Finite(motion.TrueVelocityKn)) {
            motion = TargetMotion{};
            motion.Failure = MotionFailure::NotFinite;
        }
        return motion;
    }
    motion.RelVelocityKn = (PlotPosition(last) - PlotPosition(first)) * (1.0 / runHours);
    // With the own ship heading north at 12 kn, a relative 10 kn south is a true 2 kn north.
    motion.TrueVelocityKn = motion.RelVelocityKn + Toward(state.OwnCOG, state.OwnSOG);

    // Each plot carried along the relative velocity to the time of the last one; their mean
    // is the least-squares position at that time.
    PlaneVector sum;
    for (int i = 0; i < target.PlotCount; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        // Plots 5, 4.1 and 3 M due north at 0, 6 and 12 minutes give 10 kn south; carried to the
        // last time they stand at 3, 3.1 and 3 M, mean 3.03 M.
        sum = sum + PlotPosition(plot) + motion.RelVelocityKn * ElapsedHours(plot.Time, last.Time);
    }
    motion.PositionNm = sum * (1.0 / target.PlotCount);
    motion.Failure = MotionFailure::None;

    if (!Finite(motion.PositionNm) || !Finite(motion.RelVelocityKn) || !Finite(motion.TrueVelocityKn)) {
        // The reset also puts Failure back to TooFewPlots, so the reason must be set after it.
        motion = TargetMotion{};
        motion.Failure = MotionFailure::NotFinite;
    }
    return motion;
}

}  // namespace orvik
