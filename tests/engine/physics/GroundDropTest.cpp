// Dropping a sphere onto ground shapes in closed form must agree with Bullet's own sphere sweeps.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/GroundQueries.h"

using namespace ww;

namespace {

// The mesh branch centres its vertices by subtracting 4, half of this value, so the two must
// change together.
constexpr int kCells = 8;

/// A random 8 x 8 grid of 1.5 m squares, as a heightfield or as a triangle mesh.
struct Ground {
    // The buffers and the mesh are declared before the shape that points into them, so they are
    // destroyed after it.
    std::vector<float> heights;
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;

    explicit Ground(bool heightfield) {
        // The fixed seed gives both kinds of ground the same heights.
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> height(0.0f, 2.0f);
        for (int i = 0; i < (kCells + 1) * (kCells + 1); ++i)
            heights.push_back(height(rng));
        if (heightfield) {
            // The stated range of 0 to 2 makes Bullet centre the shape on height 1, so a sample of
            // 1.6 lies at local y = 0.6. The mesh subtracts 1 from its heights to match.
            auto field = std::make_unique<btHeightfieldTerrainShape>(kCells + 1, kCells + 1, heights.data(),
                                                                     0.0f, 2.0f, 1, false);
            field->setUseDiamondSubdivision(true);
            field->setLocalScaling(btVector3(1.5f, 1.0f, 1.5f));
            shape = std::move(field);
            return;
        }
        for (int z = 0; z <= kCells; ++z)
            for (int x = 0; x <= kCells; ++x)
                vertices.insert(vertices.end(), {(float(x) - 4) * 1.5f, heights[z * (kCells + 1) + x] - 1.0f,
                                                 (float(z) - 4) * 1.5f});
        for (int z = 0; z < kCells; ++z)
            for (int x = 0; x < kCells; ++x) {
                const int a = z * (kCells + 1) + x;
                // Both triangles wind so that their normals point up. The first square gives 0, 9,
                // 10 and 0, 10, 1. Each diagonal runs the same way here, while the heightfield
                // alternates them, so each ground is compared just with Bullet's sweep of that
                // same ground.
                indices.insert(indices.end(), {a, a + kCells + 1, a + kCells + 2, a, a + kCells + 2, a + 1});
            }
        // Each 12 is a stride in bytes, three ints or three floats. The array refers to the
        // vectors without copying them.
        mesh = std::make_unique<btTriangleIndexVertexArray>(int(indices.size() / 3), indices.data(), 12,
                                                            int(vertices.size() / 3), vertices.data(), 12);
        shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    }
};

class GroundDrop : public ::testing::TestWithParam<bool> {};

TEST_P(GroundDrop, MatchesBulletSphereSweeps) {
    Ground ground(GetParam());
    ASSERT_TRUE(isGroundShape(*ground.shape));
    btCollisionObject object;
    object.setCollisionShape(ground.shape.get());
    // The shift off the origin is added to the sphere centres below too, so the queries must take
    // the object's transform into account.
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(2, 0, 3)));
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    world.addCollisionObject(&object);

    std::mt19937 rng(5);
    // The ground reaches 6 m from its middle and a sphere at most 4.5 + 0.7 = 5.2 m, so none hangs
    // over the border.
    std::uniform_real_distribution<float> across(-4.5f, 4.5f), radius(0.2f, 0.7f);
    for (float direction : {-1.0f, 1.0f}) {  // dropped from above, raised from below
        int touched = 0;
        for (int i = 0; i < 300; ++i) {
            // Spheres start at y = 4 or y = -4, clear of a surface that stays between -1 and 1.
            const glm::vec3 centre(2 + across(rng), -4.0f * direction, 3 + across(rng));
            const float r = radius(rng);
            auto hit = direction < 0 ? dropSphere(object, centre, r, 10.0f, 0.03f)
                                     : raiseSphere(object, centre, r, 10.0f, 0.03f);
            btSphereShape sphere(r);
            const btVector3 from = toBt(centre), to = toBt(centre + glm::vec3(0, 10 * direction, 0));
            btCollisionWorld::ClosestConvexResultCallback reference(from, to);
            world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), reference);
            ASSERT_EQ(hit.has_value(), reference.hasHit()) << i;
            if (!hit)
                continue;
            ++touched;
            EXPECT_NEAR(hit->distance, reference.m_closestHitFraction * 10.0f, 0.01f) << i;
            // A dot product of 0.98 allows the normals to differ by about 11 degrees.
            EXPECT_GT(glm::dot(hit->normal, toGlm(reference.m_hitNormalWorld)), 0.98f) << i;
        }
        // Guards against a run in which both sides agree mostly by missing.
        EXPECT_GT(touched, 250) << direction;
    }
    // Falling short of the ground finds nothing; a sphere under the ground does not land on it.
    EXPECT_FALSE(dropSphere(object, {2, 4, 3}, 0.5f, 0.5f, 0.03f));
    // From y = -5 the sphere moves down, away from a surface whose lowest possible point is -1.
    EXPECT_FALSE(dropSphere(object, {2, -5, 3}, 0.5f, 10.0f, 0.03f));
}

INSTANTIATE_TEST_SUITE_P(Physics, GroundDrop, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Heightfield" : "TriangleMesh"; });

}  // namespace
