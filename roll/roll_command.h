#pragma once

#include <cstdint>

namespace roll {

class RollForm;
class RandomSource;

// One die of the given number of sides (0 to 32767) for a value r in
// [0, 1): 1 + floor(sides * r), the product taken in double precision.
// A die of 0 sides always shows 1.
inline std::int32_t DieFace(std::int16_t sides, float r)
{
    // The product is never negative, so truncation is the floor.
    return 1 + static_cast<std::int32_t>(static_cast<double>(sides) * static_cast<double>(r));
}

// The sum of `dice` modified dice plus the total modifier. next() gives
// the values r. Within 16-bit inputs the sum always fits 32 bits.
template <typename NextValue>
std::int32_t RollTotal(std::int16_t dice, std::int16_t sides, std::int16_t dieModifier,
                       std::int16_t totalModifier, NextValue&& next)
{
    std::int32_t sum = 0;
    for (std::int32_t die = 1; die <= dice; ++die)
        sum += DieFace(sides, next()) + dieModifier;
    return sum + totalModifier;
}

// The roll button: checks the entries, rewrites them as the whole numbers
// used, reseeds the random source from the clock, rolls, and shows the
// total, half and quarter.
void cmdRoll_Click(RollForm& frmTumblex, RandomSource& random);

} // namespace roll
