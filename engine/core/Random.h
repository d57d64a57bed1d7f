#pragma once

#include <cstdint>

namespace ww {

/// The game's one seeded random source (`--seed N` makes runs repeatable).
class Random {
public:
    static void seed(uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// A float in [min, max], both ends included.
    static float range(float min, float max);
    /// A float in [0, 1].
    static float value();
};

}  // namespace ww
