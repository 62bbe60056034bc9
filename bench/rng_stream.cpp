// Writes the random source's raw 32-bit outputs to standard output, without
// end, reseeded from the clock before every 32767 outputs, the way each of
// the largest rolls reseeds it. For statistical test suites:
//   rng_stream | dieharder -g 200 -a
#include "roll/random_source.h"

#include <array>
#include <cstdint>
#include <cstdio>

int main()
{
    roll::RandomSource random;
    std::array<std::uint32_t, 32767> block{};
    for (;;) {
        random.reseedFromClock();
        for (std::uint32_t& value : block)
            value = random.nextBits();
        if (std::fwrite(block.data(), sizeof(std::uint32_t), block.size(), stdout) != block.size())
            return 0; // the reader has had enough
    }
}
