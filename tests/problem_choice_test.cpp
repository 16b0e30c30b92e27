// The problem chosen for a new practice problem: only the kinds asked for, each of them in
// turn over many seeds, the level as asked, and the same seed the same problem.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "training/problem_choice.h"

namespace orvik {
namespace {

// Calls ChooseProblem with fixed seeds, so a failure can be repeated as long as the result depends
// on its arguments alone. A request that can't be met comes back as an empty optional, so the
// tests check has_value before they read the id. Single kinds are checked field by field, a mix by
// how often each kind turns up.
TEST(ProblemChoiceTest, OneKindAlwaysGivesThatKindAtTheLevel) {
    for (int kind = FirstProblemKind; kind <= LastProblemKind; ++kind) {
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            // The seeds include both ends of the 64-bit range, where mixing or scaling a seed is
            // likeliest to go wrong.
            for (std::uint64_t seed : {0ULL, 1ULL, 77ULL, 0xFFFFFFFFFFFFFFFFULL}) {
                const std::optional<ProblemId> id =
                    ChooseProblem({static_cast<ProblemKind>(kind)}, level, seed);
                ASSERT_TRUE(id.has_value());
                EXPECT_EQ(static_cast<int>(id->Kind), kind);
                EXPECT_EQ(id->Level, level);
                EXPECT_LE(id->Number, MaxProblemNumber);
            }
        }
    }
}

TEST(ProblemChoiceTest, AMixGivesEveryKindOfItAndNoOther) {
    const std::vector<ProblemKind> mix{ProblemKind::BowCrossing, ProblemKind::TargetAlters,
                                       ProblemKind::WhichDangerous};
    std::map<ProblemKind, int> seen;
    std::set<std::uint32_t> numbers;
    // Consecutive seeds: neighbours must still spread over the kinds and numbers.
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const std::optional<ProblemId> id = ChooseProblem(mix, 2, seed);
        ASSERT_TRUE(id.has_value());
        ++seen[id->Kind];
        numbers.insert(id->Number);
    }
    ASSERT_EQ(seen.size(), 3U);
    // For 600 fair draws with a chance of 1/3 the standard deviation is about 11.5, so the limits
    // lie some seven deviations from 200.
    for (const auto& [kind, count] : seen) {
        // About 200 each; a fair draw stays well within 120 to 280.
        EXPECT_GT(count, 120) << static_cast<int>(kind);
        EXPECT_LT(count, 280) << static_cast<int>(kind);
    }
    EXPECT_GT(numbers.size(), 590U);  // numbers from 0 to 99999999 hardly ever repeat
}

TEST(ProblemChoiceTest, TheSameSeedGivesTheSameProblem) {
    const std::vector<ProblemKind> all{ProblemKind::Cpa,
                                       ProblemKind::TrueMotion,
                                       ProblemKind::BowCrossing,
                                       ProblemKind::AvoidingAction,
                                       ProblemKind::TrialManoeuvre,
                                       ProblemKind::TargetAlters,
                                       ProblemKind::WhichDangerous};
    EXPECT_EQ(ChooseProblem(all, 4, 123456789), ChooseProblem(all, 4, 123456789));
    // The level is equal, so kind or number must differ although the seeds are only one apart.
    EXPECT_NE(ChooseProblem(all, 4, 123456789), ChooseProblem(all, 4, 123456790));
}

TEST(ProblemChoiceTest, NothingForNoKindOrOutOfRange) {
    EXPECT_FALSE(ChooseProblem({}, 1, 5).has_value());
    EXPECT_FALSE(ChooseProblem({ProblemKind::Cpa}, 0, 5).has_value());
    EXPECT_FALSE(ChooseProblem({ProblemKind::Cpa}, 5, 5).has_value());
    // One kind past the last, 7, refuses the whole list, though Cpa beside it is valid.
    EXPECT_FALSE(ChooseProblem({ProblemKind::Cpa, static_cast<ProblemKind>(8)}, 1, 5).has_value());
}

}  // namespace
}  // namespace orvik
