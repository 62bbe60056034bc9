#include "roll/random_source.h"

#include <chrono>

namespace roll {
namespace {

// SplitMix64's finaliser: every input bit affects every output bit.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27U)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31U);
}

std::uint64_t reseedCount = 0;
std::uint64_t reseedEntropy = 0;

} // namespace

RandomSource::RandomSource()
{
    reseedFromClock();
}

void RandomSource::seed(std::uint64_t seed)
{
    // The generator's own seeding: pick the stream, step, add the seed, step.
    increment_ = (Mix(seed ^ 0x5851f42d4c957f2dULL) << 1U) | 1U;
    state_ = 0;
    nextBits();
    state_ += Mix(seed);
    nextBits();
}

void RandomSource::reseedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    reseedFromClockReading(static_cast<std::uint64_t>(now.count()));
}

void RandomSource::reseedFromClockReading(std::uint64_t ticks)
{
    ++reseedCount;
    seed(Mix(ticks ^ Mix(reseedCount ^ reseedEntropy)));
}

void RandomSource::mixIntoReseeds(std::uint64_t entropy)
{
    reseedEntropy ^= Mix(entropy);
}

} // namespace roll
