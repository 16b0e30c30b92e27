// A graded answer as the Answers panel marks it: right or wrong, the exact answer and the
// error, written under the user's locale in the figure's own unit.
#pragma once

#include <string>

#include "platform/locale_facts.h"
#include "training/grading.h"

namespace orvik {

// The exact answer of a figure: angles "045.2°", an aspect "Green 58.4°" or "Red 40.0°", speeds "12.3 kn",
// distances "1.87 M", minutes "23.4 min", a time of day "10:17:20", the dangerous target's letter.
std::string ExactAnswerText(const AskedFigure& figure, const LocaleFacts& locale);

// "Right: exact 1.87 M, error +0.03 M (within 0.50 M)" or "Wrong: exact 045.2°, error -6.1°
// (within 5.0°)"; for a letter "Right: B" or "Wrong: the answer is B". An error is signed:
// the answer given less the exact one.
std::string GradeText(const GradedAnswer& graded, const LocaleFacts& locale);

}  // namespace orvik
