// A problem set: several problems handed out together, with the tolerances they are graded
// by. The answers stand in every problem, flagged hidden until the navigator has checked
// them; the flag is for the program to honour, not a lock (the file is plain JSON text).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "training/grading.h"
#include "training/practice_problem.h"

namespace orvik {

inline constexpr std::size_t MaxProblemsInSet = 500;

struct ProblemSetEntry {
    PracticeProblem Problem;
    bool AnswersHidden = true;  // until the navigator has checked this problem's answers
    friend bool operator==(const ProblemSetEntry&, const ProblemSetEntry&) = default;
};

struct ProblemSet {
    std::string Title;  // UTF-8, may be empty
    Tolerances Grading = UscgTolerances();
    std::vector<ProblemSetEntry> Problems;
    friend bool operator==(const ProblemSet&, const ProblemSet&) = default;
};

struct ProblemSetMaking {
    std::optional<ProblemSet> Value;  // the set, when every code names a problem
    std::string Message;              // why not, otherwise
};

// A set of the problems the codes name, in their order, all answers hidden; nothing for a
// code that names no problem, the message saying which and why.
ProblemSetMaking ProblemSetFromCodes(const std::vector<std::string>& codes, const std::string& title,
                                     const Tolerances& grading);

}  // namespace orvik
