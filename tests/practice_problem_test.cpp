// The trainer's problems, thousands of each kind and level: every one fair, drawn again the
// same from its code, and its stored answers those that solving its observations here, the
// long way (independent_plot.h), gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "files/exercise_state.h"
#include "independent_plot.h"
#include "training/difficulty.h"
#include "training/problem_code.h"
#include "training/problem_fairness.h"
#include "training/problem_generator.h"

namespace orvik {
namespace {

using test::Apart;
using test::Compass;
using test::CrossZ;
using test::Dot;
using test::FirstWhere;
using test::HoursBetween;
using test::Len;
using test::Polar;
using test::Work;
using test::WorkedTarget;
using test::Xy;

// Each row is one kind at one level and works the numbers 0 to 1999. The run time of this file
// grows with this figure times the number of rows.
constexpr int SeedsPerRow = 2000;

// How near the program's answer must come to the one worked here: far inside any tolerance a
// navigator is held to, far outside the precision of the searches.
constexpr double NearNm = 1e-6;
constexpr double NearDeg = 1e-5;
constexpr double NearKn = 1e-6;
// A ten-thousandth of a minute is 6 milliseconds. The trial manoeuvre's TCPA is held to a wider
// margin of its own, for the reason given there.
constexpr double NearMin = 1e-4;

// A little slack for figures worked here on the fairness thresholds, which the program judged
// on its own figures a hair apart.
constexpr double Hair = 1e-6;

// Kind alone is not enough to pick a figure, because the problem with several targets asks a CPA
// and a TCPA for each letter. The pointer goes into the problem's own list and holds only while
// that problem lives unchanged; null means not asked.
const AskedFigure* Find(const PracticeProblem& p, FigureKind kind, char letter) {
    for (const AskedFigure& f : p.Asked) {
        if (f.Kind == kind && f.Letter == letter) {
            return &f;
        }
    }
    return nullptr;
}

// The asked figure, which must be there.
double ExactOf(const PracticeProblem& p, FigureKind kind, char letter = 'A') {
    // An ASSERT cannot stand in a function that returns a value, so a missing figure is noted here
    // and the function goes on. It then returns NaN, which compares false with everything, so the
    // caller's own comparison fails as well and no null pointer is followed.
    const AskedFigure* f = Find(p, kind, letter);
    EXPECT_NE(f, nullptr) << FigureKey(kind) << " of " << letter << " not asked";
    return f ? f->Exact : std::nan("");
}

double AngleError(double a, double b) {
    return Apart(a, b);
}

// The last two arguments are a half-open run of plots, here the whole target. The check of the
// altering target passes the split index instead, to work each leg on its own.
WorkedTarget WorkWhole(const PracticeProblem& p, std::size_t index) {
    const Target& t = p.Targets[index];
    return Work(p.OwnCourseDeg, p.OwnSpeedKn, t, 0, t.PlotCount);
}

// The observations as written down: tenths of a degree, hundredths of a mile, whole minutes,
// on the face and off the own ship; the range the smallest that holds them.
void CheckObservations(const PracticeProblem& p) {
    const Difficulty d = DifficultyOf(p.Id.Level);
    // The list must stay in rising order, since the end of this function takes the entry before
    // the chosen range as the next smaller one.
    const std::vector<int> ranges{3, 6, 9, 12, 24};
    ASSERT_NE(std::find(ranges.begin(), ranges.end(), p.RangeNm), ranges.end()) << p.RangeNm;
    EXPECT_TRUE(p.OwnSpeedKn >= 5 && p.OwnSpeedKn <= 25 && std::trunc(p.OwnSpeedKn) == p.OwnSpeedKn);
    EXPECT_TRUE(p.OwnCourseDeg >= 0 && p.OwnCourseDeg < 360 && std::trunc(p.OwnCourseDeg) == p.OwnCourseDeg);
    double farthest = 0;
    for (std::size_t i = 0; i < p.Targets.size(); ++i) {
        const Target& t = p.Targets[i];
        // Letters follow the index without gaps. Other code in this file relies on it when it
        // turns a letter back into a place by taking 'A' away.
        EXPECT_EQ(t.Letter, static_cast<char>('A' + i));
        // A target that alters is left out because its plots make up two legs. Its own check asks
        // for at least two plots on each.
        if (p.Id.Kind != ProblemKind::TargetAlters) {
            EXPECT_GE(t.PlotCount, d.MinObservations);
            EXPECT_LE(t.PlotCount, d.MaxObservations);
        }
        for (int k = 0; k < t.PlotCount; ++k) {
            const TPlot& plot = t.Plots[static_cast<std::size_t>(k)];
            // Plots keep to nine tenths of the range, so at a range of 9 M none lies beyond 8.1 M,
            // and none comes nearer to the own ship than half a mile.
            EXPECT_LE(plot.Distance, 0.9 * p.RangeNm);
            EXPECT_GE(plot.Distance, 0.5);
            EXPECT_GE(plot.Azimuth, 0.0);
            EXPECT_LT(plot.Azimuth, 360.0);
            // A tenth such as 9.3 has no exact binary form, so ten times the value is compared
            // with its rounded self within a small margin.
            EXPECT_NEAR(plot.Azimuth * 10, std::round(plot.Azimuth * 10), 1e-9);
            EXPECT_NEAR(plot.Distance * 100, std::round(plot.Distance * 100), 1e-9);
            const double minutes = plot.Time * 24 * 60;
            EXPECT_NEAR(minutes, std::round(minutes), 1e-6);
            if (k > 0) {
                // The gap is taken between neighbouring plots of the target, and for the altering
                // target this includes the gap in which the alteration falls. The limits are those
                // of the problem's level.
                const double gapMin =
                    HoursBetween(t.Plots[static_cast<std::size_t>(k) - 1].Time, plot.Time) * 60;
                EXPECT_GE(gapMin, d.MinIntervalMin - 1e-6);
                EXPECT_LE(gapMin, d.MaxIntervalMin + 1e-6);
            }
            farthest = std::max(farthest, plot.Distance);
        }
    }
    // Of the farthest plot over all targets, the next smaller range must not hold it: for a 9 M
    // range it has to lie beyond 0.9 * 6 = 5.4 M. At 3 M there is no smaller range and nothing to
    // check.
    const auto smaller = std::find(ranges.begin(), ranges.end(), p.RangeNm);
    if (smaller != ranges.begin()) {
        EXPECT_GT(farthest, 0.9 * *(smaller - 1)) << "a smaller range holds the plots";
    }
}

// Every target, or each leg of the one that alters: relative motion clear of the error.
// The line through the first and the last plot gives the course, CPA and TCPA of the fitted
// line to well within the strict tolerances, so either way of drawing it is right.
void CheckMotion(const PracticeProblem& p, const WorkedTarget& w, double runShare, const Target& target,
                 int from, int to) {
    // Below 3 kn, or over a short run, the small rounding of the plots would turn the drawn line
    // too far. The run wanted grows with the range: a share of 0.1 at 9 M asks for 0.9 M between
    // the first and last times.
    EXPECT_GE(w.relSpeedKn, 3.0 - Hair);
    EXPECT_GE(w.relSpeedKn * HoursBetween(w.firstTime, w.lastTime), runShare * p.RangeNm - Hair);
    const std::vector<Xy> plots = test::Positions(target, from, to);
    // This is a unit vector from the first plot to the last, so distances along it are in miles.
    // It needs the two plots to lie apart.
    const Xy along = (plots.back() - plots.front()) * (1.0 / Len(plots.back() - plots.front()));
    // The own ship's nearest point to the line through the two plots, found by halving.
    const auto offAt = [&](double s) { return Len(plots.front() + along * s); };
    // The bounds are ample: plots reach at most 0.9 * 24 = 21.6 M from the own ship, and the
    // nearest point of the line is no farther than that from the first plot.
    const double nearest = test::ArgMin(offAt, -100.0, 100.0);
    const Xy cpaPoint = plots.front() + along * nearest;
    EXPECT_LE(Apart(Compass(along), w.relCourseDeg), 1.5 + Hair);
    EXPECT_NEAR(Len(cpaPoint), w.cpaNm, 0.1 + Hair);
    // The dot product is the run still to go from the last plot to the CPA, negative once it is
    // passed. Divided by the speed it gives hours: 3 M at 12 kn is 0.25 h, or 15 minutes. The
    // speed is that of the fitted line, so the difference tested comes from the position of the
    // CPA alone.
    EXPECT_NEAR(Dot(cpaPoint - plots.back(), along) / w.relSpeedKn * 60, w.tcpaMin, 0.5 + Hair);
}

// This overload takes the target's whole run of plots. It serves the kinds in which no target
// alters; the legs of an altering one call the longer form with their own bounds and a smaller
// share of the range.
void CheckMotion(const PracticeProblem& p, const WorkedTarget& w, double runShare, std::size_t index = 0) {
    const Target& target = p.Targets[index];
    CheckMotion(p, w, runShare, target, 0, target.PlotCount);
}

// The order is kept, so a comparison with a written list checks which figures are asked, how many,
// and in what sequence.
std::vector<FigureKind> KindsAsked(const PracticeProblem& p) {
    std::vector<FigureKind> kinds;
    for (const AskedFigure& f : p.Asked) {
        kinds.push_back(f.Kind);
    }
    return kinds;
}

void CheckCpa(const PracticeProblem& p) {
    const WorkedTarget w = WorkWhole(p, 0);
    CheckMotion(p, w, 0.1);
    EXPECT_EQ(KindsAsked(p),
              (std::vector<FigureKind>{FigureKind::Cpa, FigureKind::Tcpa, FigureKind::RelativeCourse,
                                       FigureKind::RelativeSpeed}));
    EXPECT_NEAR(ExactOf(p, FigureKind::Cpa), w.cpaNm, NearNm);
    EXPECT_NEAR(ExactOf(p, FigureKind::Tcpa), w.tcpaMin, NearMin);
    EXPECT_LT(AngleError(ExactOf(p, FigureKind::RelativeCourse), w.relCourseDeg), NearDeg);
    EXPECT_NEAR(ExactOf(p, FigureKind::RelativeSpeed), w.relSpeedKn, NearKn);
    // TCPA counts from the last plot, so the passing must lie at least six minutes after it. Other
    // kinds set their own limits.
    EXPECT_GE(w.tcpaMin, 6.0 - Hair);
}

void CheckTrueMotion(const PracticeProblem& p) {
    const WorkedTarget w = WorkWhole(p, 0);
    CheckMotion(p, w, 0.1);
    EXPECT_EQ(KindsAsked(p),
              (std::vector<FigureKind>{FigureKind::TrueCourse, FigureKind::TrueSpeed, FigureKind::Aspect}));
    EXPECT_LT(AngleError(ExactOf(p, FigureKind::TrueCourse), w.trueCourseDeg), NearDeg);
    EXPECT_NEAR(ExactOf(p, FigureKind::TrueSpeed), w.trueSpeedKn, NearKn);
    // The own ship seen from the target: the reverse of the target's bearing, against its heading.
    const double aspect = std::fmod(Compass(w.lastPlot * -1.0) - w.trueCourseDeg + 720.0, 360.0);
    EXPECT_LT(AngleError(ExactOf(p, FigureKind::Aspect), aspect), NearDeg);
    // With the two courses more than 5 degrees apart, a relative course given in place of the true
    // one is plainly a wrong answer.
    EXPECT_GT(Apart(w.trueCourseDeg, w.relCourseDeg), 5.0 - Hair);
}

void CheckBowCrossing(const PracticeProblem& p) {
    const WorkedTarget w = WorkWhole(p, 0);
    CheckMotion(p, w, 0.1);
    EXPECT_EQ(KindsAsked(p),
              (std::vector<FigureKind>{FigureKind::BowCrossingRange, FigureKind::BowCrossingTime}));
    // When the target stands square abeam of the own course line, found by halving.
    const Xy starboard = Polar(p.OwnCourseDeg + 90, 1.0);
    const Xy ahead = Polar(p.OwnCourseDeg, 1.0);
    // The sign tells the side of the own course line the target is on a day before its last plot.
    // A straight track crosses that line once, so the side differs from this one at every moment
    // after the crossing, and the search has a single change to find.
    const double sideAtStart = Dot(w.OnLine(-24.0), starboard);
    const auto crossed = [&](double h) { return (Dot(w.OnLine(h), starboard) < 0) != (sideAtStart < 0); };
    // Times count from the last plot in hours, so the window is a day either way and the last
    // argument is one minute. No value means the track did not cross within it.
    const std::optional<double> hours = FirstWhere(crossed, -24.0, 24.0, 1.0 / 60);
    ASSERT_TRUE(hours);
    // The component along the heading is positive ahead and negative astern. The half mile asked
    // below therefore also shows that the target crosses the bow and not the stern.
    const double bcr = Dot(w.OnLine(*hours), ahead);
    EXPECT_NEAR(ExactOf(p, FigureKind::BowCrossingRange), bcr, NearNm);
    EXPECT_NEAR(ExactOf(p, FigureKind::BowCrossingTime), *hours * 60, NearMin);
    EXPECT_GE(bcr, 0.5 - Hair);
    EXPECT_GE(*hours * 60, 3.0 - Hair);
    // Tracks within 20 degrees of parallel or opposite are excluded. There a small error in the
    // drawn course moves the crossing point a long way.
    const double angle = Apart(w.relCourseDeg, p.OwnCourseDeg);
    EXPECT_TRUE(angle >= 20 - Hair && angle <= 160 + Hair) << angle;
}

void CheckAvoidingAction(const PracticeProblem& p) {
    ASSERT_TRUE(p.Avoiding);
    const AvoidingTask& task = *p.Avoiding;
    const WorkedTarget w = WorkWhole(p, 0);
    CheckMotion(p, w, 0.1);
    // Without action the target must pass at least half a mile inside the required distance, so
    // some manoeuvre is really needed: for a required 2 M the CPA may be at most 1.5 M.
    EXPECT_LE(w.cpaNm, task.RequiredCpaNm - 0.5 + Hair);
    EXPECT_GE(w.tcpaMin, 3.0 - Hair);

    const test::Present present = test::PresentOf(p);
    const std::optional<double> untilHours =
        test::HoursUntilWithin(present.at, present.relVel, task.ActionRangeNm);
    // The target has to reach the action range on its present motion, and at least three minutes
    // after the last plot, or there would be no moment from which to work the manoeuvre.
    ASSERT_TRUE(untilHours);
    EXPECT_GE(*untilHours * 60, 3.0 - Hair);
    // The manoeuvre starts from here and not from the last plot. Until then the target runs on
    // along its present relative line.
    const Xy atAction = present.at + present.relVel * *untilHours;
    // Relative velocity is the target's true velocity less the own ship's, so a trial course or
    // speed only replaces the second term. The target is taken to hold its own course and speed
    // throughout.
    const auto passesClear = [&](double course, double speed) {
        return test::ApproachFrom(atAction, present.trueVel - Polar(course, speed)).cpaNm >=
               task.RequiredCpaNm;
    };
    if (task.Way == AvoidingWay::CourseToStarboard) {
        ASSERT_EQ(KindsAsked(p), std::vector<FigureKind>{FigureKind::NewCourse});
        // The angle is added to the course, so the search turns to starboard only. It starts from
        // no turn and gives the smallest one that passes clear, tried in steps of a tenth of a
        // degree.
        const std::optional<double> turn = FirstWhere(
            [&](double a) { return passesClear(p.OwnCourseDeg + a, p.OwnSpeedKn); }, 0.0, 180.0, 0.1);
        ASSERT_TRUE(turn);
        // The sum may pass 360: 300 and a turn of 80 make 380, which is the stored course 020.
        // Comparing directions covers this.
        EXPECT_LT(AngleError(ExactOf(p, FigureKind::NewCourse), p.OwnCourseDeg + *turn), NearDeg);
        EXPECT_TRUE(*turn >= 10 - Hair && *turn <= 120 + Hair) << *turn;
    } else {
        ASSERT_EQ(KindsAsked(p), std::vector<FigureKind>{FigureKind::NewSpeed});
        // The search raises the reduction from nothing, so it finds the smallest one, which leaves
        // the highest speed that passes clear. At 17 kn a reduction of 5 gives a new speed of 12.
        const std::optional<double> reduction = FirstWhere(
            [&](double r) { return passesClear(p.OwnCourseDeg, p.OwnSpeedKn - r); }, 0.0, p.OwnSpeedKn, 0.05);
        ASSERT_TRUE(reduction);
        EXPECT_NEAR(ExactOf(p, FigureKind::NewSpeed), p.OwnSpeedKn - *reduction, NearKn);
        EXPECT_GE(*reduction, 2.0 - Hair);
        // At least 2 kn must come off and at least 2 kn must be left, so neither a trifling change
        // nor a near stop is ever the answer.
        EXPECT_GE(p.OwnSpeedKn - *reduction, 2.0 - Hair);
    }
}

void CheckTrialManoeuvre(const PracticeProblem& p) {
    ASSERT_TRUE(p.Trial);
    const WorkedTarget w = WorkWhole(p, 0);
    CheckMotion(p, w, 0.1);
    EXPECT_EQ(KindsAsked(p), (std::vector<FigureKind>{FigureKind::TrialCpa, FigureKind::TrialTcpa}));
    const test::Present present = test::PresentOf(p);
    // The own ship keeps its course and speed until the alteration, so the target first runs on
    // along the old relative motion for the length of the delay.
    const Xy atAlteration = present.at + present.relVel * (p.Trial->Start.DelayMin / 60);
    const Xy newOwn = Polar(p.Trial->Alteration.CourseDeg, p.Trial->Alteration.SpeedKn);
    // Both ships over the ground from the alteration on, and the distance searched.
    const test::Passing passing = test::Simulate({}, newOwn, atAlteration, present.trueVel, 0.0, 48.0);
    // The simulation puts the own ship at the origin at the moment of alteration, with the target
    // at its relative position then. The CPA is the least distance from that moment on.
    EXPECT_NEAR(ExactOf(p, FigureKind::TrialCpa), passing.cpaNm, NearNm);
    // The time is held less tightly than elsewhere. Near its least value the distance hardly
    // changes with time, so a search on distance fixes the CPA itself far more sharply than the
    // moment of it. This TCPA counts from the alteration and not from the last plot.
    EXPECT_NEAR(ExactOf(p, FigureKind::TrialTcpa), passing.tcpaHours * 60, 1e-3);
    EXPECT_GE(passing.tcpaHours * 60, 3.0 - Hair);
    EXPECT_GE(Len(present.trueVel - newOwn), 3.0 - Hair);
    // After the delay the target must still stand on the used part of the face, as its plots do.
    EXPECT_LE(Len(atAlteration), 0.9 * p.RangeNm + Hair);
}

void CheckTargetAlters(const PracticeProblem& p) {
    const Target& t = p.Targets[0];
    // This is the index of the first plot on the new leg as well as the number on the old one.
    // Each leg needs two plots, since one fixes no line.
    const int before = p.PlotsBeforeAlteration;
    ASSERT_GE(before, 2);
    ASSERT_GE(t.PlotCount - before, 2);
    const WorkedTarget oldLeg = Work(p.OwnCourseDeg, p.OwnSpeedKn, t, 0, before);
    const WorkedTarget newLeg = Work(p.OwnCourseDeg, p.OwnSpeedKn, t, before, t.PlotCount);
    CheckMotion(p, oldLeg, 0.05, t, 0, before);
    CheckMotion(p, newLeg, 0.05, t, before, t.PlotCount);
    EXPECT_EQ(KindsAsked(p), (std::vector<FigureKind>{FigureKind::AlterationTime, FigureKind::AlteredCourse,
                                                      FigureKind::AlteredSpeed}));
    // Two lines can lie nearly along each other while the courses on them are opposed. Courses 010
    // and 185 are 175 degrees apart, yet the lines meet at only 5, so the smaller of the angle and
    // its supplement counts. A narrow meeting would leave the point of alteration poorly fixed.
    const double linesAngle = std::min(Apart(oldLeg.relCourseDeg, newLeg.relCourseDeg),
                                       180 - Apart(oldLeg.relCourseDeg, newLeg.relCourseDeg));
    EXPECT_GE(linesAngle, 15 - Hair);

    // The moment the target, on its old line at its old speed, stands on the new line: the
    // side of the new line it is on changes there.
    const auto side = [&](double h) { return CrossZ(newLeg.line.dir, oldLeg.OnLine(h) - newLeg.cpaPoint); };
    const double startSide = side(-2.0);
    // Hours count from the last plot of the old leg, and two either way are searched. The side
    // taken at the start of the window is the reference, so the first moment on the other side is
    // the meeting of the lines.
    const std::optional<double> hours =
        FirstWhere([&](double h) { return (side(h) < 0) != (startSide < 0); }, -2.0, 2.0, 1.0 / 60);
    ASSERT_TRUE(hours);
    const double gapMin = HoursBetween(oldLeg.lastTime, newLeg.firstTime) * 60;
    EXPECT_GE(*hours * 60, 0.5 - Hair);
    // The alteration must fall at least half a minute inside the gap at either end: in a gap of 5
    // minutes, between 0.5 and 4.5 minutes after the last old plot.
    EXPECT_LE(*hours * 60, gapMin - 0.5 + Hair);
    // Timed the other way, on the new line at the new speed, within half a minute.
    const auto newSide = [&](double h) {
        // The new leg counts its time from its own last plot, so the common time is shifted. If
        // that plot comes 20 minutes after the last old one, a moment 5 minutes after the old one
        // is -15 minutes here.
        const double afterLast = h - HoursBetween(oldLeg.lastTime, newLeg.lastTime);
        return CrossZ(oldLeg.line.dir, newLeg.OnLine(afterLast) - oldLeg.cpaPoint);
    };
    const double newStartSide = newSide(-2.0);
    const std::optional<double> newHours =
        FirstWhere([&](double h) { return (newSide(h) < 0) != (newStartSide < 0); }, -2.0, 2.0, 1.0 / 60);
    ASSERT_TRUE(newHours);
    // Both legs must put the target at the point of alteration at nearly the same time. Lines that
    // merely cross, without the target being there at one moment, would give two different times.
    EXPECT_NEAR(*newHours * 60, *hours * 60, 0.5 + Hair);
    const double stored = ExactOf(p, FigureKind::AlterationTime);
    // The stored answer is a time of day, a fraction of a day like the plot times. It is turned
    // into minutes after the last old plot before it is compared.
    EXPECT_NEAR(HoursBetween(oldLeg.lastTime, stored) * 60, *hours * 60, NearMin);
    EXPECT_LT(AngleError(ExactOf(p, FigureKind::AlteredCourse), newLeg.trueCourseDeg), NearDeg);
    EXPECT_NEAR(ExactOf(p, FigureKind::AlteredSpeed), newLeg.trueSpeedKn, NearKn);
    // The change has to be a real one in course or in speed; either alone is enough.
    EXPECT_TRUE(Apart(oldLeg.trueCourseDeg, newLeg.trueCourseDeg) >= 15 - Hair ||
                std::abs(oldLeg.trueSpeedKn - newLeg.trueSpeedKn) >= 3 - Hair);
    EXPECT_GT(Apart(newLeg.trueCourseDeg, newLeg.relCourseDeg), 5 - Hair);
}

void CheckWhichDangerous(const PracticeProblem& p) {
    const Difficulty d = DifficultyOf(p.Id.Level);
    ASSERT_GE(static_cast<int>(p.Targets.size()), d.MinTargets);
    ASSERT_LE(static_cast<int>(p.Targets.size()), d.MaxTargets);
    ASSERT_FALSE(p.Asked.empty());
    EXPECT_EQ(p.Asked[0].Kind, FigureKind::DangerousTarget);
    // One figure asks for the dangerous letter, and each target adds its CPA and TCPA, so four
    // targets make nine.
    EXPECT_EQ(p.Asked.size(), 1 + 2 * p.Targets.size());
    std::string dangerous;
    for (std::size_t i = 0; i < p.Targets.size(); ++i) {
        const WorkedTarget w = WorkWhole(p, i);
        const char letter = p.Targets[i].Letter;
        CheckMotion(p, w, 0.1, i);
        EXPECT_NEAR(ExactOf(p, FigureKind::Cpa, letter), w.cpaNm, NearNm);
        EXPECT_NEAR(ExactOf(p, FigureKind::Tcpa, letter), w.tcpaMin, NearMin);
        // No target may be within three minutes of its CPA either way, so the sign of TCPA, which
        // decides whether a target can be dangerous, is beyond doubt.
        EXPECT_GE(std::abs(w.tcpaMin), 3 - Hair);
        // A target already past its CPA is not dangerous, however near it came. With limits of 2 M
        // and 30 minutes, say, a dangerous one must have a CPA of 1.5 M or less and a TCPA of 27
        // minutes or less, and the others must miss at least one limit by the same margins.
        if (w.cpaNm <= p.CpaLimitNm && w.tcpaMin >= 0 && w.tcpaMin <= p.TcpaLimitMin) {
            dangerous += letter;
            // Clear of the limits by more than a navigator's tolerance.
            EXPECT_LE(w.cpaNm, p.CpaLimitNm - 0.5 + Hair);
            EXPECT_LE(w.tcpaMin, p.TcpaLimitMin - 3 + Hair);
        } else {
            EXPECT_TRUE(w.cpaNm >= p.CpaLimitNm + 0.5 - Hair || w.tcpaMin >= p.TcpaLimitMin + 3 - Hair ||
                        w.tcpaMin <= -3 + Hair)
                << letter << " CPA " << w.cpaNm << " TCPA " << w.tcpaMin;
        }
    }
    ASSERT_EQ(dangerous.size(), 1u) << dangerous;
    EXPECT_EQ(p.Asked[0].ExactLetter, dangerous[0]);
}

void CheckProblem(const PracticeProblem& p) {
    CheckObservations(p);
    // A failed ASSERT in a check leaves that check only, and control comes back here; the caller
    // finds out through HasFailure. There is no default branch, so a new kind needs its case here
    // or only its observations are checked.
    switch (p.Id.Kind) {
        case ProblemKind::Cpa:
            CheckCpa(p);
            break;
        case ProblemKind::TrueMotion:
            CheckTrueMotion(p);
            break;
        case ProblemKind::BowCrossing:
            CheckBowCrossing(p);
            break;
        case ProblemKind::AvoidingAction:
            CheckAvoidingAction(p);
            break;
        case ProblemKind::TrialManoeuvre:
            CheckTrialManoeuvre(p);
            break;
        case ProblemKind::TargetAlters:
            CheckTargetAlters(p);
            break;
        case ProblemKind::WhichDangerous:
            CheckWhichDangerous(p);
            break;
    }
}

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Row {
    std::string name;
    ProblemKind kind;
    int level;
};

// GoogleTest finds this function by the type's namespace and prints the name for the parameter,
// where it would otherwise fall back on its own form.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

std::vector<Row> AllRows() {
    const std::vector<std::pair<ProblemKind, std::string>> kinds{
        {ProblemKind::Cpa, "cpa"},
        {ProblemKind::TrueMotion, "true_motion"},
        {ProblemKind::BowCrossing, "bow_crossing"},
        {ProblemKind::AvoidingAction, "avoiding_action"},
        {ProblemKind::TrialManoeuvre, "trial_manoeuvre"},
        {ProblemKind::TargetAlters, "target_alters"},
        {ProblemKind::WhichDangerous, "which_dangerous"}};
    std::vector<Row> rows;
    // Every kind is paired with every level, which gives names such as cpa_level_1. A kind missing
    // from the list above is not drawn by the large test.
    for (const auto& [kind, name] : kinds) {
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            rows.push_back({name + "_level_" + std::to_string(level), kind, level});
        }
    }
    return rows;
}

class EveryProblemTest : public testing::TestWithParam<Row> {};

TEST_P(EveryProblemTest, IsFairComesBackFromItsCodeAndHoldsTheAnswersOfItsObservations) {
    for (std::uint32_t number = 0; number < SeedsPerRow; ++number) {
        const ProblemId id{GetParam().kind, GetParam().level, number};
        const std::optional<PracticeProblem> p = GenerateProblem(id);
        ASSERT_TRUE(p) << ProblemCode(id);
        // The code goes with each failure below, those inside the check functions included, so the
        // problem can be drawn again from the message alone.
        SCOPED_TRACE(ProblemCode(id));
        ASSERT_EQ(p->Id, id);

        // The identity is written as a code, read back and drawn afresh, and the whole problems
        // are compared. A draw that depended on anything besides the identity, or a code that lost
        // part of it, shows here.
        const CodeReading reading = ReadProblemCode(ProblemCode(id));
        ASSERT_TRUE(reading.Id);
        const std::optional<PracticeProblem> again = GenerateProblem(*reading.Id);
        ASSERT_TRUE(again);
        EXPECT_TRUE(*again == *p);

        // The program's own judgement has to be empty first. The checks after it work the same
        // problem separately, so the two judgements are tested against each other.
        EXPECT_EQ(FairnessFault(*p), "");
        CheckProblem(*p);
        if (HasFailure()) {
            break;  // one problem's faults tell enough
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndLevels, EveryProblemTest, testing::ValuesIn(AllRows()),
                         [](const auto& info) { return info.param.name; });

// One row a kind, in the order of their numbers: named, asking something, and asking of a
// problem of the kind just what the row lists (an avoiding action the one its way gives).
TEST(ProblemKindsTest, EveryKindHasItsRowAndAProblemAsksWhatTheRowLists) {
    std::set<std::string> names;
    for (int k = FirstProblemKind; k <= LastProblemKind; ++k) {
        const auto kind = static_cast<ProblemKind>(k);
        const ProblemKindFacts& facts = FactsOf(kind);
        SCOPED_TRACE(k);
        EXPECT_EQ(facts.Kind, kind);
        // Insertion reports false for a name already in the set, so two kinds cannot share one.
        EXPECT_TRUE(names.insert(facts.Name).second);
        ASSERT_GT(facts.AskedCount, 0);
        const std::optional<PracticeProblem> p = GenerateProblem({kind, 1, 3});
        ASSERT_TRUE(p);
        // With several targets the dangerous letter is asked once and the other listed kinds once
        // per target: three listed kinds and four targets give 1 + 4 * 2 = 9. An avoiding action
        // lists both a new course and a new speed but asks only one of them, hence one less.
        const std::size_t expected =
            facts.SeveralTargets
                ? 1 + p->Targets.size() * static_cast<std::size_t>(facts.AskedCount - 1)
                : static_cast<std::size_t>(facts.AskedCount) - (facts.Part == KindPart::Avoiding ? 1 : 0);
        ASSERT_EQ(p->Asked.size(), expected);
        for (const AskedFigure& figure : p->Asked) {
            const auto* listed =
                std::find(facts.Asked.begin(), facts.Asked.begin() + facts.AskedCount, figure.Kind);
            EXPECT_NE(listed, facts.Asked.begin() + facts.AskedCount) << FigureKey(figure.Kind);
        }
    }
    // A number outside the kinds still gives a row, with an empty name, so a lookup by a wrong
    // kind has something to refer to.
    EXPECT_EQ(FactsOf(static_cast<ProblemKind>(0)).Name, std::string());
}

// Each line breaks one part of the identity just past its end: kinds 0 and 8, levels 0 and 5, and
// the number after the largest. The largest number itself still gives a problem.
TEST(GenerateProblemTest, RefusesWhatNoCodeNames) {
    EXPECT_FALSE(GenerateProblem({static_cast<ProblemKind>(0), 1, 1}));
    EXPECT_FALSE(GenerateProblem({static_cast<ProblemKind>(8), 1, 1}));
    EXPECT_FALSE(GenerateProblem({ProblemKind::Cpa, 0, 1}));
    EXPECT_FALSE(GenerateProblem({ProblemKind::Cpa, 5, 1}));
    EXPECT_FALSE(GenerateProblem({ProblemKind::Cpa, 1, MaxProblemNumber + 1}));
    EXPECT_TRUE(GenerateProblem({ProblemKind::Cpa, 1, MaxProblemNumber}));
}

// The kind takes part in the draw as well as the number. The last check has the same level and
// number as the first problem and must still start from a different plot.
TEST(GenerateProblemTest, NeighbouringNumbersAndKindsDrawDifferentProblems) {
    const PracticeProblem a = *GenerateProblem({ProblemKind::Cpa, 2, 100});
    const PracticeProblem b = *GenerateProblem({ProblemKind::Cpa, 2, 101});
    const PracticeProblem c = *GenerateProblem({ProblemKind::TrueMotion, 2, 100});
    EXPECT_NE(a.Targets[0].Plots[0], b.Targets[0].Plots[0]);
    EXPECT_NE(a.Targets[0].Plots[0], c.Targets[0].Plots[0]);
}

TEST(GenerateProblemTest, LevelFourCarriesPlottingErrorAndTheLowerLevelsNone) {
    // Without error the plots of a target lie on one straight line but for the writing down
    // (0.005 M at most either way); with it, a good many stand well off the line.
    int offAtFour = 0;
    for (std::uint32_t number = 0; number < 200; ++number) {
        for (int level : {3, 4}) {
            const PracticeProblem p = *GenerateProblem({ProblemKind::Cpa, level, number});
            const std::vector<Xy> plots = test::Positions(p.Targets[0], 0, p.Targets[0].PlotCount);
            const test::SearchedLine line = test::SearchLine(plots);
            double worst = 0;
            for (const Xy& q : plots) {
                // The cross product with the line's direction is the distance off the line, taken
                // as absolute since either side counts alike.
                worst = std::max(worst, std::abs(CrossZ(line.dir, q - line.mean)));
            }
            // A tenth of a degree at the farthest plot and a hundredth of a mile bound the
            // writing down.
            const double written = 0.005 + 0.05 * 3.14159265 / 180 * 0.9 * p.RangeNm;
            // At a range of 12 M the bound is 0.005 M plus 0.05 degrees at 10.8 M, about 0.0094 M,
            // together some 0.014 M. Level 3 must keep within it for every number. Level 4 draws
            // its error at random, so only a count over the 200 problems is asked.
            if (level == 3) {
                EXPECT_LE(worst, written) << ProblemCode(p.Id);
            } else if (worst > written) {
                ++offAtFour;
            }
        }
    }
    EXPECT_GT(offAtFour, 50);
}

TEST(ExerciseOfProblemTest, OpensAsAnExerciseWithTheSameObservations) {
    for (int kind = FirstProblemKind; kind <= LastProblemKind; ++kind) {
        for (std::uint32_t number = 0; number < 50; ++number) {
            const PracticeProblem p = *GenerateProblem({static_cast<ProblemKind>(kind), 4, number});
            const Exercise exercise = ExerciseOfProblem(p);
            // An exercise made from a problem must pass the exercise's own rules before it is
            // applied, and its title carries the code, by which the problem can be found again.
            ASSERT_EQ(ExerciseFault(exercise), "") << ProblemCode(p.Id);
            EXPECT_EQ(exercise.Title, ProblemCode(p.Id));
            PlotState state;
            SetStartValues(state);
            ASSERT_TRUE(ApplyExercise(exercise, state));
            EXPECT_EQ(state.OwnCOG, p.OwnCourseDeg);
            EXPECT_EQ(state.OwnSOG, p.OwnSpeedKn);
            EXPECT_EQ(state.RangeNM, p.RangeNm);
            EXPECT_EQ(state.Solve, SolveMode::Observations);
            EXPECT_EQ(state.CpaLimitNm, p.CpaLimitNm);
            ASSERT_EQ(state.Targets.size(), p.Targets.size());
            for (std::size_t i = 0; i < p.Targets.size(); ++i) {
                EXPECT_EQ(state.Targets[i].Letter, p.Targets[i].Letter);
                ASSERT_EQ(state.Targets[i].PlotCount, p.Targets[i].PlotCount);
                for (int k = 0; k < p.Targets[i].PlotCount; ++k) {
                    // Plots are compared exactly: the way through the exercise into the plot state
                    // must not round times, azimuths or distances.
                    EXPECT_EQ(state.Targets[i].Plots[static_cast<std::size_t>(k)],
                              p.Targets[i].Plots[static_cast<std::size_t>(k)]);
                }
            }
        }
    }
}

// Problems drawn once and written down here: a change to the draws, or a machine that draws
// otherwise, shows as a different problem for a code already handed out.
struct PinnedCase {
    const char* name;
    // After the letter come kind, level and number, so P-3-3-7731 is a bow crossing at level 3.
    const char* code;
    double ownCourseDeg, ownSpeedKn;
    int rangeNm;
    std::vector<std::vector<TPlot>> targets;
};

class PinnedProblemTest : public testing::TestWithParam<PinnedCase> {};

TEST_P(PinnedProblemTest, DrawsTheSameObservations) {
    const PinnedCase& c = GetParam();
    const CodeReading reading = ReadProblemCode(c.code);
    ASSERT_TRUE(reading.Id);
    const PracticeProblem p = *GenerateProblem(*reading.Id);
    EXPECT_EQ(p.OwnCourseDeg, c.ownCourseDeg);
    EXPECT_EQ(p.OwnSpeedKn, c.ownSpeedKn);
    EXPECT_EQ(p.RangeNm, c.rangeNm);
    ASSERT_EQ(p.Targets.size(), c.targets.size());
    for (std::size_t i = 0; i < c.targets.size(); ++i) {
        const Target& t = p.Targets[i];
        ASSERT_EQ(static_cast<std::size_t>(t.PlotCount), c.targets[i].size());
        for (std::size_t k = 0; k < c.targets[i].size(); ++k) {
            // Equality is exact, so an azimuth drawn as 9.3 must be the same double as the literal
            // 9.3. A value off by its last bit fails here, which is wanted: the same code has to
            // give the same problem everywhere.
            EXPECT_EQ(t.Plots[k], c.targets[i][k]) << "target " << i << " plot " << k;
        }
    }
}

// The time goes through whole milliseconds before the one division: 19:42 is 1182 minutes,
// 70920000 ms, or about 0.8208 of a day. Another order of the arithmetic could differ in the last
// bit and fail the exact comparison.
constexpr double At(int h, int m) {
    return (h * 60 + m) * 60000 / 86400000.0;
}

INSTANTIATE_TEST_SUITE_P(Codes, PinnedProblemTest,
                         testing::Values(PinnedCase{"cpa",
                                                    "P-1-1-7731",
                                                    339,
                                                    13,
                                                    9,
                                                    {
                                                        {{At(19, 42), 9.3, 7.60},
                                                         {At(19, 48), 9.1, 7.05},
                                                         {At(19, 54), 8.7, 6.51}},
                                                    }},
                                         PinnedCase{"true_motion",
                                                    "P-2-2-7731",
                                                    90,
                                                    10,
                                                    9,
                                                    {
                                                        {{At(19, 45), 74.8, 6.81},
                                                         {At(19, 49), 63.9, 5.20},
                                                         {At(19, 53), 44.8, 3.93},
                                                         {At(19, 57), 14.7, 3.40}},
                                                    }},
                                         PinnedCase{"bow_crossing",
                                                    "P-3-3-7731",
                                                    326,
                                                    18,
                                                    6,
                                                    {
                                                        {{At(2, 30), 244.9, 4.00},
                                                         {At(2, 35), 249.0, 3.59},
                                                         {At(2, 41), 255.3, 3.13},
                                                         {At(2, 44), 259.2, 2.92},
                                                         {At(2, 48), 265.3, 2.66}},
                                                    }},
                                         PinnedCase{"avoiding_action",
                                                    "P-4-2-7731",
                                                    45,
                                                    17,
                                                    24,
                                                    {
                                                        {{At(8, 34), 23.4, 17.60},
                                                         {At(8, 38), 23.3, 16.54},
                                                         {At(8, 42), 23.2, 15.48},
                                                         {At(8, 46), 23.1, 14.43}},
                                                    }},
                                         PinnedCase{"trial_manoeuvre",
                                                    "P-5-4-7731",
                                                    103,
                                                    9,
                                                    24,
                                                    {
                                                        {{At(21, 53), 104.9, 21.02},
                                                         {At(21, 56), 104.3, 19.57},
                                                         {At(22, 2), 104.6, 17.05},
                                                         {At(22, 8), 105.2, 14.48}},
                                                    }},
                                         PinnedCase{"target_alters",
                                                    "P-6-4-7731",
                                                    276,
                                                    14,
                                                    12,
                                                    {
                                                        {{At(10, 46), 338.5, 9.44},
                                                         {At(10, 50), 334.6, 9.07},
                                                         {At(10, 56), 328.8, 8.62},
                                                         {At(11, 1), 323.1, 8.25},
                                                         {At(11, 6), 324.3, 7.77},
                                                         {At(11, 11), 326.9, 7.02},
                                                         {At(11, 17), 331.8, 6.37},
                                                         {At(11, 21), 335.6, 5.97}},
                                                    }},
                                         PinnedCase{"which_dangerous",
                                                    "P-7-3-7731",
                                                    234,
                                                    24,
                                                    24,
                                                    {
                                                        {{At(16, 23), 271.7, 12.61},
                                                         {At(16, 27), 274.0, 11.48},
                                                         {At(16, 31), 276.8, 10.37},
                                                         {At(16, 37), 282.3, 8.76}},
                                                        {{At(16, 23), 262.1, 15.39},
                                                         {At(16, 27), 263.1, 14.06},
                                                         {At(16, 31), 264.2, 12.74},
                                                         {At(16, 37), 266.4, 10.77}},
                                                        {{At(16, 23), 226.5, 9.70},
                                                         {At(16, 27), 226.5, 7.85},
                                                         {At(16, 31), 226.5, 6.00},
                                                         {At(16, 37), 226.5, 3.23}},
                                                        {{At(16, 23), 265.8, 4.33},
                                                         {At(16, 27), 289.2, 2.72},
                                                         {At(16, 31), 338.9, 2.26},
                                                         {At(16, 37), 24.7, 4.33}},
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Problems a fair draw never gives, built from fair ones, and refused.
PracticeProblem Drawn(ProblemKind kind, std::uint32_t number) {
    // The level is fixed at 2, below the one that adds plotting error. Each test spoils one thing
    // in the problem, and the fault text expected is compared whole.
    return *GenerateProblem({kind, 2, number});
}

TEST(FairnessTest, APlotOffTheFaceIsRefused) {
    PracticeProblem p = Drawn(ProblemKind::Cpa, 5);
    // The plot is still inside the range itself but beyond the nine tenths that plots may use.
    p.Targets[0].Plots[0].Distance = 0.95 * p.RangeNm;
    EXPECT_EQ(FairnessFault(p), "target A: a plot off the face");
}

TEST(FairnessTest, AStillTargetIsRefused) {
    PracticeProblem p = Drawn(ProblemKind::Cpa, 6);
    Target& a = p.Targets[0];
    // The first plot stays as the base and the others keep their times, so only the motion between
    // them is changed.
    for (int i = 1; i < a.PlotCount; ++i) {
        // A hundredth of a mile from one plot to the next: about 0.1 to 0.2 kn.
        a.Plots[static_cast<std::size_t>(i)].Azimuth = a.Plots[0].Azimuth;
        a.Plots[static_cast<std::size_t>(i)].Distance = a.Plots[0].Distance + 0.01 * i;
    }
    EXPECT_EQ(FairnessFault(p), "target A: relative speed too low");
}

TEST(FairnessTest, ATrueCourseAlongTheRelativeOneIsRefused) {
    // With the own ship all but stopped the target's true motion is its relative motion.
    PracticeProblem p = Drawn(ProblemKind::TrueMotion, 7);
    // The plots are untouched, so the relative motion stays and only the own ship's share of the
    // true motion shrinks. For a target at 10 kn, 0.1 kn turns the true course by less than 0.6
    // degrees, well under the 5 required.
    p.OwnSpeedKn = 0.1;
    EXPECT_EQ(FairnessFault(p), "target A: true course too near the relative course");
}

TEST(FairnessTest, APassingTooSoonIsRefused) {
    PracticeProblem p = Drawn(ProblemKind::Cpa, 8);
    // The first plots dropped and the last shifted on until the CPA lies two minutes ahead
    // is more than a test should build; instead the target is observed from its CPA on.
    Target& a = p.Targets[0];
    const WorkedTarget w = Work(p.OwnCourseDeg, p.OwnSpeedKn, a, 0, a.PlotCount);
    // Every plot is moved along the relative course by the same run, which leaves speed and CPA as
    // they were and brings the TCPA down to two minutes. A TCPA of 20 at 12 kn means 18 minutes,
    // or 3.6 M.
    const double shiftHours = (w.tcpaMin - 2.0) / 60;
    for (int i = 0; i < a.PlotCount; ++i) {
        TPlot& plot = a.Plots[static_cast<std::size_t>(i)];
        const Xy moved = Polar(plot.Azimuth, plot.Distance) + w.line.dir * (w.relSpeedKn * shiftHours);
        plot.Azimuth = Compass(moved);
        plot.Distance = Len(moved);
    }
    EXPECT_EQ(FairnessFault(p), "TCPA not ahead");
}

TEST(FairnessTest, TwoDangerousTargetsAreRefused) {
    PracticeProblem p = Drawn(ProblemKind::WhichDangerous, 9);
    const char dangerous = p.Asked[0].ExactLetter;
    for (Target& t : p.Targets) {
        if (t.Letter != dangerous) {
            const char letter = t.Letter;
            // The copy overwrites the letter too, so it was saved beforehand and is put back
            // after. The target then moves exactly as the dangerous one does under its own letter.
            // One copy is enough, hence the break.
            t = p.Targets[static_cast<std::size_t>(dangerous - 'A')];
            t.Letter = letter;
            break;
        }
    }
    EXPECT_EQ(FairnessFault(p), "not exactly one dangerous target");
}

TEST(FairnessTest, AnAlterationOutsideItsIntervalIsRefused) {
    // Taking the first observation after the alteration as the last one before it puts the
    // meeting of the two lines outside the interval that this split claims.
    PracticeProblem p = Drawn(ProblemKind::TargetAlters, 11);
    p.PlotsBeforeAlteration += 1;
    EXPECT_EQ(FairnessFault(p), "the alteration does not fall between the two observations");
}

TEST(FairnessTest, AnAlterationWithOneLegOfOnePlotIsRefused) {
    PracticeProblem p = Drawn(ProblemKind::TargetAlters, 12);
    // A single plot on the old leg has no direction, so there is no first line to meet the second.
    p.PlotsBeforeAlteration = 1;
    EXPECT_EQ(FairnessFault(p), "the two legs give no point of alteration");
}

}  // namespace
}  // namespace orvik
