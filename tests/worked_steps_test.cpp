// The worked solution's drawing steps against geometry worked here: the plots where the
// observations put them, the line the searched fit gives, the CPA square to it, the triangle
// e-r-m of both ships' runs, the tangent to the required CPA circle and the own vector that
// gives it, the alteration where the two searched lines meet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "independent_plot.h"
#include "training/problem_code.h"
#include "training/problem_generator.h"
#include "training/worked_steps.h"

namespace orvik {
namespace {

using test::Apart;
using test::Compass;
using test::CrossZ;
using test::Dot;
using test::HoursBetween;
using test::Len;
using test::Polar;
using test::Work;
using test::WorkedTarget;
using test::Xy;

// Applied where the searched line or a constructed crossing enters a comparison. Points taken
// straight from the plots are held to 1e-12 instead, as no fit stands between them and the
// observation.
constexpr double Near = 1e-6;  // miles, well inside a pencil's width at any range

// East goes first and north second, so a step's points can be mixed with the test's own Xy
// geometry. The own ship is at the origin.
Xy At(PlaneVector p) {
    return {p.East, p.North};
}

// The distance of a point from the infinite line through a step line.
double OffLine(Xy point, const StepLine& line) {
    const Xy from = At(line.FromNm);
    const Xy along = At(line.ToNm) - from;
    // The cross product is the area of a parallelogram on the line; divided by the base it leaves
    // the height. For the origin and the line (0, 6) to (6, 0) that is 36 / 8.49 = 4.24. A line
    // whose ends coincide gives 0 / 0, and NaN fails the callers' comparisons.
    return std::abs(CrossZ(along, point - from)) / Len(along);
}

// Gives the first step with both this exact title and this letter, or null. The pointer looks into
// the caller's vector, so it must not outlive it. The titles are part of what is tested: rewording
// one in the solution makes the lookups here come back null.
const WorkedStep* Find(const std::vector<WorkedStep>& steps, const std::string& title, char letter) {
    for (const WorkedStep& step : steps) {
        if (step.Title == title && step.Letter == letter) {
            return &step;
        }
    }
    return nullptr;
}

// Gives the first line of the kind, or null. Where a step has two lines of one kind that both
// matter, as in CheckAlteration, the lines are taken by index.
const StepLine* LineOf(const WorkedStep& step, StepLineKind kind) {
    for (const StepLine& line : step.Lines) {
        if (line.Kind == kind) {
            return &line;
        }
    }
    return nullptr;
}

// The label must match exactly: "r" is the corner on the old own vector and "r'" the one on the
// new.
const StepPoint* PointNamed(const WorkedStep& step, const std::string& label) {
    for (const StepPoint& point : step.Points) {
        if (point.Label == label) {
            return &point;
        }
    }
    return nullptr;
}

// Takes a fraction of a day. Rounding to whole minutes comes before the split, so a minute figure
// of 60 cannot appear, and the remainder wraps midnight: 0.9999 is 1439.86 minutes, rounds to 1440
// and is written 00:00.
std::string HoursMinutes(double timeOfDay) {
    const long minutes = std::lround(timeOfDay * 24 * 60) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

// Steps 1 to 3 of one target against its searched line.
void CheckTrackSteps(const std::vector<WorkedStep>& steps, const Target& target, const WorkedTarget& w) {
    const WorkedStep* plots = Find(steps, "Plots and relative-motion line", target.Letter);
    ASSERT_NE(plots, nullptr);
    // Asserted rather than expected, because the loop below indexes the points by plot number.
    ASSERT_EQ(plots->Points.size(), static_cast<std::size_t>(target.PlotCount));
    for (int i = 0; i < target.PlotCount; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        const StepPoint& point = plots->Points[static_cast<std::size_t>(i)];
        // The marks stay at the observed bearing and distance; they are not moved on to the fitted
        // line.
        EXPECT_LT(Len(At(point.AtNm) - Polar(plot.Azimuth, plot.Distance)), 1e-12);
        EXPECT_EQ(point.Label, HoursMinutes(plot.Time));
    }
    const StepLine* line = LineOf(*plots, StepLineKind::RelativeMotion);
    ASSERT_NE(line, nullptr);
    // A point on the line and, next, its direction: the two together fix it, where one alone would
    // leave it free to turn or to shift.
    EXPECT_LT(OffLine(w.line.mean, *line), Near);
    EXPECT_LT(std::abs(CrossZ(w.line.dir, At(line->ToNm) - At(line->FromNm))) /
                  Len(At(line->ToNm) - At(line->FromNm)),
              1e-7);
    // It starts where the first plot stands square to the line.
    const Xy first = test::Positions(target, 0, 1)[0];
    // The projection relies on the direction having unit length. With mean (2, 5), direction (0,
    // 1) and a first plot at (2.1, 8), the product is 3 and the foot is (2, 8).
    const Xy foot = w.line.mean + w.line.dir * Dot(first - w.line.mean, w.line.dir);
    EXPECT_LT(Len(At(line->FromNm) - foot), Near);

    const WorkedStep* relative = Find(steps, "Relative course and speed", target.Letter);
    ASSERT_NE(relative, nullptr);
    const StepLine* run = LineOf(*relative, StepLineKind::RelativeVector);
    ASSERT_NE(run, nullptr);
    const std::vector<Xy> p = test::Positions(target, 0, target.PlotCount);
    // This run joins the first and last plots as observed, so it need not be exactly parallel to
    // the fitted line of step 1.
    EXPECT_LT(Len(At(run->FromNm) - p.front()), 1e-12);
    EXPECT_LT(Len(At(run->ToNm) - p.back()), 1e-12);
    EXPECT_TRUE(run->Arrow);

    const WorkedStep* cpa = Find(steps, "CPA and TCPA", target.Letter);
    ASSERT_NE(cpa, nullptr);
    const StepLine* square = LineOf(*cpa, StepLineKind::CpaLine);
    ASSERT_NE(square, nullptr);
    // The CPA line starts from the own ship, which is the origin of the plot.
    EXPECT_LT(Len(At(square->FromNm)), 1e-12);
    const Xy cpaPoint = At(square->ToNm);
    EXPECT_NEAR(Len(cpaPoint), w.cpaNm, Near);
    EXPECT_LT(Len(cpaPoint - w.cpaPoint), Near);
    // On the line, and square to it.
    EXPECT_LT(std::abs(CrossZ(w.line.dir, cpaPoint - w.line.mean)), Near);
    EXPECT_LT(std::abs(Dot(w.line.dir, cpaPoint)), Near);
    // The line drawn in step 1 reaches the CPA when it lies ahead.
    if (w.tcpaMin > 0) {
        // With the CPA already past, the end of the line is left unchecked.
        EXPECT_LT(Len(At(line->ToNm) - w.cpaPoint), Near);
    }
}

// The triangle e-r-m: e to r the own ship's run over the time of the plots, r the first plot,
// m the last, e to m the target's run over the ground.
void CheckTriangle(const WorkedStep& step, const PracticeProblem& p, const WorkedTarget& w, Xy r, Xy m) {
    const StepPoint* e = PointNamed(step, "e");
    const StepPoint* rPoint = PointNamed(step, "r");
    const StepPoint* mPoint = PointNamed(step, "m");
    ASSERT_TRUE(e && rPoint && mPoint);
    EXPECT_LT(Len(At(rPoint->AtNm) - r), 1e-12);
    EXPECT_LT(Len(At(mPoint->AtNm) - m), 1e-12);
    // The sides of the triangle are runs in miles, not speeds, so knots are multiplied by this
    // time: 13 kn over 12 minutes is 0.2 h and a side of 2.6 M.
    const double hours = HoursBetween(w.firstTime, w.lastTime);
    // Going from e to r must be the own ship's run, which fixes e once r is known to be the first
    // plot.
    EXPECT_LT(Len(r - At(e->AtNm) - Polar(p.OwnCourseDeg, p.OwnSpeedKn * hours)), 1e-9);
    const StepLine* trueRun = LineOf(step, StepLineKind::TrueVector);
    ASSERT_NE(trueRun, nullptr);
    const Xy run = At(trueRun->ToNm) - At(trueRun->FromNm);
    EXPECT_LT(Apart(Compass(run), w.trueCourseDeg), 1e-7);
    EXPECT_NEAR(Len(run), w.trueSpeedKn * hours, 1e-9);
    EXPECT_TRUE(LineOf(step, StepLineKind::OwnVector) && LineOf(step, StepLineKind::RelativeVector));
}

// Needs a problem that carries an avoiding task, as it is dereferenced at once. The checks build
// on one another: the point of action starts the new line, and the new line gives the direction
// that the relative side of the new triangle must have.
void CheckAvoiding(const std::vector<WorkedStep>& steps, const PracticeProblem& p, const WorkedTarget& w) {
    const AvoidingTask& task = *p.Avoiding;
    const WorkedStep* act = Find(steps, "Point of action", 'A');
    ASSERT_NE(act, nullptr);
    ASSERT_EQ(act->Points.size(), 1u);
    const Xy actAt = At(act->Points[0].AtNm);
    EXPECT_NEAR(Len(actAt), task.ActionRangeNm, Near);
    // On the present track: the fitted place at the last plot carried on at the run of the plots.
    const test::Present present = test::PresentOf(p);
    // Dividing by the length of the relative velocity turns the cross product into miles off the
    // track.
    EXPECT_LT(std::abs(CrossZ(present.relVel, actAt - present.at)) / Len(present.relVel), Near);
    ASSERT_EQ(act->Circles.size(), 1u);
    // Compared exactly, since the radius is the task's own figure and nothing is calculated on the
    // way.
    EXPECT_EQ(act->Circles[0].RadiusNm, task.ActionRangeNm);

    const WorkedStep* line = Find(steps, "New relative-motion line", 'A');
    ASSERT_NE(line, nullptr);
    const StepLine* newLine = LineOf(*line, StepLineKind::RelativeMotion);
    ASSERT_NE(newLine, nullptr);
    EXPECT_LT(Len(At(newLine->FromNm) - actAt), Near);
    // A tangent to the required CPA circle.
    EXPECT_NEAR(OffLine({}, *newLine), task.RequiredCpaNm, Near);

    const WorkedStep* own = Find(steps, "New own vector", 'A');
    ASSERT_NE(own, nullptr);
    const StepPoint* e = PointNamed(*own, "e");
    const StepPoint* r2 = PointNamed(*own, "r'");
    const StepPoint* m = PointNamed(*own, "m");
    ASSERT_TRUE(e && r2 && m);
    const double hours = HoursBetween(w.firstTime, w.lastTime);
    // From e to r' and on from r' to m adds up to e to m, the target's run over the ground. The
    // own ship's manoeuvre does not change that run, so m keeps its place and r' moves.
    const Xy newOwn = At(r2->AtNm) - At(e->AtNm);
    const Xy newRel = At(m->AtNm) - At(r2->AtNm);
    const Xy lineDir = At(newLine->ToNm) - At(newLine->FromNm);
    // Divided by both lengths this is the sine of the angle between them, so the limit does not
    // depend on how long the lines are drawn.
    EXPECT_LT(std::abs(CrossZ(newRel, lineDir)) / (Len(newRel) * Len(lineDir)), 1e-9);
    // Parallel is not enough: a vector pointing back along the line would pass the check above.
    EXPECT_GT(Dot(newRel, lineDir), 0);
    // The quantity that is kept and the one that is asked change places here. Altering course
    // keeps the length of the own vector and asks for its direction; otherwise the direction is
    // kept and the asked speed sets the length.
    if (task.Way == AvoidingWay::CourseToStarboard) {
        EXPECT_NEAR(Len(newOwn), p.OwnSpeedKn * hours, 1e-9);
        EXPECT_LT(Apart(Compass(newOwn), p.Asked[0].Exact), 1e-7);
        // With the speed kept, r' must lie on a circle of the own run's length: 2.6 M for 13 kn
        // over 12 minutes.
        EXPECT_NEAR(own->Circles.at(0).RadiusNm, p.OwnSpeedKn * hours, 1e-12);
    } else {
        EXPECT_LT(Apart(Compass(newOwn), p.OwnCourseDeg), 1e-7);
        EXPECT_NEAR(Len(newOwn), p.Asked[0].Exact * hours, 1e-9);
    }
}

// Needs a problem with a trial manoeuvre. The target is carried to the moment of the alteration,
// and the remaining steps are checked from there with the new own velocity.
void CheckTrial(const std::vector<WorkedStep>& steps, const PracticeProblem& p, const WorkedTarget& w) {
    const test::Present present = test::PresentOf(p);
    // The velocity is per hour and the delay in minutes: at 20 kn a delay of 6 minutes carries the
    // target 2 M.
    const Xy atAlteration = present.at + present.relVel * (p.Trial->Start.DelayMin / 60);
    const WorkedStep* alters = Find(steps, "Own ship alters", 'A');
    ASSERT_NE(alters, nullptr);
    EXPECT_LT(Len(At(alters->Points.at(0).AtNm) - atAlteration), 1e-9);

    const WorkedStep* own = Find(steps, "New relative motion", 'A');
    ASSERT_NE(own, nullptr);
    const StepPoint* e = PointNamed(*own, "e");
    const StepPoint* r2 = PointNamed(*own, "r'");
    ASSERT_TRUE(e && r2);
    const double hours = HoursBetween(w.firstTime, w.lastTime);
    const Xy newOwn = Polar(p.Trial->Alteration.CourseDeg, p.Trial->Alteration.SpeedKn);
    // The velocity is scaled by the time of the plots, as the triangle shows runs over that time.
    EXPECT_LT(Len(At(r2->AtNm) - At(e->AtNm) - newOwn * hours), 1e-9);

    const WorkedStep* cpa = Find(steps, "CPA after the alteration", 'A');
    ASSERT_NE(cpa, nullptr);
    const StepLine* newLine = LineOf(*cpa, StepLineKind::RelativeMotion);
    ASSERT_NE(newLine, nullptr);
    EXPECT_LT(Len(At(newLine->FromNm) - atAlteration), 1e-9);
    // Takes the new own velocity and the target's unchanged true velocity, with the own ship back
    // at the origin and the target where it stands at the alteration. None of the drawn lines
    // enter, so the comparison is independent of them.
    const test::Passing passing = test::Simulate({}, newOwn, atAlteration, present.trueVel, 0.0, 48.0);
    EXPECT_NEAR(OffLine({}, *newLine), passing.cpaNm, Near);
    // Near the closest approach the distance hardly changes with time, so the place is less
    // sharply fixed than the distance and gets a wider tolerance.
    EXPECT_LT(Len(At(LineOf(*cpa, StepLineKind::CpaLine)->ToNm) - passing.cpaPoint), 1e-5);
}

void CheckAlteration(const std::vector<WorkedStep>& steps, const PracticeProblem& p) {
    const Target& t = p.Targets[0];
    // Plots before this index belong to the old leg, and the plot at it is the first of the new
    // one: with a split of 3, plots 0 to 2 are old.
    const int split = p.PlotsBeforeAlteration;
    const WorkedTarget oldLeg = Work(p.OwnCourseDeg, p.OwnSpeedKn, t, 0, split);
    const WorkedTarget newLeg = Work(p.OwnCourseDeg, p.OwnSpeedKn, t, split, t.PlotCount);
    // Where the two searched lines cross: the old line's point whose side of the new line
    // changes, found by halving along the old line.
    const auto side = [&](double s) {
        // The sign tells on which side of the new line the point lies that is s along the old line
        // from its mean.
        return CrossZ(newLeg.line.dir, oldLeg.line.mean + oldLeg.line.dir * s - newLeg.line.mean);
    };
    double lo = -100, hi = 100;
    // Halving needs a change of side between the two ends. Parallel legs, or a crossing more than
    // 100 away, stop the check here.
    ASSERT_NE(side(lo) < 0, side(hi) < 0);
    // More rounds than needed: 60 halvings already bring the bracket of 200 down to about 2e-16.
    // Once the ends are neighbouring numbers, further rounds do no harm.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        ((side(mid) < 0) == (side(lo) < 0) ? lo : hi) = mid;
    }
    const Xy meeting = oldLeg.line.mean + oldLeg.line.dir * lo;

    const WorkedStep* lines = Find(steps, "Plots and relative-motion lines", 'A');
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Points.size(), static_cast<std::size_t>(t.PlotCount));
    ASSERT_EQ(lines->Lines.size(), 2u);
    // The old line ends where the new one begins, so the drawn track bends at the alteration
    // without a gap.
    EXPECT_LT(Len(At(lines->Lines[0].ToNm) - meeting), Near);
    EXPECT_LT(Len(At(lines->Lines[1].FromNm) - meeting), Near);
    EXPECT_LT(OffLine(oldLeg.line.mean, lines->Lines[0]), Near);
    EXPECT_LT(OffLine(newLeg.line.mean, lines->Lines[1]), Near);

    const WorkedStep* turn = Find(steps, "Time of the alteration", 'A');
    ASSERT_NE(turn, nullptr);
    EXPECT_LT(Len(At(turn->Points.at(0).AtNm) - meeting), Near);

    const WorkedStep* triangle = Find(steps, "Plotting triangle e-r-m", 'A');
    ASSERT_NE(triangle, nullptr);
    const std::vector<Xy> plots = test::Positions(t, 0, t.PlotCount);
    // The triangle is built from the new leg alone, so r is the first plot after the alteration
    // and not the first plot of the target.
    CheckTriangle(*triangle, p, newLeg, plots[static_cast<std::size_t>(split)], plots.back());
}

// Checks what holds for all kinds first, then what belongs to the problem's kind. An assertion
// that fails in a helper leaves that helper only and the rest still runs, so the caller has to ask
// for failures itself.
void CheckSteps(const PracticeProblem& p) {
    // The default locale facts go with the colon that HoursMinutes writes.
    const std::vector<WorkedStep> steps = WorkedSteps(p, LocaleFacts{});
    ASSERT_FALSE(steps.empty());
    for (const WorkedStep& step : steps) {
        EXPECT_FALSE(step.Title.empty());
        EXPECT_FALSE(step.Explanation.empty()) << step.Title;
        // The drawing puts an explanation on the picture as one row of text, which has no room for
        // a line break.
        EXPECT_EQ(step.Explanation.find('\n'), std::string::npos) << step.Title;
    }
    // One line through plots from before and after an alteration would fit neither leg, so the
    // checks of a single track are passed over.
    if (p.Id.Kind == ProblemKind::TargetAlters) {
        CheckAlteration(steps, p);
        return;
    }
    for (const Target& target : p.Targets) {
        CheckTrackSteps(steps, target, Work(p.OwnCourseDeg, p.OwnSpeedKn, target, 0, target.PlotCount));
    }
    const Target& a = p.Targets[0];
    const WorkedTarget w = Work(p.OwnCourseDeg, p.OwnSpeedKn, a, 0, a.PlotCount);
    const std::vector<Xy> plots = test::Positions(a, 0, a.PlotCount);
    const WorkedStep* triangle = Find(steps, "Plotting triangle e-r-m", 'A');
    const bool trueMotion = p.Id.Kind == ProblemKind::TrueMotion ||
                            p.Id.Kind == ProblemKind::AvoidingAction ||
                            p.Id.Kind == ProblemKind::TrialManoeuvre;
    // Compared both ways: a triangle drawn for a kind that does not ask for true motion fails,
    // just as a missing one does.
    ASSERT_EQ(triangle != nullptr, trueMotion);
    if (triangle) {
        CheckTriangle(*triangle, p, w, plots.front(), plots.back());
    }
    switch (p.Id.Kind) {
        case ProblemKind::TrueMotion: {
            const WorkedStep* aspect = Find(steps, "Aspect", 'A');
            ASSERT_NE(aspect, nullptr);
            const StepLine* heading = LineOf(*aspect, StepLineKind::Heading);
            ASSERT_NE(heading, nullptr);
            // The heading is drawn from the target's last plot, where it was last observed.
            EXPECT_LT(Len(At(heading->FromNm) - plots.back()), 1e-12);
            EXPECT_LT(Apart(Compass(At(heading->ToNm) - At(heading->FromNm)), w.trueCourseDeg), 1e-7);
            break;
        }
        case ProblemKind::BowCrossing: {
            const WorkedStep* bow = Find(steps, "Bow crossing", 'A');
            ASSERT_NE(bow, nullptr);
            const Xy crossing = At(bow->Points.at(0).AtNm);
            // On the own heading line, ahead, and on the target's line.
            EXPECT_LT(std::abs(CrossZ(Polar(p.OwnCourseDeg, 1), crossing)), Near);
            // The cross product is also zero astern, so the sign of this product is what places
            // the crossing ahead.
            EXPECT_GT(Dot(Polar(p.OwnCourseDeg, 1), crossing), 0);
            EXPECT_LT(std::abs(CrossZ(w.line.dir, crossing - w.line.mean)), Near);
            break;
        }
        case ProblemKind::AvoidingAction:
            CheckAvoiding(steps, p, w);
            break;
        case ProblemKind::TrialManoeuvre:
            CheckTrial(steps, p, w);
            break;
        case ProblemKind::WhichDangerous: {
            // The letter is 0 because this step belongs to no single target.
            const WorkedStep* danger = Find(steps, "Dangerous target", 0);
            ASSERT_NE(danger, nullptr);
            EXPECT_EQ(danger->Circles.at(0).RadiusNm, p.CpaLimitNm);
            // The letter is made a string first; adding a char to the literal would move a pointer
            // instead of joining text. For B the text looked for is "B (CPA".
            const std::string named = std::string(1, p.Asked[0].ExactLetter) + " (CPA";
            EXPECT_NE(danger->Explanation.find(named), std::string::npos) << danger->Explanation;
            break;
        }
        // The CPA kind has nothing beyond the common steps, and the altering target has already
        // returned above.
        default:
            break;
    }
}

// The name becomes the end of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct KindRow {
    const char* name;
    ProblemKind kind;
};

// Found by GoogleTest through the type's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const KindRow& row, std::ostream* os) {
    *os << row.name;
}

// Carries the parameter alone. The plain TEST of the same name further down does not derive from
// it.
class WorkedStepsTest : public testing::TestWithParam<KindRow> {};

TEST_P(WorkedStepsTest, DrawTheExactGeometryOfTheObservations) {
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        for (std::uint32_t number = 0; number < 150; ++number) {
            const PracticeProblem p = *GenerateProblem({GetParam().kind, level, number});
            // Puts the problem's code in the failure message, from which the same problem can be
            // generated again.
            SCOPED_TRACE(ProblemCode(p.Id));
            CheckSteps(p);
            // Stops at the first problem that fails, so one fault does not repeat its messages
            // over hundreds of problems.
            if (HasFailure()) {
                return;
            }
        }
    }
}

// A kind is tested only if it has a row here; a new one also needs its own case in CheckSteps if
// it draws steps of its own.
INSTANTIATE_TEST_SUITE_P(Kinds, WorkedStepsTest,
                         testing::Values(KindRow{"cpa", ProblemKind::Cpa},
                                         KindRow{"true_motion", ProblemKind::TrueMotion},
                                         KindRow{"bow_crossing", ProblemKind::BowCrossing},
                                         KindRow{"avoiding_action", ProblemKind::AvoidingAction},
                                         KindRow{"trial_manoeuvre", ProblemKind::TrialManoeuvre},
                                         KindRow{"target_alters", ProblemKind::TargetAlters},
                                         KindRow{"which_dangerous", ProblemKind::WhichDangerous}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkedStepsTest, FiguresAreWrittenUnderTheLocale) {
    // P-1-1-7731: own ship 339 at 13 kn; A at 19:42 009.3 7.60, 19:48 009.1 7.05, 19:54 008.7 6.51.
    const PracticeProblem p = *GenerateProblem(*ReadProblemCode("P-1-1-7731").Id);
    const WorkedTarget w = Work(p.OwnCourseDeg, p.OwnSpeedKn, p.Targets[0], 0, 3);
    LocaleFacts locale;
    locale.DecimalSeparator = ",";
    locale.TimeSeparator = ".";
    const std::vector<WorkedStep> steps = WorkedSteps(p, locale);
    char cpa[32];
    std::snprintf(cpa, sizeof cpa, "CPA %.1f M", w.cpaNm);
    // The expected text is printed with a decimal point and then given the comma. This relies on
    // the program running under the C numeric locale: without a point in the text, replace would
    // throw.
    std::string expected = cpa;
    expected.replace(expected.find('.'), 1, ",");
    const WorkedStep* step = Find(steps, "CPA and TCPA", 'A');
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Points.at(0).Label, expected);
    EXPECT_EQ(Find(steps, "Plots and relative-motion line", 'A')->Points.at(0).Label, "19.42");
    // Both times take the locale's separator, while the difference, 19:42 to 19:54, is given in
    // whole minutes.
    EXPECT_NE(Find(steps, "Relative course and speed", 'A')->Explanation.find("From 19.42 to 19.54 (12 min)"),
              std::string::npos);
}

}  // namespace
}  // namespace orvik
