#pragma once

// The forest the navigation benchmarks share: a 256 m square of rolling ground on a 1 m grid with 1,500
// tree trunks (octagonal prisms, radius 0.2-0.5 m, 10 m tall) placed with a fixed seed.

#include <cmath>
#include <random>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavGeometry.h"

namespace ww::bench {

inline float forestGround(float x, float z) {
    return 2.0f * std::sin(x / 23.0f) * std::cos(z / 31.0f) + 0.6f * std::sin((x + z) / 9.0f);
}

inline test::Triangles forestTriangles(int trunks = 1500, float size = 256.0f) {
    test::Triangles t = test::groundGrid(size, 1.0f, forestGround);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-size * 0.5f + 2.0f, size * 0.5f - 2.0f);
    std::uniform_real_distribution<float> radius(0.2f, 0.5f);
    for (int i = 0; i < trunks; ++i) {
        const float x = pos(rng), z = pos(rng);
        // Sunk half a metre so no gap opens under the trunk on a slope.
        test::addPrism(t, {x, forestGround(x, z) - 0.5f, z}, radius(rng), 10.0f, 8);
    }
    return t;
}

}  // namespace ww::bench
