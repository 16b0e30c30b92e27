#include "solution/relative_motion.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "model/own_track.h"
#include "model/plot_to_screen.h"
#include "platform/float_error.h"
#include "platform/number_text.h"
#include "solution/exact_solution.h"
#include "solution/geographic_solution.h"
#include "solution/run_boxes.h"
#include "solution/vectors.h"

namespace orvik {

namespace {

// The fitted relative-motion line in pixel space, its chord of the display circle and the
// CPA point, the foot of the perpendicular from the centre. All in unrounded pixels.
struct MotionLine {
    bool Vertical = false;  // x = Xc; otherwise y = M x + B
    double M = 0.0;
    double B = 0.0;
    bool MeetsCircle = false;
    double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
    double Xc = 0.0, Yc = 0.0;
};

struct Fit {
    std::array<ScreenPoint, MaxPlots> Points{};
    int Count = 0;
    bool AllOnePixel = false;
    MotionLine Line;
};

Fit FitPlots(const PlotState& state, const Target& target) {
    Fit fit;
    fit.Count = target.PlotCount;
    const double n = target.PlotCount;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int i = 0; i < target.PlotCount; ++i) {
        const TPlot& plot = target.Plots[static_cast<std::size_t>(i)];
        const ScreenPoint p = PlotToScreen(state, 0, 0, plot.Azimuth, plot.Distance);
        fit.Points[i] = p;
        sx += p.X;
        sy += p.Y;
        // Products of two screen coordinates are exact in 64 bits; plots far beyond a small
        // range lie tens of thousands of pixels out, where 32 bits would wrap.
        sxx += static_cast<double>(std::int64_t{p.X} * p.X);
        sxy += static_cast<double>(std::int64_t{p.X} * p.Y);
    }
    fit.AllOnePixel = true;
    for (int i = 1; i < fit.Count; ++i) {
        fit.AllOnePixel = fit.AllOnePixel && fit.Points[i] == fit.Points[0];
    }

    const double cx = state.CenterX;
    const double cy = state.CenterY;
    const double r = state.RadiusPx;
    MotionLine& line = fit.Line;
    // Zero exactly when every point shares one pixel column; otherwise at least 1.
    const double d = n * sxx - sx * sx;
    if (fit.AllOnePixel) {
        // No direction: the target keeps its place, and that place is its closest approach.
        line.Xc = fit.Points[0].X;
        line.Yc = fit.Points[0].Y;
    } else if (d == 0.0) {
        // A target moving due north or south relatively: the line x = mean x.
        line.Vertical = true;
        line.Xc = sx / n;
        line.Yc = cy;
        const double halfChord2 = r * r - (line.Xc - cx) * (line.Xc - cx);
        line.MeetsCircle = halfChord2 >= 0.0;
        if (line.MeetsCircle) {
            const double h = std::sqrt(halfChord2);
            line.X1 = line.X2 = line.Xc;
            line.Y1 = cy - h;
            line.Y2 = cy + h;
        }
    } else {
        line.M = (n * sxy - sx * sy) / d;
        line.B = (sy - line.M * sx) / n;
        const double q = 1 + line.M * line.M;
        const double a = cx + line.M * cy - line.M * line.B;
        const double offset = line.B + line.M * cx - cy;
        const double disc = r * r * q - offset * offset;
        // A line through plots beyond the range may pass outside the display altogether;
        // then there is no chord to draw, but the CPA is as good as ever.
        line.MeetsCircle = disc >= 0.0;
        if (line.MeetsCircle) {
            const double root = std::sqrt(disc);
            line.X1 = (a - root) / q;
            line.Y1 = line.M * line.X1 + line.B;
            line.X2 = (a + root) / q;
            line.Y2 = line.M * line.X2 + line.B;
        }
        line.Xc = a / q;
        line.Yc = line.M * line.Xc + line.B;
    }
    return fit;
}

// Compass direction of the relative motion, from the first plot toward the last.
double RelativeCourseDeg(const Fit& fit) {
    const ScreenPoint& first = fit.Points[0];
    const ScreenPoint& last = fit.Points[fit.Count - 1];
    if (fit.Line.Vertical) {
        return last.Y < first.Y ? 0.0 : 180.0;
    }
    // The line run toward increasing x: one step east and M steps south.
    double course = RadToDeg(std::atan(fit.Line.M)) + 90;
    if (first.X > last.X) {
        course += 180;
    }
    return course;
}

// Time to the CPA in hours: the way from the last plot to the CPA point at the relative
// speed, negative when the CPA lies behind the last plot along the relative course.
double TimeToCpaHours(const PlotState& state, const TPlot& last, double cpaXNm, double cpaYNm,
                      double relCourseDeg, double relSpeedKn) {
    const ScreenPoint lastPx = PlotOffset(state, last.Azimuth, last.Distance);
    const double dE = CheckedDiv(lastPx.X * static_cast<double>(state.RangeNM), state.RadiusPx) - cpaXNm;
    const double dS = CheckedDiv(lastPx.Y * static_cast<double>(state.RangeNM), state.RadiusPx) - cpaYNm;
    const double d = std::sqrt(dE * dE + dS * dS);
    const double hours = CheckedDiv(d, relSpeedKn);
    // The way from the last plot to the CPA point is (-dE, -dS) east and south; the relative
    // course points (sin RC, -cos RC) east and south.
    const double rc = DegToRad(relCourseDeg);
    const double along = -dE * std::sin(rc) + dS * std::cos(rc);
    return along < 0.0 ? -hours : hours;
}

// The steps of the run in the order of their effects; each marks itself done in the record,
// so a fault leaves the record saying how far the run came.
void RunSolution(const PlotState& state, const Target& target, const LocaleFacts& locale, Solution& s,
                 RunBoxes& boxes) {
    const Fit fit = FitPlots(state, target);
    s.FitFailed = fit.AllOnePixel;
    s.Done = SolveStep::Fit;

    const MotionLine& line = fit.Line;
    s.LineMeetsCircle = !s.FitFailed && line.MeetsCircle;
    if (s.LineMeetsCircle) {
        s.LineFrom = {Floor32(line.X1), Floor32(line.Y1)};
        s.LineTo = {Floor32(line.X2), Floor32(line.Y2)};
    }
    s.Done = SolveStep::MotionLine;
    if (!s.FitFailed) {
        s.CpaPoint = {Floor32(line.Xc), Floor32(line.Yc)};
    }
    s.Done = SolveStep::CpaLine;

    const double cpaPxX = line.Xc - state.CenterX;
    const double cpaPxY = line.Yc - state.CenterY;
    s.CpaNm = CheckedDiv(std::sqrt(cpaPxX * cpaPxX + cpaPxY * cpaPxY) * state.RangeNM, state.RadiusPx);
    s.CpaX = CheckedDiv(cpaPxX * state.RangeNM, state.RadiusPx);
    s.CpaY = CheckedDiv(cpaPxY * state.RangeNM, state.RadiusPx);

    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    FinishSolutionRun(
        state, target, locale, RelativeCourseDeg(fit),
        [&](const Solution& solved) {
            return TimeToCpaHours(state, last, solved.CpaX, solved.CpaY, solved.RelCourse, solved.RelSpeed);
        },
        s, boxes);
}

SolveStep StepAfter(SolveStep step) {
    return static_cast<SolveStep>(static_cast<int>(step) + 1);
}

}  // namespace

void FinishSolutionRun(const PlotState& state, const Target& target, const LocaleFacts& locale,
                       double relCourseDeg, const std::function<double(const Solution&)>& tcpaHours,
                       Solution& s, RunBoxes& boxes) {
    FinishSolutionRun(
        locale, relCourseDeg, [&](Solution& solved) { SolveVectors(state, target, locale, solved, boxes); },
        tcpaHours, s, boxes);
}

void FinishSolutionRun(const LocaleFacts& locale, double relCourseDeg,
                       const std::function<void(Solution&)>& vectors,
                       const std::function<double(const Solution&)>& tcpaHours, Solution& s,
                       RunBoxes& boxes) {
    boxes.Write(&ResultTexts::ECPA, FormatFloat("00.0", s.CpaNm, locale) + " M");
    s.Done = SolveStep::Cpa;

    if (s.FitFailed) {
        s.RelCourse = 0.0;
        boxes.Write(&ResultTexts::ERCourse, NoCourseText);
    } else {
        s.RelCourse = relCourseDeg;
        boxes.Write(&ResultTexts::ERCourse, FormatFloat("000.0\u00B0", s.RelCourse, locale));
    }
    s.Done = SolveStep::RelativeCourse;

    vectors(s);
    s.Done = SolveStep::Vectors;

    if (s.FitFailed) {
        boxes.Write(&ResultTexts::ETCPA, NoDirectionNotice);
    } else {
        s.TcpaHours = tcpaHours(s);
        boxes.Write(&ResultTexts::ETCPA, FormatFloat("000.0 min", s.TcpaHours * 60, locale));
    }
    s.Done = SolveStep::Tcpa;
}

Solution SolveTarget(const PlotState& state, const Target& whole, const LocaleFacts& locale,
                     const Solution& previous) {
    if (state.Rotation != 0.0) {
        // The figures never depend on how the picture is turned: solved on the north-up picture.
        PlotState northUp = state;
        northUp.Rotation = 0.0;
        return SolveTarget(northUp, whole, locale, previous);
    }
    // Only the observations from the first fitted one on enter the run.
    const Target target = FittedObservations(whole);
    Solution s = previous;
    s.Fault.reset();
    s.Done = SolveStep::None;
    s.Ran = target.PlotCount > 1;
    if (!s.Ran) {
        // No line without two plots: no figure of observations since removed may stand as if
        // it were current.
        s.Boxes = ResultTexts{};
        return s;
    }
    RunBoxes boxes(s.Boxes);
    try {
        if (!HeldOneLeg(state)) {
            RunGeographicSolution(state, target, locale, s, boxes);
        } else if (state.Solve == SolveMode::Observations) {
            RunExactSolution(state, target, locale, s, boxes);
        } else {
            RunSolution(state, target, locale, s, boxes);
        }
    } catch (const FloatError& error) {
        boxes.ClearUnwritten();
        s.Fault = SolveFault{StepAfter(s.Done), error.Fault()};
    }
    return s;
}

void SolveAllTargets(const PlotState& state, const LocaleFacts& locale, Solutions& records) {
    // The figures never depend on how the picture is turned: every target is solved on the
    // north-up picture of the same size, and the drawing turns the solution's points.
    PlotState northUp = state;
    northUp.Rotation = 0.0;
    records.resize(state.Targets.size());
    for (std::size_t i = 0; i < state.Targets.size(); ++i) {
        records[i] = SolveTarget(northUp, state.Targets[i], locale, records[i]);
    }
}

Solutions SolveAllTargets(const PlotState& state, const LocaleFacts& locale) {
    Solutions records;
    SolveAllTargets(state, locale, records);
    return records;
}

std::vector<FaultReport> FaultReports(const PlotState& state, const Solutions& records) {
    std::vector<FaultReport> reports;
    for (int index : DrawingOrder(state)) {
        const Target& target = state.Targets[static_cast<std::size_t>(index)];
        const std::optional<SolveFault>& fault = RecordAt(records, static_cast<std::size_t>(index)).Fault;
        if (!fault) {
            continue;
        }
        std::string text = ErrorBoxText(FaultText(fault->Kind));
        if (state.Targets.size() > 1) {
            text = std::string("Target ") + target.Letter + ": " + text;
        }
        reports.push_back({index, std::move(text)});
    }
    return reports;
}

}  // namespace orvik
