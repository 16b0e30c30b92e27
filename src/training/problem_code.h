// The code that names a problem, "P-4-2-7731": the kind (1 to 7), the level (1 to 4) and the
// problem number (0 to 99999999). The code draws the same problem on every machine and under
// every language, so a teacher can hand it out on paper or read it out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "training/practice_problem.h"

namespace orvik {

// "P-<kind>-<level>-<number>", the number without leading zeros.
std::string ProblemCode(const ProblemId& id);

struct CodeReading {
    std::optional<ProblemId> Id;  // the problem, when the code is accepted
    std::string Message;          // why not, otherwise
};

// Reads a code as ProblemCode writes it. Blanks around it are skipped and the P may be
// lower case; anything else out of place refuses the code, the message telling what:
// "A problem code starts with P-, as in P-1-2-345", "The kind must be 1 to 7", ...
// Leading zeros in the number are taken (P-1-1-007 is P-1-1-7).
CodeReading ReadProblemCode(std::string_view text);

}  // namespace orvik
