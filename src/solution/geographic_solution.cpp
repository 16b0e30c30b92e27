/*
 * Fits a target's track over the ground and turns it into the figures of the solution record.
 * SolveOverGround works in a frame fixed at the own ship's position at the first observation, then
 * takes off her present position and velocity to get the relative motion, the CPA and the TCPA.
 * RunGeographicSolution calls it first, then fills the record in order: the fit, the drawn line,
 * and the speeds, course and TCPA through the callbacks given to FinishSolutionRun.
 */
#include "solution/geographic_solution.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/own_track.h"
#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/number_text.h"
#include "solution/dead_reckoning.h"
#include "solution/exact_solution.h"
#include "solution/ground_track.h"
#include "platform/nav_maths.h"
#include "solution/relative_motion.h"
#include "solution/vectors.h"

namespace orvik {

GroundSolution SolveOverGround(const PlotState& state, const Target& target) {
    constexpr int first = 0;
    GroundSolution g;
    const std::vector<TimedPosition> positions = GroundPositions(state, target, first, target.PlotCount);
    const GroundTrack track = FitGroundTrack(positions);
    // Without a spread of times there is no velocity to fit. The throw leaves
    // RunGeographicSolution before it has written anything to the record.
    if (!track.TimesSpread) {
        throw FloatError(FloatFault::DivisionByZero);
    }
    g.FitRmsNm = track.RmsNm;
    g.TrueVelocityKn = track.VelocityKn;
    // Her present velocity is used even if she altered between observations, so the relative
    // motion is the one that holds from the present leg on.
    g.RelVelocityKn = track.VelocityKn - OwnPresentVelocityKn(state);

    // Positions so far are from the own ship at the first observation; from here on they are
    // from the own ship where she is at each time.
    const double firstTime = target.Plots[static_cast<std::size_t>(first)].Time;
    const double lastTime = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1].Time;
    const double lastHours = positions.back().Hours;
    const double presentFrom = OwnLegs(state).back().FromTime;
    // Hours from the last observation to the start of the present leg, or 0 if that leg had
    // already begun. An alteration 6 minutes after the last observation gives 0.1.
    g.PresentHours = HeldOneLeg(state) ? 0.0 : std::max(0.0, ElapsedHours(lastTime, presentFrom));
    const double presentHours = lastHours + g.PresentHours;
    const PlaneVector ownPresent = OwnPositionNm(state, firstTime, TimeOfDayAfter(lastTime, g.PresentHours));
    g.PresentNm = track.At(presentHours) - ownPresent;
    // The present relative track run back to the time of the last observation. If she altered
    // after that, this is not where the target was seen, but it lets the TCPA count from that
    // time.
    g.TrackAtLastNm = g.PresentNm - g.RelVelocityKn * g.PresentHours;

    const double relSpeed2 = Dot(g.RelVelocityKn, g.RelVelocityKn);
    // Returns before the division below, where a speed near zero would give a meaningless time;
    // the target keeps its place, so that place is the CPA.
    if (std::sqrt(relSpeed2) < NoRelativeMotionKn) {
        g.NoDirection = true;
        g.CpaNm = g.PresentNm;
        return g;
    }
    // With the target 6 M north and a relative velocity of 10 kn south, the product is -60 and the
    // squared speed 100, so the TCPA is 0.6 h. A target drawing away gives a positive product and
    // a negative TCPA.
    g.TcpaHours = -CheckedDiv(Dot(g.TrackAtLastNm, g.RelVelocityKn), relSpeed2);
    g.CpaNm = g.TrackAtLastNm + g.RelVelocityKn * g.TcpaHours;
    return g;
}

void RunGeographicSolution(const PlotState& state, const Target& target, const LocaleFacts& locale,
                           Solution& s, RunBoxes& boxes) {
    const GroundSolution g = SolveOverGround(state, target);
    // Must be set before DrawLineThroughCpa, which reads it to decide whether there is a chord and
    // a CPA pixel to fill in.
    s.FitFailed = g.NoDirection;
    s.Done = SolveStep::Fit;

    // The fit gives no direction when the target holds its place relative to the own ship.
    const double relSpeed = g.NoDirection ? 0.0 : Length(g.RelVelocityKn);
    const double eastUnit = relSpeed > 0.0 ? g.RelVelocityKn.East / relSpeed : 0.0;
    const double northUnit = relSpeed > 0.0 ? g.RelVelocityKn.North / relSpeed : 0.0;
    DrawLineThroughCpa(state, g.CpaNm.East, g.CpaNm.North, eastUnit, northUnit, s);

    FinishSolutionRun(
        locale, BearingOf(g.RelVelocityKn),
        [&](Solution& solved) {
            solved.RelSpeed = Length(g.RelVelocityKn);
            solved.TrueSpeed = Length(g.TrueVelocityKn);
            solved.TrueCourse = TrueCourseDeg(g.TrueVelocityKn.East, g.TrueVelocityKn.North);
            boxes.Write(&ResultTexts::ERSpeed, FormatFloat("00.0 KN", solved.RelSpeed, locale));
            boxes.Write(&ResultTexts::ETTSpeed, FormatFloat("00.0 KN", solved.TrueSpeed, locale));
            boxes.Write(&ResultTexts::ETTCourse, FormatFloat("000.0\u00B0", solved.TrueCourse, locale));
            // The vectors start where the target stands now, on the present relative track.
            solved.VectorStartDeg = BearingOf(g.PresentNm);
            solved.VectorStartNm = Length(g.PresentNm);
            // Uses the start bearing and distance set just above, so it must follow them.
            solved.LastPlotOffset = PlotOffset(state, solved.VectorStartDeg, solved.VectorStartNm);
        },
        [&](const Solution&) { return g.TcpaHours; }, s, boxes);
}

}  // namespace orvik
