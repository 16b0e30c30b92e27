/*
 * Checks the kinds and the level offered, then draws a kind and a problem number from one seeded
 * stream.
 */
#include "training/problem_choice.h"

#include "training/seeded_draws.h"

namespace orvik {

std::optional<ProblemId> ChooseProblem(const std::vector<ProblemKind>& kinds, int level, std::uint64_t seed) {
    if (kinds.empty() || level < FirstLevel || level > LastLevel) {
        return std::nullopt;
    }
    for (const ProblemKind kind : kinds) {
        const int number = static_cast<int>(kind);
        if (number < FirstProblemKind || number > LastProblemKind) {
            return std::nullopt;
        }
    }
    SeededDraws draws(seed);
    // The order of the two draws fixes which problem a seed gives. Both bounds are included, hence
    // size() - 1.
    const std::int64_t which = draws.WholeBetween(0, static_cast<std::int64_t>(kinds.size()) - 1);
    const std::int64_t problemNumber = draws.WholeBetween(0, MaxProblemNumber);
    return ProblemId{kinds[static_cast<std::size_t>(which)], level,
                     static_cast<std::uint32_t>(problemNumber)};
}

}  // namespace orvik
