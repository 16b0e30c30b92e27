#include "training/grade_text.h"

#include <cmath>

#include "platform/number_text.h"
#include "platform/time_text.h"

namespace orvik {

namespace {

// The pattern of a figure's measure: to a tenth, miles to a hundredth, with the unit.
std::string Amount(double value, FigureMeasure measure, const LocaleFacts& locale) {
    switch (measure) {
        case FigureMeasure::Angle:
            return FormatFloat("0.0\u00B0", value, locale);
        case FigureMeasure::Speed:
            return FormatFloat("0.0 kn", value, locale);
        case FigureMeasure::Distance:
            return FormatFloat("0.00 M", value, locale);
        case FigureMeasure::Minutes:
        case FigureMeasure::TimeOfDay:  // an error in time is in minutes
            return FormatFloat("0.0 min", value, locale);
        case FigureMeasure::Letter:
            break;
    }
    return {};
}

std::string Signed(double value, FigureMeasure measure, const LocaleFacts& locale) {
    if (!std::isfinite(value)) {
        return "none";
    }
    // The sign of what is written: an error that rounds to nothing is "+0.0".
    const std::string magnitude = Amount(std::abs(value), measure, locale);
    const bool showsNothing = Amount(0.0, measure, locale) == magnitude;
    return (value < 0.0 && !showsNothing ? "-" : "+") + magnitude;
}

}  // namespace

std::string ExactAnswerText(const AskedFigure& figure, const LocaleFacts& locale) {
    const FigureMeasure measure = MeasureOf(figure.Kind);
    switch (measure) {
        case FigureMeasure::Letter:
            return std::string(1, figure.ExactLetter);
        case FigureMeasure::TimeOfDay:
            return ClockTimeText(figure.Exact, locale);
        case FigureMeasure::Angle:
            if (figure.Kind == FigureKind::Aspect) {
                // As the navigator answers it: Green to starboard of the target's heading,
                // Red to port.
                return figure.Exact <= 180.0 ? FormatFloat("Green 0.0\u00B0", figure.Exact, locale)
                                             : FormatFloat("Red 0.0\u00B0", 360.0 - figure.Exact, locale);
            }
            return FormatFloat("000.0\u00B0", figure.Exact, locale);
        default:
            return Amount(figure.Exact, measure, locale);
    }
}

std::string GradeText(const GradedAnswer& graded, const LocaleFacts& locale) {
    const FigureMeasure measure = MeasureOf(graded.Figure.Kind);
    const std::string verdict = graded.Right ? "Right" : "Wrong";
    if (measure == FigureMeasure::Letter) {
        return graded.Right ? verdict + ": " + ExactAnswerText(graded.Figure, locale)
                            : verdict + ": the answer is " + ExactAnswerText(graded.Figure, locale);
    }
    return verdict + ": exact " + ExactAnswerText(graded.Figure, locale) + ", error " +
           Signed(graded.Error, measure, locale) + " (within " + Amount(graded.Tolerance, measure, locale) +
           ")";
}

}  // namespace orvik
