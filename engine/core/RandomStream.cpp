#include "engine/core/RandomStream.h"

namespace ww {

void RandomStream::seed(uint64_t seed) {
    m_generator.seed(seed);
}

int RandomStream::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_generator);
}

float RandomStream::value() {
    // Map 24 random bits onto [0, 1] so that both ends can come out.
    const uint64_t bits = m_generator() >> 40;
    return float(bits) / float((1u << 24) - 1);
}

float RandomStream::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace ww
