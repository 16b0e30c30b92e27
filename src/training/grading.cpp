/*
 * Supplies the two standard tolerance sets, checks custom ones and grades answers. A number is
 * graded by looking up the measure of its figure, taking the tolerance for that measure and
 * comparing the error in the matching way: round the card, round the clock or by plain
 * subtraction. Letters are graded apart, by equality.
 */
#include "training/grading.h"

#include <cmath>

#include "model/exercise.h"
#include "platform/nav_maths.h"

namespace orvik {

namespace {

// The error allowed for the decimals of a typed answer, as a share of the tolerance.
constexpr double DecimalSlack = 1e-9;

// An empty text means the value is within bounds. NaN and infinity are refused along with zero,
// negatives and values above the bound.
std::string BoundFault(const char* what, double value, double most, const char* unit) {
    if (std::isfinite(value) && value > 0.0 && value <= most) {
        return {};
    }
    return std::string("The ") + what + " tolerance must be more than 0 and at most " +
           ShortestNumberText(most) + unit + ", not " + ShortestNumberText(value);
}

char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

Tolerances UscgTolerances() {
    return {"USCG", 5.0, 5.0, 0.5, 3.0};
}

Tolerances ArpaTolerances() {
    return {"ARPA", 3.0, 1.0, 0.2, 1.0};
}

// Reports one fault at a time, in the order course, speed, distance, time: with both speed and
// time out of bounds, only speed is named.
std::string TolerancesFault(const Tolerances& t) {
    for (std::string fault : {BoundFault("course", t.CourseDeg, MostCourseToleranceDeg, " degrees"),
                              BoundFault("speed", t.SpeedKn, MostSpeedToleranceKn, " kn"),
                              BoundFault("distance", t.DistanceNm, MostDistanceToleranceNm, " M"),
                              BoundFault("time", t.TimeMin, MostTimeToleranceMin, " min")}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

double ToleranceFor(const Tolerances& tolerances, FigureMeasure measure) {
    switch (measure) {
        case FigureMeasure::Angle:
            return tolerances.CourseDeg;
        case FigureMeasure::Speed:
            return tolerances.SpeedKn;
        case FigureMeasure::Distance:
            return tolerances.DistanceNm;
        case FigureMeasure::Minutes:
        case FigureMeasure::TimeOfDay:
            return tolerances.TimeMin;
        case FigureMeasure::Letter:
            return 0.0;
    }
    return 0.0;
}

GradedAnswer GradeAnswer(const AskedFigure& figure, double given, const Tolerances& tolerances) {
    GradedAnswer g;
    g.Figure = figure;
    g.Given = given;
    const FigureMeasure measure = MeasureOf(figure.Kind);
    g.Tolerance = ToleranceFor(tolerances, measure);
    // Leaves Right at its default of false. The tolerance is already filled in, so a grade text
    // can still quote it.
    if (!std::isfinite(given) || !std::isfinite(figure.Exact) || measure == FigureMeasure::Letter) {
        g.Error = std::nan("");
        return g;
    }
    switch (measure) {
        case FigureMeasure::Angle:
            g.Error = SignedAngleDeg(given, figure.Exact);
            break;
        case FigureMeasure::TimeOfDay:
            // The measure of a time of day shares the tolerance in minutes, so the hours are
            // converted before comparing.
            g.Error = ElapsedHours(figure.Exact, given) * 60.0;
            break;
        default:
            g.Error = given - figure.Exact;
            break;
    }
    // The slack scales with the tolerance: 5 degrees allows 5e-9 of a degree more, far below
    // anything typed.
    g.Right = std::abs(g.Error) <= g.Tolerance * (1.0 + DecimalSlack);
    return g;
}

GradedAnswer GradeLetter(const AskedFigure& figure, char given) {
    GradedAnswer g;
    g.Figure = figure;
    g.GivenLetter = Capital(given);
    // The last test keeps an unset exact letter, which is 0, from matching a given 0.
    g.Right = figure.Kind == FigureKind::DangerousTarget && g.GivenLetter == figure.ExactLetter &&
              figure.ExactLetter != 0;
    return g;
}

}  // namespace orvik
