// Grading a navigator's answers against the exact ones: the tolerances a figure is allowed,
// the standard sets and custom ones, and the grade of one answer with its error.
#pragma once

#include <string>

#include "training/practice_problem.h"

namespace orvik {

// How far an answer may stand from the exact one and still be right, by what it measures.
struct Tolerances {
    std::string Name;         // "USCG", "ARPA" or a name the teacher gives
    double CourseDeg = 5.0;   // relative, true and new courses and the aspect
    double SpeedKn = 5.0;     // relative, true and new speeds
    double DistanceNm = 0.5;  // CPA and BCR
    double TimeMin = 3.0;     // TCPA, BCT and the time of an alteration
    friend bool operator==(const Tolerances&, const Tolerances&) = default;
};

// The defaults of the US Coast Guard's radar observer course: courses within 5 degrees,
// speeds within 5 knots, CPA within 0.5 M, TCPA within 3 minutes.
Tolerances UscgTolerances();
// The stricter set that an ARPA's own figures are held to: 3 degrees, 1 knot, 0.2 M, 1 minute.
Tolerances ArpaTolerances();

// Bounds on custom tolerances: each more than 0 and at most these.
inline constexpr double MostCourseToleranceDeg = 90.0;
inline constexpr double MostSpeedToleranceKn = 25.0;
inline constexpr double MostDistanceToleranceNm = 10.0;
inline constexpr double MostTimeToleranceMin = 60.0;

// Why a set of tolerances cannot be used ("The speed tolerance must be more than 0 and at
// most 25 kn"), or an empty text.
std::string TolerancesFault(const Tolerances& tolerances);

// The tolerance of a figure's measure; 0 for a letter, which is right or wrong.
double ToleranceFor(const Tolerances& tolerances, FigureMeasure measure);

struct GradedAnswer {
    AskedFigure Figure;    // what was asked, with the exact answer
    double Given = 0.0;    // the answer given (not for a letter)
    char GivenLetter = 0;  // the letter given, in capitals (a letter only)
    bool Right = false;
    // Given less exact, in the unit of the figure. Angles the short way round the card, so
    // 359 against an exact 002 is -3; times of day in minutes the short way round the clock,
    // so 00:01 against an exact 23:59 is +2. 0 for a letter; NaN for an answer not a number.
    double Error = 0.0;
    double Tolerance = 0.0;  // the tolerance it was judged by
};

// Grades a number given for a figure: right when the error is within the tolerance, the
// tolerance itself included. Answers are typed in decimals, so an answer that stands exactly
// a tolerance off in decimals (1.07 against 0.57, tolerance 0.5) may differ from it in the
// last bit of a double; a billionth of the tolerance is allowed for that.
GradedAnswer GradeAnswer(const AskedFigure& figure, double given, const Tolerances& tolerances);

// Grades a letter given for the dangerous target, in either case.
GradedAnswer GradeLetter(const AskedFigure& figure, char given);

}  // namespace orvik
