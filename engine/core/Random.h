#pragma once

#include <cstdint>

#include "engine/core/RandomStream.h"

namespace ww {

/// The game's seeded random source (`--seed N` makes runs repeatable). What decides play draws from
/// these functions; scenery that must not shift play (birds roaming the sky) draws from `scenery()`.
class Random {
public:
    static void seed(uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// A float in [min, max], both ends included.
    static float range(float min, float max);
    /// A float in [0, 1].
    static float value();
    /// The scenery's stream, seeded with the game's.
    static RandomStream& scenery();
};

}  // namespace ww
