// The closed-form ray tests against boxes, spheres, capsules and cylinders, checked against each shape's
// signed distance on random segments: a hit is where the segment first enters the shape.

#include "engine/physics/PrimitiveRay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace ww;

namespace {

using Distance = std::function<float(glm::vec3)>;

// The shape and its distance function are written separately, so their dimensions must be kept
// equal by hand.
struct ShapeCase {
    const char* name;
    std::function<std::unique_ptr<btCollisionShape>()> make;
    Distance distance;  // signed distance to the surface, negative inside
};

// Outside, the positive excesses combine into a length; inside, the least deep axis gives a
// negative distance. With half sizes (1, 0.5, 1.5) the point (2, 0, 0) gives 1 and the centre
// gives -0.5.
float boxDistance(glm::vec3 p, glm::vec3 half) {
    const glm::vec3 q = glm::abs(p) - half;
    return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

float cylinderDistance(glm::vec3 p, float r, float h) {
    const glm::vec2 d(glm::length(glm::vec2(p.x, p.z)) - r, std::abs(p.y) - h);
    return std::min(std::max(d.x, d.y), 0.0f) + glm::length(glm::max(d, glm::vec2(0.0f)));
}

// Clamping y finds the nearest point on the core segment, whose half length is h.
float capsuleDistance(glm::vec3 p, float r, float h) {
    const float y = std::clamp(p.y, -h, h);
    return glm::length(p - glm::vec3(0, y, 0)) - r;
}

// Central differences give the direction in which the distance grows, which is the outward normal
// on the surface.
glm::vec3 gradient(const Distance& f, glm::vec3 p) {
    const float e = 1e-3f;
    return glm::normalize(glm::vec3(f(p + glm::vec3(e, 0, 0)) - f(p - glm::vec3(e, 0, 0)),
                                    f(p + glm::vec3(0, e, 0)) - f(p - glm::vec3(0, e, 0)),
                                    f(p + glm::vec3(0, 0, e)) - f(p - glm::vec3(0, 0, e))));
}

/// Where the segment first enters the shape by sampling and bisection, or -1.
float firstEntry(const Distance& f, glm::vec3 from, glm::vec3 to) {
    const int samples = 400;
    // A segment starting inside or on the surface has no entry, so the ray test is expected to
    // report none either.
    if (f(from) <= 0.0f)
        return -1.0f;
    // Endpoints lie in a cube 6 m wide, so a segment is at most about 10.4 m long and samples are
    // at most 0.026 m apart.
    for (int i = 1; i <= samples; ++i) {
        float hi = float(i) / samples;
        if (f(from + (to - from) * hi) > 0.0f)
            continue;
        float lo = float(i - 1) / samples;
        // Bisection keeps lo outside and hi on or inside the surface, so the hi returned is an
        // entered point.
        for (int k = 0; k < 30; ++k) {
            const float mid = (lo + hi) * 0.5f;
            (f(from + (to - from) * mid) > 0.0f ? lo : hi) = mid;
        }
        return hi;
    }
    return -1.0f;
}

class PrimitiveRay : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveRay, FindsWhereRandomSegmentsEnterTheShape) {
    auto shape = GetParam().make();
    ASSERT_TRUE(hasPrimitiveRay(*shape));
    const Distance& f = GetParam().distance;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f);
    int hits = 0, grazes = 0;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 from(coord(rng), coord(rng), coord(rng)), to(coord(rng), coord(rng), coord(rng));
        const float truth = firstEntry(f, from, to);
        auto mine = rayPrimitive(*shape, from, to);
        // A disagreement is counted instead of failing at once, and the limit at the end keeps
        // such cases below 10 in 2000.
        if (mine.has_value() != (truth >= 0.0f)) {
            ++grazes;  // sampling can miss a segment that only grazes an edge
            continue;
        }
        if (!mine)
            continue;
        ++hits;
        const float length = glm::length(to - from);
        // Fractions are scaled to metres so that the tolerance is the same for short and long
        // segments.
        EXPECT_NEAR(mine->fraction * length, truth * length, 1e-3f);
        const glm::vec3 point = from + (to - from) * mine->fraction;
        EXPECT_GT(glm::dot(mine->normal, gradient(f, point)), 0.99f);
    }
    EXPECT_GT(hits, 200);
    EXPECT_LT(grazes, 10);
}

// Bullet takes half extents for the box and cylinder but the full distance between cap centres for
// the capsule, so its 1.5 becomes h = 0.75 in the distance function.
INSTANTIATE_TEST_SUITE_P(
    Physics, PrimitiveRay,
    ::testing::Values(ShapeCase{"Box",
                                [] { return std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 1.5f)); },
                                [](glm::vec3 p) {
                                    return boxDistance(p, {1.0f, 0.5f, 1.5f});
                                }},
                      ShapeCase{"Sphere", [] { return std::make_unique<btSphereShape>(1.2f); },
                                [](glm::vec3 p) { return glm::length(p) - 1.2f; }},
                      ShapeCase{"Capsule", [] { return std::make_unique<btCapsuleShape>(0.6f, 1.5f); },
                                [](glm::vec3 p) { return capsuleDistance(p, 0.6f, 0.75f); }},
                      ShapeCase{"Cylinder",
                                [] { return std::make_unique<btCylinderShape>(btVector3(0.8f, 1.5f, 0.8f)); },
                                [](glm::vec3 p) { return cylinderDistance(p, 0.8f, 1.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
