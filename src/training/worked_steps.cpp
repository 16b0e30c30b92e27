/*
 * Builds the worked solution of a practice problem as a list of steps, pairing a sentence with the
 * lines, points and circles that illustrate it. WorkedSteps solves the problem once, wraps a
 * target's plots and its solution in a Track, and appends steps according to the kind of problem.
 * The figures in the sentences come from that solution, while the geometry is laid out in nautical
 * miles east and north of own ship, which stands at the origin. Later steps take up points and
 * names that earlier ones introduced, so the order of appending is the order of the explanation.
 */
#include "training/worked_steps.h"

#include <algorithm>
#include <cmath>

#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/nav_maths.h"
#include "solution/target_motion.h"
#include "training/problem_answers.h"

namespace orvik {

namespace {

// The solution keeps times in hours, which suit speeds in knots; the sentences give minutes.
constexpr double MinutesPerHour = 60.0;

// Figures as the steps write them.
class Words {
public:
    // Keeps a reference to the locale, so a Words object must not outlive the one it was made
    // from.
    explicit Words(const LocaleFacts& locale) : locale_(locale) {}
    std::string Miles(double nm) const { return FormatFloat("0.0", nm, locale_) + " M"; }
    // Two decimals for runs along a line, which can be short: 6 min at 14 kn is 1.40 M.
    std::string FineMiles(double nm) const { return FormatFloat("0.00", nm, locale_) + " M"; }
    std::string Course(double deg) const { return FormatFloat("000.0", NormalDeg(deg), locale_) + "\u00B0"; }
    std::string Bearing(double deg) const { return FormatFloat("000", WholeDeg(deg), locale_) + "\u00B0"; }
    std::string Knots(double kn) const { return FormatFloat("0.0", kn, locale_) + " kn"; }
    std::string Minutes(double min) const { return FormatFloat("0.0", min, locale_) + " min"; }
    std::string WholeMinutes(double min) const { return FormatFloat("0", min, locale_) + " min"; }
    // An observation's time, which falls on a whole minute: "10:06".
    std::string PlotTime(double timeOfDay) const { return ClockMinutesText(timeOfDay, locale_); }
    // A worked-out time, to the second.
    std::string Clock(double timeOfDay) const { return ClockTimeText(timeOfDay, locale_); }

private:
    const LocaleFacts& locale_;
};

// The observation as it was taken, which may lie a little off the fitted line. Track::Along and
// Track::OnLine together give its place on the line.
PlaneVector PlotAt(const TPlot& plot) {
    return Toward(plot.Azimuth, plot.Distance);
}

// Solution counts CpaY southward, whereas the second member of a PlaneVector is north, hence the
// change of sign.
PlaneVector CpaPointOf(const Solution& s) {
    return {s.CpaX, -s.CpaY};
}

// A target, or one leg of a target that alters, with its solution.
struct Track {
    char Letter = 'A';
    Target Plots;  // the observations of the track only
    Solution Solved;

    // First and Last index the plots unchecked, so a track must hold at least one observation, and
    // the plots must be in order of time for Hours to be the time the track spans.
    const TPlot& First() const { return Plots.Plots[0]; }
    const TPlot& Last() const { return Plots.Plots[static_cast<std::size_t>(Plots.PlotCount) - 1]; }
    double Hours() const { return ElapsedHours(First().Time, Last().Time); }
    // Length 1, so that the dot product in Along comes out in miles and OnLine can scale it by
    // miles.
    PlaneVector Direction() const { return Toward(Solved.RelCourse, 1.0); }
    PlaneVector Cpa() const { return CpaPointOf(Solved); }
    // The place of a point on the line: miles along the relative course from the CPA point.
    double Along(PlaneVector p) const { return Dot(p - Cpa(), Direction()); }
    PlaneVector OnLine(double alongNm) const { return Cpa() + Direction() * alongNm; }
};

// Takes the plots from up to but not including to. The solution is handed in and not worked out
// here, so it must belong to those same plots; otherwise the drawn line and the marks would
// disagree.
Track TrackOf(const Target& target, const Solution& solved, int from, int to) {
    Track track;
    track.Letter = target.Letter;
    track.Plots.Letter = target.Letter;
    for (int i = from; i < to; ++i) {
        AddPlot(track.Plots, target.Plots[static_cast<std::size_t>(i)]);
    }
    track.Solved = solved;
    return track;
}

std::string Name(char letter) {
    return std::string(1, letter);
}

// Starts a step with its texts and leaves lines, circles and points for the caller to add. A
// letter of 0 marks a step that belongs to no single target.
WorkedStep Step(std::string title, char letter, std::string explanation) {
    WorkedStep step;
    step.Title = std::move(title);
    step.Letter = letter;
    step.Explanation = std::move(explanation);
    return step;
}

// (1) The plots and the line through them, drawn from the first plot's place on it on to the
// CPA, or to the last plot's place when the CPA lies behind.
WorkedStep PlotsStep(const Track& track, const Words& w) {
    WorkedStep step = Step("Plots and relative-motion line", track.Letter,
                           "Plot the observations of " + Name(track.Letter) +
                               " and draw the relative-motion line that best fits them");
    for (int i = 0; i < track.Plots.PlotCount; ++i) {
        const TPlot& plot = track.Plots.Plots[static_cast<std::size_t>(i)];
        step.Points.push_back({PlotAt(plot), w.PlotTime(plot.Time)});
    }
    const double from = track.Along(PlotAt(track.First()));
    // The CPA is at 0 on the line, so the larger value picks the farther end. A last plot at -3
    // extends the line to the CPA; one at 2 ends it 2 M beyond.
    const double to = std::max(track.Along(PlotAt(track.Last())), 0.0);
    step.Lines.push_back(
        {track.OnLine(from), track.OnLine(to), StepLineKind::RelativeMotion, false, Name(track.Letter)});
    return step;
}

// (2) The relative course and speed from the first and the last plot.
WorkedStep RelativeMotionStep(const Track& track, const Words& w) {
    const double minutes = track.Hours() * MinutesPerHour;
    // The run is taken from the fitted speed, so the sentence agrees with itself: 15 kn for 12 min
    // is 3.00 M. The arrow below joins the observed plots, whose distance apart may differ
    // slightly.
    const double runNm = track.Solved.RelSpeed * track.Hours();
    WorkedStep step =
        Step("Relative course and speed", track.Letter,
             "From " + w.PlotTime(track.First().Time) + " to " + w.PlotTime(track.Last().Time) + " (" +
                 w.WholeMinutes(minutes) + ") " + Name(track.Letter) + " ran " + w.FineMiles(runNm) +
                 " along the line: relative course " + w.Course(track.Solved.RelCourse) +
                 ", relative speed " + w.Knots(track.Solved.RelSpeed));
    step.Lines.push_back({PlotAt(track.First()), PlotAt(track.Last()), StepLineKind::RelativeVector, true,
                          w.WholeMinutes(minutes)});
    return step;
}

// (3) The CPA square to the line, and the TCPA from the last plot at the relative speed.
WorkedStep CpaStep(const Track& track, const Words& w) {
    const Solution& s = track.Solved;
    const PlaneVector cpa = track.Cpa();
    const double tcpaMin = s.TcpaHours * MinutesPerHour;
    // The distance is written without a sign because the wording already says whether the CPA lies
    // on from the last plot or behind it. At 15 kn, a TCPA of -0.1 h reads as 1.50 M behind and
    // -6.0 min.
    const double toGoNm = std::abs(s.TcpaHours) * s.RelSpeed;
    // Close to own ship the CPA point has no useful bearing, so the sentence speaks of a collision
    // course instead.
    std::string where = s.CpaNm < ShownAtOwnShipNm
                            ? "CPA " + w.Miles(s.CpaNm) + ", a collision course"
                            : "CPA " + w.Miles(s.CpaNm) + " bearing " + w.Bearing(BearingOf(cpa));
    std::string when;
    // Below 0.05 min the time would round to 0.0 at one decimal. Taking this case first keeps a
    // tiny negative value from being told as a target that has passed, and writes a plain zero.
    if (std::abs(tcpaMin) < 0.05) {
        when = Name(track.Letter) + " stood at its CPA at the last plot: TCPA " + w.Minutes(0.0);
    } else if (tcpaMin >= 0.0) {
        when = w.FineMiles(toGoNm) + " on from the last plot at " + w.Knots(s.RelSpeed) + ": TCPA " +
               w.Minutes(tcpaMin) + ", at " + w.Clock(TimeOfDayAfter(track.Last().Time, s.TcpaHours));
    } else {
        when = "the CPA lies " + w.FineMiles(toGoNm) + " behind the last plot: " + Name(track.Letter) +
               " has passed, TCPA " + w.Minutes(tcpaMin);
    }
    WorkedStep step =
        Step("CPA and TCPA", track.Letter, "Square from own ship to the line: " + where + "; " + when);
    // The default PlaneVector is own ship's place, here and in the other steps that draw from the
    // centre.
    step.Lines.push_back({PlaneVector{}, cpa, StepLineKind::CpaLine, false, "CPA"});
    step.Points.push_back({cpa, "CPA " + w.Miles(s.CpaNm)});
    return step;
}

// The triangle's corners: r the first plot, m the last, e the own ship's run back from r.
struct Triangle {
    // E to R is own ship's run, R to M the relative run and E to M the target's true run. The
    // three cover the same time, so own plus relative gives true, and a side divided by the
    // track's hours is a speed.
    PlaneVector E, R, M;
};

Triangle TriangleOf(const Track& track, const PracticeProblem& problem) {
    Triangle t;
    t.R = PlotAt(track.First());
    t.M = PlotAt(track.Last());
    // Own 000° at 15 kn for 12 min is a run of 3 M, so r at 4 M east, 6 M north puts e at 4 M
    // east, 3 M north. If m is 3 M east, 4 M north, e to m is 1 M west and 1 M north: course 315°,
    // about 7.1 kn.
    t.E = t.R - Toward(problem.OwnCourseDeg, problem.OwnSpeedKn * track.Hours());
    return t;
}

// (4) The plotting triangle e-r-m and the true course and speed read from it.
WorkedStep TriangleStep(const Track& track, const PracticeProblem& problem, const Words& w,
                        const std::string& what) {
    const Triangle t = TriangleOf(track, problem);
    const double minutes = track.Hours() * MinutesPerHour;
    WorkedStep step =
        Step("Plotting triangle e-r-m", track.Letter,
             "Lay own ship's run of " + w.WholeMinutes(minutes) + " (" +
                 w.FineMiles(problem.OwnSpeedKn * track.Hours()) + " on " + w.Course(problem.OwnCourseDeg) +
                 ") back from r, the first plot, to e: e\u2192m is " + what + ", course " +
                 w.Course(track.Solved.TrueCourse) + ", speed " + w.Knots(track.Solved.TrueSpeed));
    step.Points = {{t.E, "e"}, {t.R, "r"}, {t.M, "m"}};
    step.Lines.push_back({t.E, t.R, StepLineKind::OwnVector, true,
                          "own " + w.Course(problem.OwnCourseDeg) + " " + w.Knots(problem.OwnSpeedKn)});
    step.Lines.push_back({t.R, t.M, StepLineKind::RelativeVector, true, "relative"});
    step.Lines.push_back(
        {t.E, t.M, StepLineKind::TrueVector, true,
         "true " + w.Course(track.Solved.TrueCourse) + " " + w.Knots(track.Solved.TrueSpeed)});
    return step;
}

// The steps common to the problems without an alteration by the target. The CPA step leans on the
// relative speed of the step before it. The triangle is left out where the problem turns on
// relative motion alone; the avoiding and trial steps need it, since they go on from e and m.
void AppendTrackSteps(std::vector<WorkedStep>& steps, const Track& track, const PracticeProblem& problem,
                      const Words& w, bool triangle) {
    steps.push_back(PlotsStep(track, w));
    steps.push_back(RelativeMotionStep(track, w));
    steps.push_back(CpaStep(track, w));
    if (triangle) {
        steps.push_back(TriangleStep(track, problem, w, Name(track.Letter) + "'s true motion"));
    }
}

WorkedStep AspectStep(const Track& track, const PlotFigures& figures, double rangeNm, const Words& w) {
    const PlaneVector m = PlotAt(track.Last());
    WorkedStep step = Step("Aspect", track.Letter,
                           "From " + Name(track.Letter) + " heading " + w.Course(track.Solved.TrueCourse) +
                               ", own ship bears " + w.Course(figures.TargetAspect.RelBearingDeg) +
                               " on the bow: aspect " + figures.TargetAspect.Text);
    // The arrow's length is a fifth of the display range, 2.4 M at 12 M, and says nothing of the
    // target's speed. The angle between it and the line of sight is the one the sentence gives.
    step.Lines.push_back(
        {m, m + Toward(track.Solved.TrueCourse, 0.2 * rangeNm), StepLineKind::Heading, true, "heading"});
    step.Lines.push_back({m, PlaneVector{}, StepLineKind::Construction, false, "line of sight"});
    return step;
}

WorkedStep BowCrossingStep(const Track& track, const PracticeProblem& problem, const PlotFigures& figures,
                           const Words& w) {
    const BowCrossing& bow = figures.Bow;
    const PlaneVector crossing = Toward(problem.OwnCourseDeg, bow.RangeAheadNm);
    const double runNm = bow.HoursAfterLast * track.Solved.RelSpeed;
    WorkedStep step =
        Step("Bow crossing", track.Letter,
             "The line of " + Name(track.Letter) + " crosses own heading line " + w.Miles(bow.RangeAheadNm) +
                 " ahead: BCR; from the last plot that is " + w.FineMiles(runNm) + " at " +
                 w.Knots(track.Solved.RelSpeed) + ": BCT " + w.Minutes(bow.HoursAfterLast * MinutesPerHour) +
                 ", at " + w.Clock(bow.TimeOfDay));
    // Carries the heading line a tenth of the display range past the crossing: 3 M ahead at range
    // 12 M gives 4.2 M. The floor of 0 keeps a piece of the line ahead of own ship whatever the
    // sign of the range.
    const double headingNm = std::max(bow.RangeAheadNm, 0.0) + 0.1 * problem.RangeNm;
    step.Lines.push_back(
        {PlaneVector{}, Toward(problem.OwnCourseDeg, headingNm), StepLineKind::Heading, true, "heading"});
    // Starts at the last plot's place on the fitted line, not at the plot itself, so that the
    // piece drawn to the crossing keeps the direction of the line.
    step.Lines.push_back(
        {track.OnLine(track.Along(PlotAt(track.Last()))), crossing, StepLineKind::RelativeMotion, false, ""});
    step.Points.push_back({crossing, "BCR " + w.Miles(bow.RangeAheadNm)});
    return step;
}

// The new relative-motion line from a start point: the chord through its CPA point, as far
// beyond the CPA as the start lies before it.
StepLine NewLine(PlaneVector start, PlaneVector cpaPoint) {
    // The end is the start mirrored in the CPA point: from 6 M east, 1 M north with the CPA 1 M
    // north, it lies 6 M west, 1 M north. As the CPA is square to the line, both ends are equally
    // far from own ship.
    return {start, cpaPoint + (cpaPoint - start), StepLineKind::RelativeMotion, true, "new relative motion"};
}

// Adds the point of action, the new relative line and the new own vector, in that order: the
// second starts where the first ends, and the third takes its direction from the second. Without a
// task, a solution or an answer for the way asked, it adds nothing and the track steps stand
// alone.
void AppendAvoidingSteps(std::vector<WorkedStep>& steps, const Track& track, const PracticeProblem& problem,
                         const ProblemSolution& solution, const Words& w) {
    if (!problem.Avoiding || !solution.Avoiding) {
        return;
    }
    const AvoidingTask& task = *problem.Avoiding;
    const AvoidingAction& action = *solution.Avoiding;
    // The task asks for one way of acting, and the answer for that way is used throughout. A way
    // other than the turn to starboard is treated as slowing down on the present course.
    const bool byCourse = task.Way == AvoidingWay::CourseToStarboard;
    const AvoidingAnswer& answer = byCourse ? action.Starboard : action.Slower;
    if (!answer.Found()) {
        return;
    }
    const TrialTarget& trial = answer.Trial;
    const TargetMotion motion = PresentMotion(solution.State, solution.State.Targets[0], solution.Records[0]);

    WorkedStep act = Step("Point of action", track.Letter,
                          "On its present line " + Name(track.Letter) + " comes within " +
                              w.Miles(task.ActionRangeNm) + " at " + w.Clock(action.Time.ClockTime) + ", " +
                              w.Minutes(action.Time.HoursAfterNow * MinutesPerHour) +
                              " after the last plot: own ship acts there");
    act.Circles.push_back({PlaneVector{}, task.ActionRangeNm, w.Miles(task.ActionRangeNm)});
    // The old line from the target's present position to where own ship acts. It needs no label,
    // since the circle and the time at its end carry the figures.
    act.Lines.push_back({motion.PositionNm, trial.StartNm, StepLineKind::RelativeMotion, false, ""});
    act.Points.push_back({trial.StartNm, w.Clock(action.Time.ClockTime)});
    steps.push_back(act);

    WorkedStep line =
        Step("New relative-motion line", track.Letter,
             "From the point of action draw the line that just touches the " + w.Miles(task.RequiredCpaNm) +
                 " circle: the new relative course " + w.Course(trial.RelCourseDeg));
    line.Circles.push_back({PlaneVector{}, task.RequiredCpaNm, w.Miles(task.RequiredCpaNm)});
    // Drawn from the trial's own start and CPA point, so the line, the CPA square to it and the
    // marked point meet.
    line.Lines.push_back(NewLine(trial.StartNm, trial.CpaPointNm));
    line.Lines.push_back({PlaneVector{}, trial.CpaPointNm, StepLineKind::CpaLine, false, "CPA"});
    line.Points.push_back({trial.CpaPointNm, "CPA " + w.Miles(trial.CpaNm)});
    steps.push_back(line);

    // The triangle keeps e and m: the target's true motion does not change. Through m the new
    // relative course is drawn back to where the own ship's new vector can end.
    const Triangle t = TriangleOf(track, problem);
    const double hours = track.Hours();
    // The new own run must cover the same hours as the old triangle, or r' to m would not be the
    // new relative motion to the same scale.
    const PlaneVector r2 = t.E + Toward(answer.CourseDeg, answer.SpeedKn * hours);
    // Own plus relative is still the target's true motion, so r' lies one track time back from m.
    // The factor 1.5 carries the line past it: at 10 kn relative for 12 min, r' is 2 M from m and
    // the line is 3 M long.
    const PlaneVector back = t.M - trial.RelVelocityKn * (1.5 * hours);
    // The explanation is filled in below, because it depends on the way of acting.
    WorkedStep own = Step("New own vector", track.Letter, "");
    own.Lines.push_back({t.M, back, StepLineKind::Construction, false, "parallel"});
    if (byCourse) {
        own.Explanation =
            "Through m draw the new relative course back to the circle of own speed about e, at r': "
            "e\u2192r' is the new course " +
            w.Course(answer.CourseDeg) + " at " + w.Knots(answer.SpeedKn);
        // A turn leaves the speed alone, so the possible ends of the new own vector lie on a
        // circle whose radius is own ship's run: 3 M for 15 kn over 12 min.
        own.Circles.push_back({t.E, problem.OwnSpeedKn * hours, "own speed"});
    } else {
        own.Explanation =
            "Through m draw the new relative course back to own course line from e, at r': e\u2192r' "
            "is the new speed " +
            w.Knots(answer.SpeedKn) + " on " + w.Course(answer.CourseDeg);
        // With the course kept, r' must lie on own course line from e. It is drawn half as long
        // again as the present run, to reach past the present r.
        own.Lines.push_back({t.E, t.E + Toward(problem.OwnCourseDeg, 1.5 * problem.OwnSpeedKn * hours),
                             StepLineKind::Heading, false, "own course"});
    }
    own.Points = {{t.E, "e"}, {r2, "r'"}, {t.M, "m"}};
    own.Lines.push_back({t.E, r2, StepLineKind::OwnVector, true,
                         "new own " + w.Course(answer.CourseDeg) + " " + w.Knots(answer.SpeedKn)});
    own.Lines.push_back({r2, t.M, StepLineKind::RelativeVector, true, "new relative"});
    // This side is the same as in the first triangle and closes the new one, which shows that only
    // own ship's motion has changed.
    own.Lines.push_back({t.E, t.M, StepLineKind::TrueVector, true, "true"});
    steps.push_back(own);
}

// Goes the opposite way to the avoiding steps: own ship's new course and speed are given and the
// CPA follows from them. So the triangle comes before the new line, which takes its direction from
// it. Nothing is added when the trial is absent or has no targets.
void AppendTrialSteps(std::vector<WorkedStep>& steps, const Track& track, const PracticeProblem& problem,
                      const ProblemSolution& solution, const Words& w) {
    if (!problem.Trial || !solution.Trial || solution.Trial->Targets.empty()) {
        return;
    }
    const TrialResult& result = *solution.Trial;
    // A trial problem is worked for its first target, the same one the track and the present
    // motion below are taken from.
    const TrialTarget& trial = result.Targets[0];
    const TargetMotion motion = PresentMotion(solution.State, solution.State.Targets[0], solution.Records[0]);

    WorkedStep at =
        Step("Own ship alters", track.Letter,
             "At " + w.Clock(result.Time.ClockTime) + ", " +
                 w.Minutes(result.Time.HoursAfterNow * MinutesPerHour) + " after the last plot, " +
                 Name(track.Letter) + " stands " + w.Miles(trial.RangeNm) + " off bearing " +
                 w.Bearing(trial.BearingDeg) + "; own ship comes to " + w.Course(result.OwnCourseDeg) +
                 " at " + w.Knots(result.OwnSpeedKn));
    at.Lines.push_back({motion.PositionNm, trial.StartNm, StepLineKind::RelativeMotion, false, ""});
    at.Points.push_back({trial.StartNm, w.Clock(result.Time.ClockTime)});
    steps.push_back(at);

    const Triangle t = TriangleOf(track, problem);
    const double hours = track.Hours();
    // Lays the new own velocity off from the unchanged e for the track's hours: 10 kn over 12 min
    // puts r' 2 M from e. The new relative motion is then the side left over, from r' to m.
    const PlaneVector r2 = t.E + result.OwnVelocityKn * hours;
    WorkedStep own =
        Step("New relative motion", track.Letter,
             "From e lay off the new own vector e\u2192r': r'\u2192m is the new relative motion, " +
                 w.Course(trial.RelCourseDeg) + " at " + w.Knots(trial.RelSpeedKn));
    own.Points = {{t.E, "e"}, {r2, "r'"}, {t.M, "m"}};
    own.Lines.push_back({t.E, r2, StepLineKind::OwnVector, true,
                         "new own " + w.Course(result.OwnCourseDeg) + " " + w.Knots(result.OwnSpeedKn)});
    own.Lines.push_back({r2, t.M, StepLineKind::RelativeVector, true, "new relative"});
    own.Lines.push_back({t.E, t.M, StepLineKind::TrueVector, true, "true"});
    steps.push_back(own);

    WorkedStep cpa =
        Step("CPA after the alteration", track.Letter,
             "Parallel to r'\u2192m through " + Name(track.Letter) + "'s place at the alteration: CPA " +
                 w.Miles(trial.CpaNm) + " bearing " + w.Bearing(trial.CpaBearingDeg) + ", " +
                 w.Minutes(trial.TcpaMin) + " after the alteration, at " + w.Clock(trial.TcpaClock));
    // The triangle gives only direction and speed. The line itself has to pass through the
    // target's place at the alteration, so it starts there and not at m.
    cpa.Lines.push_back(NewLine(trial.StartNm, trial.CpaPointNm));
    cpa.Lines.push_back({PlaneVector{}, trial.CpaPointNm, StepLineKind::CpaLine, false, "CPA"});
    cpa.Points.push_back({trial.CpaPointNm, "CPA " + w.Miles(trial.CpaNm)});
    steps.push_back(cpa);
}

// Works a target that alters as two tracks with a solution apiece, since a single line through
// both legs would fit neither. Own ship's course and speed are taken as the same on both.
void AppendAlterationSteps(std::vector<WorkedStep>& steps, const PracticeProblem& problem,
                           const ProblemSolution& solution, const Words& w) {
    if (!solution.Alteration || !solution.Alteration->Found) {
        return;
    }
    const AlterationSolution& a = *solution.Alteration;
    const Target& target = solution.State.Targets[0];
    const int split = problem.PlotsBeforeAlteration;
    // With 3 plots before the alteration out of 6, before holds indices 0 to 2 and after 3 to 5.
    // The split must leave plots on both sides, because the first and last of both tracks are read
    // below.
    const Track before = TrackOf(target, a.Before, 0, split);
    const Track after = TrackOf(target, a.After, split, target.PlotCount);
    const char letter = target.Letter;

    WorkedStep plots =
        Step("Plots and relative-motion lines", letter,
             "Plot the observations of " + Name(letter) + ": those to " + w.PlotTime(before.Last().Time) +
                 " lie on one line, those from " + w.PlotTime(after.First().Time) + " on another; " +
                 Name(letter) + " altered between them");
    for (int i = 0; i < target.PlotCount; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        plots.Points.push_back({PlotAt(plot), w.PlotTime(plot.Time)});
    }
    // Both lines are drawn to the turning point, so that they visibly meet there although no
    // observation was made at it.
    plots.Lines.push_back({before.OnLine(before.Along(PlotAt(before.First()))), a.TurnNm,
                           StepLineKind::RelativeMotion, false, "old"});
    // The new line ends at its CPA or at the last plot's place, whichever is farther along, as in
    // PlotsStep.
    const double to = std::max(after.Along(PlotAt(after.Last())), 0.0);
    plots.Lines.push_back({a.TurnNm, after.OnLine(to), StepLineKind::RelativeMotion, false, "new"});
    steps.push_back(plots);

    // The turning point is placed by time on the old leg: 0.1 h after its last plot at 14 kn is
    // 1.40 M and 6.0 min.
    const double runNm = a.HoursAfterLastBefore * a.Before.RelSpeed;
    WorkedStep turn = Step("Time of the alteration", letter,
                           "The lines meet " + w.FineMiles(runNm) + " on from the plot of " +
                               w.PlotTime(before.Last().Time) + "; at the old relative speed " +
                               w.Knots(a.Before.RelSpeed) + " that takes " +
                               w.Minutes(a.HoursAfterLastBefore * MinutesPerHour) + ": " + Name(letter) +
                               " altered at " + w.Clock(a.TimeOfDay));
    turn.Lines.push_back({PlotAt(before.First()), PlotAt(before.Last()), StepLineKind::RelativeVector, true,
                          "old " + w.Knots(a.Before.RelSpeed)});
    turn.Points.push_back({a.TurnNm, w.Clock(a.TimeOfDay)});
    steps.push_back(turn);

    // From here the new leg is an ordinary track. Its own hours scale the triangle, so the old
    // leg's plots must not be mixed in.
    steps.push_back(RelativeMotionStep(after, w));
    steps.push_back(TriangleStep(after, problem, w, Name(letter) + "'s new true motion"));
}

// Sorts the targets into those flagged dangerous, listed with both figures, and the others, listed
// with one reason why not. It follows the CPA steps of the targets, where the figures it compares
// are worked out.
WorkedStep DangerStep(const PracticeProblem& problem, const ProblemSolution& solution, const Words& w) {
    std::string dangerous;
    std::string others;
    for (const PlotFigures& f : solution.Figures) {
        // A figure the solution leaves empty is written as 0.0.
        const double cpa = f.Cpa.Value.value_or(0.0);
        const double tcpa = f.Tcpa.Value.value_or(0.0);
        const std::string figures = "CPA " + w.Miles(cpa) + " in " + w.Minutes(tcpa);
        if (IsDangerous(f.Danger)) {
            dangerous += (dangerous.empty() ? "" : ", ") + Name(f.Letter) + " (" + figures + ")";
            continue;
        }
        std::string why;
        // The order of the reasons matters. With limits of 2 M and 30 min, a target at CPA 1.0 M
        // and -5 min has passed, however small its CPA; one at 3.5 M and 10 min passes off; what
        // remains, such as 1.0 M in 45 min, is left to the time.
        if (tcpa < 0.0) {
            why = " has passed";
        } else if (cpa > problem.CpaLimitNm) {
            why = " passes " + w.Miles(cpa) + " off";
        } else {
            why = " closes to " + w.Miles(cpa) + " only in " + w.Minutes(tcpa);
        }
        others += (others.empty() ? "" : "; ") + Name(f.Letter) + why;
    }
    WorkedStep step =
        Step("Dangerous target", 0,
             "Within " + w.Miles(problem.CpaLimitNm) + " and " + w.WholeMinutes(problem.TcpaLimitMin) + ": " +
                 (dangerous.empty() ? "none" : dangerous) + " dangerous; " + others);
    step.Circles.push_back({PlaneVector{}, problem.CpaLimitNm, "CPA limit " + w.Miles(problem.CpaLimitNm)});
    return step;
}

}  // namespace

std::vector<WorkedStep> WorkedSteps(const PracticeProblem& problem, const LocaleFacts& locale) {
    std::vector<WorkedStep> steps;
    const ProblemSolution solution = SolveProblem(problem);
    // Without a target there is nothing to explain, and the indexing of the first target and its
    // record below relies on this return.
    if (solution.State.Targets.empty() || problem.Targets.empty()) {
        return steps;
    }
    const Words w(locale);
    // Must come before the track is made: that track takes in the first target's whole set of
    // plots with one solution, which does not suit a target with two legs.
    if (FactsOf(problem.Id.Kind).Part == KindPart::Alteration) {
        AppendAlterationSteps(steps, problem, solution, w);
        return steps;
    }
    const Target& a = solution.State.Targets[0];
    // Records and targets share their index, so the solution at 0 belongs to the target at 0; the
    // loop over several targets below relies on the same pairing.
    const Track track = TrackOf(a, solution.Records[0], 0, a.PlotCount);
    switch (problem.Id.Kind) {
        case ProblemKind::Cpa:
            AppendTrackSteps(steps, track, problem, w, false);
            break;
        case ProblemKind::TrueMotion:
            AppendTrackSteps(steps, track, problem, w, true);
            steps.push_back(AspectStep(track, solution.Figures[0], problem.RangeNm, w));
            break;
        case ProblemKind::BowCrossing:
            AppendTrackSteps(steps, track, problem, w, false);
            steps.push_back(BowCrossingStep(track, problem, solution.Figures[0], w));
            break;
        case ProblemKind::AvoidingAction:
            AppendTrackSteps(steps, track, problem, w, true);
            AppendAvoidingSteps(steps, track, problem, solution, w);
            break;
        case ProblemKind::TrialManoeuvre:
            AppendTrackSteps(steps, track, problem, w, true);
            AppendTrialSteps(steps, track, problem, solution, w);
            break;
        case ProblemKind::WhichDangerous:
            // The targets are worked one after another in full, and the verdict on them comes once
            // at the end.
            for (std::size_t i = 0; i < solution.State.Targets.size(); ++i) {
                const Target& target = solution.State.Targets[i];
                AppendTrackSteps(steps, TrackOf(target, solution.Records[i], 0, target.PlotCount), problem, w,
                                 false);
            }
            steps.push_back(DangerStep(problem, solution, w));
            break;
        case ProblemKind::TargetAlters:
            break;
    }
    return steps;
}

}  // namespace orvik
