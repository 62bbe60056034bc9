#pragma once

#include <cstdint>

namespace roll {

// PCG32 (O'Neill's XSH-RR permuted congruential generator): 64 bits of
// state, 32-bit outputs, fast and statistically strong.
class RandomSource
{
public:
    RandomSource();

    // A fixed starting point, for reproducible sequences.
    void seed(std::uint64_t seed);
    // A fresh starting point from the high-resolution clock.
    void reseedFromClock();
    // What reseedFromClock does with a given clock reading: the reading is
    // mixed with a per-process count of reseeds, so two reseeds within one
    // clock tick differ and neighbouring readings give unrelated sequences.
    void reseedFromClockReading(std::uint64_t ticks);
    // Mixes `entropy` into every later reseed of the process, for a clock
    // that two processes may well read alike: a web browser's, which counts
    // from the page's start in coarse steps. Without it the count alone is mixed.
    static void mixIntoReseeds(std::uint64_t entropy);

    std::uint32_t nextBits()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
    }

    // Uniform in [0, 1): k / 2^24 for the top 24 bits k of one output, an
    // exact single-precision value, never 1.
    float next()
    {
        return static_cast<float>(nextBits() >> 8U) * 0x1p-24F;
    }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

} // namespace roll
