#include "engine/core/Random.h"

#include <random>

namespace ww {

static std::mt19937_64& generator() {
    static std::mt19937_64 g(12345);
    return g;
}

void Random::seed(uint64_t seed) {
    generator().seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}

float Random::value() {
    // Map 24 random bits onto [0, 1] so that both ends can come out.
    const uint64_t bits = generator()() >> 40;
    return float(bits) / float((1u << 24) - 1);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace ww
