// The problem set when the navigator asks for a new one: one of the kinds chosen, any mix of
// them, at the level chosen, and a problem number, all drawn from one seed. The window takes
// the seed from the system's random source; the code of the problem drawn names it from then on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "training/practice_problem.h"

namespace orvik {

// Each kind chosen equally likely (a kind named twice counts once more), the number from 0 to
// MaxProblemNumber. Nothing for no kind, a kind or a level out of range.
std::optional<ProblemId> ChooseProblem(const std::vector<ProblemKind>& kinds, int level, std::uint64_t seed);

}  // namespace orvik
