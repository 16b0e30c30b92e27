#include "solution/plot_figures.h"

#include <cmath>

#include "model/plot_to_screen.h"
#include "platform/number_text.h"
#include "platform/time_text.h"
#include "platform/nav_maths.h"
#include "solution/encounter.h"

namespace orvik {

namespace {

Figure Given(double value, std::string text) {
    return {value, std::move(text)};
}

Figure Missing(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Whole degrees, 000 to 359.
std::string WholeDegreesText(double deg, const LocaleFacts& locale) {
    return FormatFloat("000\u00B0", WholeDeg(deg), locale);
}

// A clock time some hours from a reference time, or why it cannot be told by the clock. The
// time is worked out unrounded and only its text is rounded, to the second.
Figure ClockFigure(double referenceTime, double hours, const LocaleFacts& locale) {
    if (hours >= ClockTimeHorizonHours) {
        return Missing("more than a day ahead");
    }
    if (hours <= -ClockTimeHorizonHours) {
        return Missing("more than a day ago");
    }
    const double at = TimeOfDayAfter(referenceTime, hours);
    return Given(at, ClockTimeText(at, locale));
}

BowCrossing NoCrossing(BowCrossingKind kind, const std::string& text) {
    BowCrossing bow;
    bow.Kind = kind;
    bow.RangeText = text;
    bow.TimeText = text;
    return bow;
}

// The relative track is the line through the CPA point along the relative course, passed at
// the relative speed; the target stands on it at the last observation TCPA hours before the
// CPA. All in nautical miles east and north of the own ship.
BowCrossing BowCrossingOf(const PlotState& state, const Target& target, const Solution& s,
                          const LocaleFacts& locale) {
    if (state.OwnSOG <= 0.0) {
        return NoCrossing(BowCrossingKind::OwnShipStopped, "Own ship stopped");
    }
    const double cpaEast = s.CpaX;
    const double cpaNorth = -s.CpaY;
    const double rc = DegToRad(s.RelCourse);
    const double oc = DegToRad(state.OwnCOG);
    // The relative course, the own course, and the normal to the own course to starboard.
    const double trackEast = std::sin(rc), trackNorth = std::cos(rc);
    const double aheadEast = std::sin(oc), aheadNorth = std::cos(oc);
    const double starboardEast = std::cos(oc), starboardNorth = -std::sin(oc);

    // sin(RC - OC): how fast the track closes the course line, per mile run along the track.
    const double closing = trackEast * starboardEast + trackNorth * starboardNorth;
    const double offsetNm = cpaEast * starboardEast + cpaNorth * starboardNorth;
    if (std::abs(closing) < std::sin(DegToRad(ParallelTrackDeg))) {
        // Parallel: the CPA point is then the track's distance off the course line.
        if (s.CpaNm < ShownAtOwnShipNm) {
            return NoCrossing(BowCrossingKind::AlongCourseLine, "Along own course line");
        }
        return NoCrossing(BowCrossingKind::DoesNotCross, "Does not cross");
    }
    // Miles along the track from the CPA point to the course line.
    const double alongNm = -offsetNm / closing;
    const double crossEast = cpaEast + alongNm * trackEast;
    const double crossNorth = cpaNorth + alongNm * trackNorth;

    BowCrossing bow;
    bow.RangeAheadNm = crossEast * aheadEast + crossNorth * aheadNorth;
    bow.HoursAfterLast = s.TcpaHours + alongNm / s.RelSpeed;
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    bow.TimeOfDay = TimeOfDayAfter(last.Time, bow.HoursAfterLast);
    if (bow.HoursAfterLast < 0.0) {
        bow.Kind = BowCrossingKind::Crossed;
        bow.RangeText = bow.TimeText = "Crossed";
        return bow;
    }
    if (bow.HoursAfterLast > BowCrossingHorizonHours) {
        bow.Kind = BowCrossingKind::NotWithinHorizon;
        bow.RangeText = bow.TimeText = "Does not cross within 2 h";
        return bow;
    }
    bow.Kind = BowCrossingKind::Crosses;
    if (std::abs(bow.RangeAheadNm) < ShownAtOwnShipNm) {
        bow.RangeText = "at own ship";
    } else if (bow.RangeAheadNm > 0.0) {
        bow.RangeText = FormatFloat("0.0 M ahead", bow.RangeAheadNm, locale);
    } else {
        bow.RangeText = FormatFloat("0.0 M astern", -bow.RangeAheadNm, locale);
    }
    bow.TimeText = ClockFigure(last.Time, bow.HoursAfterLast, locale).Text;
    return bow;
}

Aspect NoAspect(const std::string& why) {
    Aspect aspect;
    aspect.Text = why;
    return aspect;
}

Aspect AspectOf(const Target& target, const Solution& s, const LocaleFacts& locale) {
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    if (s.TrueSpeed < StoppedTargetKn) {
        return NoAspect("Target stopped: no heading");
    }
    if (last.Distance <= 0.0) {
        return NoAspect("Target at own ship");
    }
    Aspect aspect;
    // The own ship bears the reciprocal of the target's bearing, seen from the target.
    aspect.RelBearingDeg = NormalDeg(last.Azimuth + 180.0 - s.TrueCourse);
    const double rb = aspect.RelBearingDeg;
    if (rb <= AspectEndOnDeg || rb >= 360.0 - AspectEndOnDeg) {
        aspect.Kind = AspectKind::HeadOn;
        aspect.Text = "Head-on";
    } else if (std::abs(rb - 180.0) <= AspectEndOnDeg) {
        aspect.Kind = AspectKind::Stern;
        aspect.Text = "Stern";
    } else if (rb < 180.0) {
        aspect.Kind = AspectKind::Green;
        aspect.Text = "Green " + FormatFloat("0\u00B0", std::round(rb), locale);
    } else {
        aspect.Kind = AspectKind::Red;
        aspect.Text = "Red " + FormatFloat("0\u00B0", std::round(360.0 - rb), locale);
    }
    return aspect;
}

}  // namespace

Figure SinceLastFigure(double lastTime, double nowTimeOfDay, const LocaleFacts& locale) {
    // Times carry no date: an age is told only for an observation from 0 to 12 hours before
    // now. One timed after now, or longer ago, may belong to another day (an exercise set at
    // another hour than the computer's clock), and no age is given.
    const double minutes = ElapsedHours(lastTime, nowTimeOfDay) * 60.0;
    // Twelve hours to the rounding of the clock's fractions is twelve hours: no age.
    constexpr double ClockRoundingMin = 1e-6;
    if (minutes >= 0.0 && minutes < LongestRunHours * 60.0 - ClockRoundingMin) {
        return Given(minutes, FormatFloat("0.0 min", minutes, locale));
    }
    return Missing("");
}

void AgeFigures(PlotFigures& figures, double nowTimeOfDay, const LocaleFacts& locale) {
    if (figures.LastObservation.Value) {
        figures.SinceLast = SinceLastFigure(*figures.LastObservation.Value, nowTimeOfDay, locale);
    }
}

PlotFigures FiguresOf(const PlotState& state, const Target& target, const Solution& s, double nowTimeOfDay,
                      const LocaleFacts& locale) {
    PlotFigures f;
    f.Letter = target.Letter;
    f.Status = StatusOf(target, s);
    f.StatusText = StatusText(target, s);
    f.Danger = DangerOf(state, target, s);
    if (f.Danger == DangerState::Closing) {
        f.DangerText = ClosingText(s.CpaNm, s.TcpaHours * 60.0, locale);
    } else {
        f.DangerText = AlarmText(state, target, s, locale).value_or(DangerText(f.Danger));
    }

    if (target.PlotCount >= 1) {
        const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
        f.LastObservation = Given(last.Time, ClockTimeText(last.Time, locale));
        f.SinceLast = SinceLastFigure(last.Time, nowTimeOfDay, locale);
    } else {
        f.LastObservation = Missing("No observations");
        f.SinceLast = Missing("No observations");
    }

    f.Cpa = f.CpaBearing = f.Tcpa = f.CpaTime = Missing(f.StatusText);
    f.RelCourse = f.RelSpeed = f.TrueCourse = f.TrueSpeed = Missing(f.StatusText);
    f.Bow = NoCrossing(BowCrossingKind::NoSolution, f.StatusText);
    f.TargetAspect = NoAspect(f.StatusText);
    f.Situation = f.StatusText;

    // Without relative motion the true motion still stands: the target goes with the own ship.
    if (f.Status == SolutionStatus::Solved || f.Status == SolutionStatus::NoRelativeMotion) {
        f.RelSpeed = Given(s.RelSpeed, s.Boxes.ERSpeed);
        f.TrueCourse = Given(s.TrueCourse, s.Boxes.ETTCourse);
        f.TrueSpeed = Given(s.TrueSpeed, s.Boxes.ETTSpeed);
        f.TargetAspect = AspectOf(target, s, locale);
    }
    if (f.Status != SolutionStatus::Solved) {
        return f;
    }

    f.RelCourse = Given(s.RelCourse, s.Boxes.ERCourse);
    f.Cpa = Given(s.CpaNm, FormatFloat("0.0 M", s.CpaNm, locale));
    if (s.CpaNm < ShownAtOwnShipNm) {
        f.CpaBearing = Missing("CPA at own ship");
    } else {
        const double bearing = NormalDeg(RadToDeg(std::atan2(s.CpaX, -s.CpaY)));
        f.CpaBearing = Given(bearing, WholeDegreesText(bearing, locale));
    }
    f.Tcpa = Given(s.TcpaHours * 60.0, FormatFloat("0.0 min", s.TcpaHours * 60.0, locale));
    const TPlot& last = target.Plots[static_cast<std::size_t>(target.PlotCount) - 1];
    f.CpaTime = ClockFigure(last.Time, s.TcpaHours, locale);
    f.Bow = BowCrossingOf(state, target, s, locale);
    // The situation wants a heading: a stopped target has none, as for its aspect.
    if (f.TargetAspect.Kind != AspectKind::NoAspect) {
        const bool risk = f.Danger == DangerState::Dangerous || f.Danger == DangerState::Closing;
        const Encounter encounter = EncounterOf(state.OwnCOG, s.TrueCourse, last.Azimuth);
        f.Situation = EncounterText(encounter, risk);
        f.SituationWord = EncounterWord(encounter, risk);
    } else {
        f.Situation = f.TargetAspect.Text;
    }
    return f;
}

}  // namespace orvik
