// The trainer's draws: the standard's engine, whole numbers from its bits by our own rule, and
// nothing taken from a library distribution, so a seed draws the same numbers everywhere.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <set>

#include "training/seeded_draws.h"

namespace orvik {
namespace {

TEST(SeededDrawsTest, TheEngineIsTheStandardsMersenneTwister) {
    // The C++ standard fixes the 10000th output of mt19937_64 from its default seed, 5489.
    SeededDraws draws(5489);
    std::uint64_t bits = 0;
    for (int i = 0; i < 10000; ++i) {
        bits = draws.NextBits();
    }
    EXPECT_EQ(bits, 9981545732273789042ULL);
}

TEST(SeededDrawsTest, SmallSpansTakeTheRemainderOfTheEnginesBits) {
    // With a span of 360 a draw is thrown back once in about 5e16: the first draws are the
    // engine's bits modulo 360, lifted to the lower end.
    std::mt19937_64 engine(7731);
    SeededDraws draws(7731);
    for (int i = 0; i < 50; ++i) {
        const std::uint64_t bits = engine();
        EXPECT_EQ(draws.WholeBetween(-180, 179), static_cast<std::int64_t>(bits % 360) - 180) << i;
    }
}

TEST(SeededDrawsTest, BitsThatWouldFavourTheLowNumbersAreDrawnAgain) {
    // A span of 2^63 + 1 fits once into 64 bits with 2^63 - 1 left over: every draw of
    // 2^63 + 1 or more would land on the low numbers twice as often, and is thrown back.
    constexpr std::uint64_t Span = (1ULL << 63) + 1;
    std::mt19937_64 engine(42);
    SeededDraws draws(42);
    int thrown = 0;
    for (int i = 0; i < 40; ++i) {
        std::uint64_t bits = engine();
        while (bits >= Span) {
            bits = engine();
            ++thrown;
        }
        EXPECT_EQ(static_cast<std::uint64_t>(draws.WholeBetween(0, static_cast<std::int64_t>(Span - 1))),
                  bits);
    }
    EXPECT_GT(thrown, 5);  // about half the engine's draws lie above the span
}

TEST(SeededDrawsTest, TheWholeSixtyFourBitRangeIsTheBitsThemselves) {
    std::mt19937_64 engine(3);
    SeededDraws draws(3);
    for (int i = 0; i < 10; ++i) {
        const std::uint64_t bits = engine();
        EXPECT_EQ(draws.WholeBetween(std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()),
                  static_cast<std::int64_t>(bits));
    }
}

TEST(SeededDrawsTest, EveryFaceOfADieComesUpAboutEquallyAndNothingElse) {
    SeededDraws draws(2024);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const std::int64_t face = draws.WholeBetween(1, 6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++counts[static_cast<std::size_t>(face - 1)];
    }
    for (int count : counts) {
        // 10000 expected; five standard deviations is about 460.
        EXPECT_NEAR(count, 10000, 460);
    }
}

TEST(SeededDrawsTest, AOneNumberSpanAlwaysGivesIt) {
    SeededDraws draws(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(draws.WholeBetween(17, 17), 17);
    }
}

TEST(SeededDrawsTest, ChancesComeInTheirShare) {
    SeededDraws draws(99);
    int hits = 0;
    for (int i = 0; i < 40000; ++i) {
        hits += draws.Chance(1, 4) ? 1 : 0;
    }
    EXPECT_NEAR(hits, 10000, 450);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(draws.Chance(0, 7));
        EXPECT_TRUE(draws.Chance(7, 7));
    }
}

TEST(SeededDrawsTest, SteppedDrawsLieOnTheirSteps) {
    std::mt19937_64 engine(11);
    SeededDraws draws(11);
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t bits = engine();
        const double expected = (static_cast<double>(bits % 41) + 10.0) * 0.1;
        EXPECT_DOUBLE_EQ(draws.Stepped(10, 50, 0.1), expected);
    }
}

TEST(SeededDrawsTest, OneSeedDrawsOneSequence) {
    SeededDraws a(123456);
    SeededDraws b(123456);
    SeededDraws c(123457);
    int sameAsNeighbour = 0;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t fromA = a.WholeBetween(0, 1000000);
        const std::int64_t fromC = c.WholeBetween(0, 1000000);
        EXPECT_EQ(fromA, b.WholeBetween(0, 1000000));
        sameAsNeighbour += fromA == fromC ? 1 : 0;
    }
    EXPECT_LT(sameAsNeighbour, 3);
}

TEST(MixedSeedTest, IsTheSplitMixFinisher) {
    // SplitMix64 from the state 0 gives 0xE220A8397B1DCDAF first: the finisher of 0 + its
    // increment, which is what the three numbers all zero give.
    EXPECT_EQ(MixedSeed(0, 0, 0), 0xE220A8397B1DCDAFULL);
}

TEST(MixedSeedTest, NeighbouringProblemsGetUnrelatedSeeds) {
    std::set<std::uint64_t> seeds;
    for (std::uint64_t kind = 1; kind <= 7; ++kind) {
        for (std::uint64_t level = 1; level <= 4; ++level) {
            for (std::uint64_t number = 0; number < 200; ++number) {
                seeds.insert(MixedSeed(kind, level, number));
            }
        }
    }
    EXPECT_EQ(seeds.size(), 7u * 4u * 200u);
    // Neighbours differ in about half their bits.
    const std::uint64_t diff = MixedSeed(4, 2, 7731) ^ MixedSeed(4, 2, 7732);
    EXPECT_GT(std::popcount(diff), 16);
}

}  // namespace
}  // namespace orvik
