// The random draws of the plotting trainer, the same on every machine. The engine is
// std::mt19937_64, whose output for a seed the C++ standard fixes bit for bit; the standard's
// distributions are left alone, since each library turns the engine's bits into numbers its
// own way. Every draw here is made from the engine's bits with integer arithmetic only, so a
// problem drawn from a seed is the same whichever compiler, library or processor draws it.
//
// C++ leaves the order in which a call's arguments are worked out to the compiler: draws are
// always taken one per statement, into named values, never two within one expression.
#pragma once

#include <cstdint>
#include <random>

namespace orvik {

class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed) : engine_(seed) {}

    // The engine's next 64 bits as they come.
    std::uint64_t NextBits() { return engine_(); }

    // A whole number from low to high, both included, every one equally likely (low <= high).
    // Bits that would favour the lower numbers are drawn again, not folded in.
    std::int64_t WholeBetween(std::int64_t low, std::int64_t high);

    // True in `times` draws out of `outOf`, 0 <= times <= outOf, outOf > 0.
    bool Chance(std::int64_t times, std::int64_t outOf);

    // A number from low to high in steps of one unit: WholeBetween(low, high) * unit. The draw
    // is exact; only the one multiplication rounds, the same way everywhere.
    double Stepped(std::int64_t low, std::int64_t high, double unit);

private:
    std::mt19937_64 engine_;
};

// One engine seed from the three numbers that name a problem, mixed so that neighbouring
// problem numbers, or one number under two kinds, start far apart in the engine's sequence.
std::uint64_t MixedSeed(std::uint64_t kind, std::uint64_t level, std::uint64_t number);

}  // namespace orvik
