/*
 * Checks, with no window or GL context, how cameras are chosen and ordered, how screen points map
 * to world rays and back, and that scenes still step when nothing can be drawn. The fixture owns a
 * fresh engine for each test, and its helper puts each camera on an object of its own. The last
 * test tries to start graphics with the display variables hidden, and expects a clean refusal that
 * leaves the engine able to step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Headless: no renderer, so screen points refer to the 1280x720 reference size.
class CameraHeadless : public ::testing::Test {
protected:
    Camera& camera(const std::string& name, float depth = 0.0f) {
        Camera& c = world.make(name).addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    test::TestEngine world;
};

TEST_F(CameraHeadless, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(world.engine()), nullptr);
    // The untagged camera is made first, so only the tag can explain the second one winning later.
    Camera& first = camera("First");
    Camera& tagged = camera("Tagged");
    EXPECT_EQ(Camera::main(world.engine()), &first);
    tagged.sceneObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(world.engine()), &tagged);
    // A tag counts only while its camera is enabled; an inactive object rules its camera out too,
    // as the last check shows.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(world.engine()), &first);
    first.sceneObject().setActive(false);
    EXPECT_EQ(Camera::main(world.engine()), nullptr);
}

TEST_F(CameraHeadless, AllCamerasComeInDepthOrder) {
    // Made in the order 1, -1, 0, so neither creation order nor its reverse gives the expected
    // list.
    Camera& weapon = camera("Weapon", 1.0f);
    Camera& card = camera("Card", -1.0f);
    Camera& main = camera("Main", 0.0f);
    EXPECT_EQ(Camera::allCameras(world.engine()), (std::vector<Camera*>{&card, &main, &weapon}));
}

TEST_F(CameraHeadless, ScreenPointsAndRaysAgree) {
    Camera& c = camera("Eye");
    c.transform().setPosition({1.0f, 2.0f, 3.0f});
    c.transform().setEulerAngles({10.0f, 30.0f, 0.0f});
    const struct {
        glm::vec4 viewport;
        glm::vec2 screen;
    } cases[] = {
        {{0, 0, 1, 1}, {640, 360}}, {{0, 0, 1, 1}, {0, 0}},           {{0, 0, 1, 1}, {1280, 720}},
        {{0, 0, 1, 1}, {100, 600}}, {{0.5f, 0, 0.5f, 1}, {960, 360}}, {{0.5f, 0.5f, 0.5f, 0.5f}, {700, 100}},
    };
    for (const auto& k : cases) {
        c.viewport = k.viewport;
        // Going out through a screen point, 7 units along the ray and back must return to that
        // point. The viewport {0.5, 0, 0.5, 1} spans x 640 to 1280, so x = 960 is its middle.
        const Ray ray = c.screenPointToRay(k.screen);
        const glm::vec3 back = c.worldToScreenPoint(ray.at(7.0f));
        EXPECT_NEAR(back.x, k.screen.x, 0.01f);
        EXPECT_NEAR(back.y, k.screen.y, 0.01f);
        EXPECT_GT(back.z, 0.0f) << "in front of the camera";
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
    c.viewport = {0, 0, 1, 1};
    const Ray centre = c.screenPointToRay({640, 360});
    EXPECT_GT(glm::dot(centre.direction, c.transform().forward()), 0.9999f);
    // The returned z is the distance in front of the camera in world units, not a 0 to 1 depth
    // value.
    EXPECT_NEAR(c.worldToScreenPoint(c.transform().position() + c.transform().forward() * 5.0f).z, 5.0f,
                1e-4f);
    // Screen y grows downwards, as pointer positions do: a point above the view centre has a smaller y.
    EXPECT_LT(c.worldToScreenPoint(centre.at(10.0f) + c.transform().up()).y, 360.0f);
}

TEST_F(CameraHeadless, ScenesBuildAndRunWithoutARenderer) {
    Camera& c = camera("Eye");
    auto mesh = std::make_shared<Mesh>(MeshBuilder::box(glm::vec3(1.0f)));
    world.make("Box").addComponent<MeshRenderer>(mesh, Material::makeLit());
    auto& trees = world.make("Trees").addComponent<InstancedMeshRenderer>(mesh, Material::makeLit());
    trees.addInstance(glm::mat4(1.0f));
    c.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // Step before checking, so that an upload made while running would show up in the checks
    // below.
    world.step(3);
    EXPECT_EQ(Renderer::find(world.engine()), nullptr);
    EXPECT_EQ(c.targetSize(), glm::ivec2(64, 64));
    c.targetTexture.reset();
    EXPECT_EQ(c.targetSize(), glm::ivec2(1280, 720));
    EXPECT_EQ(mesh->gpu(), nullptr) << "nothing is uploaded headless";
    EXPECT_EQ(Texture::solid(1, 2, 3)->glId(), 0u);
    // The instanced renderer is not counted here, though it shares the mesh.
    EXPECT_EQ(MeshRenderer::all(world.engine()).size(), 1u);
    EXPECT_EQ(trees.instanceSpheres().size(), 1u);
}

// Sets an environment variable (or removes it, for null) until the end of the scope.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : m_name(name) {
        // Copy the old value now: the pointer from getenv may no longer hold it once the variable
        // is changed.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Not copied, so the name must outlive this object; string literals do.
    const char* m_name;
    // Empty when the variable was not set, which differs from set to an empty string: the
    // destructor then removes it.
    std::optional<std::string> m_old;
};

TEST_F(CameraHeadless, StartGraphicsWithoutADisplayRunsHeadless) {
    // Starts as true so that only the call's own result can satisfy the check below.
    bool started = true;
    {
        // Hide any display this test runs under, and keep SDL from picking a display-less driver.
        EnvironmentOverride noDisplay("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr),
            x11("SDL_VIDEODRIVER", "x11");
        started = startGraphics(world.engine());
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(Renderer::find(world.engine()), nullptr);
    EXPECT_TRUE(Log::contains("running headless"));
    world.step();  // and the frame goes on without it
}

}  // namespace
