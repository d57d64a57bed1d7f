// Dropping a sphere onto a heightfield in closed form must agree with Bullet's own sweep of a sphere.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/HeightfieldRay.h"

using namespace ww;

namespace {

// The function tested here takes the raw samples and their middle height beside the object. Its
// return value is separate from the result: a drop that misses still returns true and leaves the
// optional empty.
TEST(PhysicsHeightfieldDrop, MatchesBulletSphereSweeps) {
    const int cells = 8;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> height(0.0f, 2.0f);
    std::vector<float> heights((cells + 1) * (cells + 1));
    for (float& h : heights)
        h = height(rng);
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    // Bullet centres a heightfield on the middle of its height range, so a sample h sits at local
    // y = h - mid.
    const float mid = (*lo + *hi) * 0.5f;
    btHeightfieldTerrainShape shape(cells + 1, cells + 1, heights.data(), *lo, *hi, 1, false);
    shape.setUseDiamondSubdivision(true);
    shape.setLocalScaling(btVector3(1.5f, 1.0f, 1.5f));
    btCollisionObject object;
    object.setCollisionShape(&shape);
    // Raising the origin by mid - 1 cancels that centring: a sample of 1.6 ends at world y = 0.6
    // whatever extremes the random heights had.
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(2, mid - 1, 3)));

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    world.addCollisionObject(&object);

    std::uniform_real_distribution<float> across(-4.5f, 4.5f), radius(0.2f, 0.7f);
    int touched = 0;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 centre(2 + across(rng), 4.0f, 3 + across(rng));
        const float r = radius(rng);
        std::optional<SphereDrop> drop;
        // The optional is new in each pass, so a hit from an earlier sphere cannot be mistaken for
        // this one's.
        ASSERT_TRUE(dropSphereOnHeightfield(object, heights, cells, mid, centre, r, 10.0f, drop));
        btSphereShape sphere(r);
        const btVector3 from = toBt(centre), to = toBt(centre - glm::vec3(0, 10, 0));
        btCollisionWorld::ClosestConvexResultCallback reference(from, to);
        world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                              btTransform(btQuaternion::getIdentity(), to), reference);
        ASSERT_EQ(drop.has_value(), reference.hasHit()) << i;
        if (!drop)
            continue;
        ++touched;
        // The sweep is 10 m long, so its hit fraction times 10 is the distance fallen.
        EXPECT_NEAR(drop->distance, reference.m_closestHitFraction * 10.0f, 0.01f) << i;
        EXPECT_GT(glm::dot(drop->normal, toGlm(reference.m_hitNormalWorld)), 0.98f) << i;
    }
    EXPECT_GT(touched, 250);

    // Falling short of the ground finds nothing.
    std::optional<SphereDrop> drop;
    // The sphere's lowest point gets from 3.5 down to 3, still 2 m above the highest possible
    // ground.
    ASSERT_TRUE(dropSphereOnHeightfield(object, heights, cells, mid, {2, 4, 3}, 0.5f, 0.5f, drop));
    EXPECT_FALSE(drop);
}

}  // namespace
