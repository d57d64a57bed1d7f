#include "game/content/MergedParts.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/content/SurfaceBlock.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace ww;

// A prop turned and moved off the origin: its two still boxes are drawn as one mesh in the prop's own
// space, while the box on the moving part, the unlit one, and every collider and tag stay as they were.
TEST(MergedParts, StillPartsBecomeOneMeshAndCollidersStay) {
    test::TestEngine world;
    Scene& scene = world.scene();
    SceneObject& prop = scene.createObject("Prop");
    prop.transform().setPosition({10.0f, 1.0f, 5.0f});
    prop.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    SceneObject& left =
        surfaceBlock(scene, "Left", &prop, {0.0f, 0.5f, 0.0f}, {1, 1, 1}, {1, 1, 1, 1}, "wood");
    SceneObject& right =
        surfaceBlock(scene, "Right", &prop, {2.0f, 0.5f, 0.0f}, {1, 1, 1}, {1, 1, 1, 1}, "metal");
    SceneObject& vane = scene.createObject("Vane", &prop);
    SceneObject& arrow =
        surfaceBlock(scene, "Arrow", &vane, {0.0f, 3.0f, 0.0f}, {1, 1, 1}, {1, 1, 1, 1}, "metal");
    SceneObject& lamp = scene.createObject("Lamp", &prop);
    lamp.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1})),
                                    Material::makeUnlit());

    mergeDrawnParts(prop, &vane);
    world.step();

    const MeshRenderer* drawn = prop.getComponent<MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->mesh->triangleCount(), 24u);
    const Bounds& b = drawn->mesh->bounds();
    EXPECT_NEAR(b.min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max.z, 0.5f, 1e-4f);
    for (SceneObject* part : {&left, &right}) {
        EXPECT_EQ(part->getComponent<MeshRenderer>(), nullptr) << part->name();
        EXPECT_NE(part->getComponent<BoxCollider>(), nullptr) << part->name();
    }
    EXPECT_EQ(right.tag(), "metal");
    EXPECT_NE(arrow.getComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(lamp.getComponent<MeshRenderer>(), nullptr);
}

}  // namespace
