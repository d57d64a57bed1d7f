#pragma once

#include <cstdint>
#include <random>

namespace ww {

/// One seeded sequence of random numbers. The game keeps separate streams for what decides play and
/// for scenery, so that adding a bird to the sky changes no hunt.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : m_generator(seed) {}

    void seed(uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// A float in [min, max], both ends included.
    float range(float min, float max);
    /// A float in [0, 1].
    float value();

private:
    std::mt19937_64 m_generator;
};

}  // namespace ww
