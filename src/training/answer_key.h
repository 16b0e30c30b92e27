// The answer key of a problem set as a teacher prints it: for each problem its heading and,
// for each figure asked, the question and the exact answer, under the user's locale.
#pragma once

#include <string>
#include <vector>

#include "platform/locale_facts.h"
#include "training/grading.h"
#include "training/practice_problem.h"

namespace orvik {

struct AnswerKeyEntry {
    std::string Heading;               // "1. P-1-2-345 CPA and TCPA (Standard)"
    std::vector<std::string> Answers;  // "CPA of A (M): 1.87 M", one for each figure asked
};

// The entries of the problems in their order, numbered from 1, and the line that names the
// tolerances they are graded by: "Tolerances USCG: courses 5.0°, speeds 5.0 kn, CPA and BCR
// 0.50 M, times 3.0 min".
std::vector<AnswerKeyEntry> AnswerKeyOf(const std::vector<PracticeProblem>& problems,
                                        const LocaleFacts& locale);
std::string TolerancesLine(const Tolerances& tolerances, const LocaleFacts& locale);

}  // namespace orvik
