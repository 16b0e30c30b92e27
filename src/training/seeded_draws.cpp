#include "training/seeded_draws.h"

#include <limits>

namespace orvik {

std::int64_t SeededDraws::WholeBetween(std::int64_t low, std::int64_t high) {
    // The span as an unsigned count less one, so that the whole 64-bit range fits.
    const std::uint64_t spanLessOne = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    if (spanLessOne == std::numeric_limits<std::uint64_t>::max()) {
        return static_cast<std::int64_t>(NextBits());
    }
    const std::uint64_t span = spanLessOne + 1;
    // The largest multiple of the span that 64 bits hold; draws at or above it are taken again.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + bits % span);
}

bool SeededDraws::Chance(std::int64_t times, std::int64_t outOf) {
    return WholeBetween(0, outOf - 1) < times;
}

double SeededDraws::Stepped(std::int64_t low, std::int64_t high, double unit) {
    const std::int64_t steps = WholeBetween(low, high);
    return static_cast<double>(steps) * unit;
}

std::uint64_t MixedSeed(std::uint64_t kind, std::uint64_t level, std::uint64_t number) {
    // The finishing steps of SplitMix64 on the three numbers laid side by side: every input
    // bit reaches every output bit.
    std::uint64_t z = (number << 8) ^ (kind << 4) ^ level;
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace orvik
