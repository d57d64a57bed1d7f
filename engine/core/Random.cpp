#include "engine/core/Random.h"

namespace ww {

namespace {

// Scenery draws from a stream of its own, seeded apart from the game's but from the same seed.
constexpr uint64_t kSceneryOffset = 0x9E3779B97F4A7C15ull;

RandomStream& play() {
    static RandomStream stream(12345);
    return stream;
}

}  // namespace

void Random::seed(uint64_t seed) {
    play().seed(seed);
    scenery().seed(seed ^ kSceneryOffset);
}

int Random::range(int minInclusive, int maxExclusive) {
    return play().range(minInclusive, maxExclusive);
}

float Random::value() {
    return play().value();
}

float Random::range(float min, float max) {
    return play().range(min, max);
}

RandomStream& Random::scenery() {
    static RandomStream stream(12345 ^ kSceneryOffset);
    return stream;
}

}  // namespace ww
