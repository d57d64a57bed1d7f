// Pictures drawn in a hidden 320x180 window, once in a GL 3.3 core and once in a GLES 3.0 context. The
// camera sits at the origin looking down -Z with a 90 degree field of view, so a quad 1 m away that is
// 16/9 m wide and 1 m high covers exactly the middle half of the picture: x 80-240, y 45-135.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <epoxy/gl.h>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/gl/TestWindow.h"

using namespace ww;

namespace {

constexpr int kWidth = 320, kHeight = 180;
const glm::vec2 kQuadSize{16.0f / 9.0f, 1.0f};

::testing::AssertionResult near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 3) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(actual[c]) - int(expected[c])) > tolerance)
            return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << "), wanted (" << int(expected.r) << ", "
                                                 << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

int brightness(glm::u8vec4 c) {
    return int(c.r) + int(c.g) + int(c.b);
}

class Rendering : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!test::displayAvailable())
            GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
        ASSERT_TRUE(test::openTestWindow(world.engine(), GetParam(), kWidth, kHeight))
            << "a display is set but no window opened";
        renderer = Renderer::find(world.engine());
        ASSERT_EQ(renderer->drawableSize(), glm::ivec2(kWidth, kHeight));
        // No fog and no sun unless a test asks: unlit colours then come out as they went in.
        world.scene().service<RenderSettings>().fogMode = RenderSettings::FogMode::None;
        camera = &makeCamera("Main Camera", 0.0f, Camera::ClearFlags::SolidColor);
        camera->sceneObject().setTag("MainCamera");
    }

    Camera& makeCamera(const std::string& name, float depth, Camera::ClearFlags clear) {
        Camera& c = world.make(name).addComponent<Camera>();
        c.fieldOfView = 90.0f;
        c.depth = depth;
        c.clearFlags = clear;
        c.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        return c;
    }

    MeshRenderer& quad(glm::vec3 centre, glm::vec2 size, std::shared_ptr<Material> material, int layer = 0) {
        SceneObject& o = world.make("Quad");
        o.setLayer(layer);
        o.transform().setPosition(centre);
        o.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the plane faces +Y; turn it to the camera
        return o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::plane(size)),
                                            std::move(material));
    }

    /// The sun straight overhead and the camera 6 m up looking down at a 40 m lit ground plane. Returns the
    /// sun.
    Light& overheadSunOnGround() {
        SceneObject& sunObject = world.make("Sun");
        Light& sun = sunObject.addComponent<Light>();
        sun.type = Light::Type::Directional;
        sunObject.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});  // straight down
        camera->transform().setPosition({0.0f, 6.0f, 0.0f});
        camera->transform().setEulerAngles({-90.0f, 0.0f, 0.0f});  // looking down at the ground
        world.make("Ground").addComponent<MeshRenderer>(
            std::make_shared<Mesh>(MeshBuilder::plane({40.0f, 40.0f})), Material::makeLit());
        return sun;
    }

    Bitmap frame() {
        Bitmap out;
        renderer->requestCapture([&out](const Bitmap& b) { out = b; });
        world.step();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the frame left a GL error";
        return out;
    }

    test::TestEngine world;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

struct UnlitCase {
    const char* name;
    glm::vec4 tint;
    glm::vec4 vertexColor;
    std::shared_ptr<Texture> texture;
    glm::u8vec4 expected;
};

TEST_P(Rendering, UnlitQuadCoversItsRectInItsColour) {
    const UnlitCase cases[] = {
        {"tint", {0.8f, 0.2f, 0.4f, 1.0f}, glm::vec4(1.0f), nullptr, {204, 51, 102, 255}},
        {"vertex colour x tint",
         {1.0f, 0.5f, 1.0f, 1.0f},
         {0.4f, 1.0f, 0.6f, 1.0f},
         nullptr,
         {102, 128, 153, 255}},
        {"texture x tint",
         {0.5f, 1.0f, 1.0f, 1.0f},
         glm::vec4(1.0f),
         Texture::solid(200, 100, 50),
         {100, 100, 50, 255}},
    };
    auto material = Material::makeUnlit();
    MeshRenderer& r = quad({0.0f, 0.0f, -1.0f}, kQuadSize, material);
    for (const UnlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        material->color = c.tint;
        material->texture = c.texture;
        r.mesh->setColor(c.vertexColor);
        const Bitmap b = frame();
        for (glm::ivec2 inside : {glm::ivec2(82, 47), glm::ivec2(237, 132), glm::ivec2(160, 90)})
            EXPECT_TRUE(near(b.pixel(inside.x, inside.y), c.expected))
                << "at " << inside.x << ", " << inside.y;
        for (glm::ivec2 outside :
             {glm::ivec2(77, 90), glm::ivec2(243, 90), glm::ivec2(160, 42), glm::ivec2(160, 138)})
            EXPECT_TRUE(near(b.pixel(outside.x, outside.y), {0, 0, 0, 255}))
                << "at " << outside.x << ", " << outside.y;
    }
}

// Two triangles sharing four corners: with flat facets each is its last corner's colour all over, without
// them the corners' colours blend across both.
TEST_P(Rendering, FlatFacetsColourEachFaceFromItsLastCorner) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec2 h = kQuadSize * 0.5f;
    const glm::vec4 blue{0, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    for (auto [x, y, colour] :
         {std::tuple{-h.x, -h.y, blue}, {h.x, -h.y, blue}, {h.x, h.y, red}, {-h.x, h.y, green}})
        mesh->vertices.push_back({{x, y, -1.0f}, {0, 0, 1}, colour, {0, 0}});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->markChanged();
    auto material = Material::makeUnlit();
    world.make("Facets").addComponent<MeshRenderer>(mesh, material);
    const glm::ivec2 lowerRight(225, 125), upperLeft(95, 55);
    for (bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "blended");
        material->flatFacets = flat;
        const Bitmap b = frame();
        EXPECT_EQ(near(b.pixel(lowerRight.x, lowerRight.y), {255, 0, 0, 255}), flat);
        EXPECT_EQ(near(b.pixel(upperLeft.x, upperLeft.y), {0, 255, 0, 255}), flat);
    }
}

TEST_P(Rendering, CullingMaskHidesALayer) {
    constexpr int kWeaponLayer = 8;
    quad({0.0f, 0.0f, -1.0f}, kQuadSize, Material::makeUnlit({0.0f, 1.0f, 0.0f, 1.0f}), kWeaponLayer);
    const struct {
        uint32_t mask;
        glm::u8vec4 centre;
    } cases[] = {{0xffffffffu, {0, 255, 0, 255}},
                 {~(1u << kWeaponLayer), {0, 0, 0, 255}},
                 {1u << kWeaponLayer, {0, 255, 0, 255}}};
    for (const auto& c : cases) {
        camera->cullingMask = c.mask;
        EXPECT_TRUE(near(frame().pixel(160, 90), c.centre)) << "mask " << std::hex << c.mask;
    }
}

TEST_P(Rendering, FogDarkensWithDistance) {
    RenderSettings& look = world.scene().service<RenderSettings>();
    look.fogMode = RenderSettings::FogMode::Linear;
    look.fogColor = glm::vec3(0.0f);
    look.fogStart = 5.0f;
    look.fogEnd = 100.0f;
    auto white = Material::makeUnlit();
    // Three quads side by side, each filling a third of the width at its distance.
    const float distances[] = {3.0f, 20.0f, 45.0f};
    const int columns[] = {53, 160, 267};
    for (int i = 0; i < 3; ++i) {
        const float d = distances[i];
        quad({(float(i) - 1.0f) * d * 32.0f / 27.0f, 0.0f, -d}, {d * 32.0f / 27.0f, d}, white);
    }
    const Bitmap b = frame();
    EXPECT_TRUE(near(b.pixel(columns[0], 90), {255, 255, 255, 255})) << "nearer than the fog's start";
    EXPECT_GT(brightness(b.pixel(columns[0], 90)), brightness(b.pixel(columns[1], 90)));
    EXPECT_GT(brightness(b.pixel(columns[1], 90)), brightness(b.pixel(columns[2], 90)));
    EXPECT_GT(brightness(b.pixel(columns[2], 90)), 0) << "not yet fully fogged";
}

TEST_P(Rendering, WeaponCameraDrawsOverMainCameraWithItsOwnFieldOfView) {
    constexpr int kWeaponLayer = 9;
    camera->cullingMask = ~(1u << kWeaponLayer);
    // A wall far behind where the gun is: the main camera draws it, the weapon camera must cover it.
    quad({0.0f, 0.0f, -10.0f}, {100.0f, 100.0f}, Material::makeUnlit({1.0f, 0.0f, 0.0f, 1.0f}));
    Camera& weapon = makeCamera("Weapon Camera", 1.0f, Camera::ClearFlags::Depth);
    weapon.cullingMask = 1u << kWeaponLayer;
    weapon.fieldOfView = 45.0f;
    // Half the weapon camera's view at 0.5 m: pixels 80-240 through it, only 127-193 at the main camera's 90.
    const float halfHeight = 0.5f * std::tan(glm::radians(22.5f));
    quad({0.0f, 0.0f, -0.5f}, {halfHeight * 16.0f / 9.0f, halfHeight},
         Material::makeUnlit({0.0f, 0.0f, 1.0f, 1.0f}), kWeaponLayer);
    const Bitmap b = frame();
    EXPECT_TRUE(near(b.pixel(160, 90), {0, 0, 255, 255})) << "the weapon is drawn over the wall";
    EXPECT_TRUE(near(b.pixel(60, 90), {255, 0, 0, 255})) << "the main camera's picture stays around it";
    EXPECT_TRUE(near(b.pixel(100, 90), {0, 0, 255, 255})) << "drawn with the weapon camera's field of view";
}

TEST_P(Rendering, CameraViewportDrawsOnlyItsPartOfTheScreen) {
    Camera& corner = makeCamera("Corner Camera", 1.0f, Camera::ClearFlags::SolidColor);
    corner.backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    corner.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the top right quarter: x and y count from the bottom left
    const Bitmap b = frame();
    EXPECT_TRUE(near(b.pixel(240, 45), {0, 255, 0, 255}));
    EXPECT_TRUE(near(b.pixel(162, 88), {0, 255, 0, 255}));
    EXPECT_TRUE(near(b.pixel(157, 45), {0, 0, 0, 255}));
    EXPECT_TRUE(near(b.pixel(240, 93), {0, 0, 0, 255}));
    EXPECT_EQ(corner.pixelRect(), glm::ivec4(160, 90, 160, 90));
}

TEST_P(Rendering, OverlayDrawsOverTheScene) {
    quad({0.0f, 0.0f, -1.0f}, {100.0f, 100.0f}, Material::makeUnlit({1.0f, 0.0f, 0.0f, 1.0f}));
    glm::ivec2 seenSize{0};
    renderer->addOverlay(0, [&] {
        seenSize = renderer->drawableSize();
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 20, 10);  // GL's origin: the bottom left corner
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    const int removed = renderer->addOverlay(1, [] { FAIL() << "a removed overlay was drawn"; });
    renderer->removeOverlay(removed);
    const Bitmap b = frame();
    EXPECT_EQ(seenSize, glm::ivec2(kWidth, kHeight));
    EXPECT_TRUE(near(b.pixel(10, kHeight - 5), {0, 255, 0, 255}));
    EXPECT_TRUE(near(b.pixel(160, 90), {255, 0, 0, 255}));
}

TEST_P(Rendering, ScreenshotWritesPngOfTheDrawableSize) {
    quad({0.0f, 0.0f, -1.0f}, kQuadSize, Material::makeUnlit({0.0f, 0.0f, 1.0f, 1.0f}));
    const std::string path = world.dataDir().file("shot.png");
    renderer->requestScreenshot(path);
    world.step();
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no PNG at " << path;
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // Top row first: the quad's top edge is at row 45 from the top.
    EXPECT_EQ(pixels[(40 * kWidth + 160) * 4 + 2], 0);
    EXPECT_EQ(pixels[(50 * kWidth + 160) * 4 + 2], 255);
    stbi_image_free(pixels);

    renderer->requestScreenshot(world.dataDir().file("missing/folder/shot.png"));
    world.step();
    EXPECT_TRUE(Log::contains("could not write screenshot"));
}

TEST_P(Rendering, SunShadowDarkensTheGroundUnderABox) {
    Light& sun = overheadSunOnGround();
    SceneObject& box = world.make("Box");
    box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box({1.0f, 1.0f, 1.0f})),
                                   Material::makeLit());
    box.transform().setPosition({2.0f, 4.0f, 0.0f});
    const Bitmap lit = frame();
    // 90 pixels per unit of tangent: the shadow on the ground at x 1.5-2.5 m, 6 m below, shows at pixels
    // 182-198; the box itself, nearer, covers 214 and up.
    const glm::u8vec4 shadowed = lit.pixel(190, 90);
    const glm::u8vec4 open = lit.pixel(130, 90);
    EXPECT_LT(brightness(shadowed) + 60, brightness(open))
        << "shadow " << brightness(shadowed) << ", open " << brightness(open);

    sun.shadows = false;
    EXPECT_TRUE(near(frame().pixel(190, 90), open, 4)) << "no shadows when the sun casts none";
}

// The shadow map takes a renderer's shadow mesh in its place: here one standing 4 m to the other side.
TEST_P(Rendering, ShadowMeshCastsInPlaceOfTheMesh) {
    overheadSunOnGround();
    SceneObject& box = world.make("Box");
    auto& r = box.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box({1.0f, 1.0f, 1.0f})),
                                             Material::makeLit());
    box.transform().setPosition({2.0f, 4.0f, 0.0f});
    r.shadowMesh = std::make_shared<Mesh>();
    r.shadowMesh->append(*r.mesh, glm::translate(glm::mat4(1.0f), {-4.0f, 0.0f, 0.0f}));
    // As in the test above, the box's own shadow would fall at pixel 190; the shadow mesh's falls at 130.
    const Bitmap b = frame();
    EXPECT_LT(brightness(b.pixel(130, 90)) + 60, brightness(b.pixel(190, 90)))
        << "at the shadow mesh " << brightness(b.pixel(130, 90)) << ", under the box "
        << brightness(b.pixel(190, 90));
}

// The still (instanced) casters' depth is kept from frame to frame; moving an instance must move its shadow.
TEST_P(Rendering, InstancedShadowFollowsItsInstanceFromFrameToFrame) {
    overheadSunOnGround();
    auto& boxes = world.make("Boxes").addComponent<InstancedMeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::box({1.0f, 1.0f, 1.0f})), Material::makeLit());
    // As in the box test: a box 2 m to the right shades pixels 182-198, one 2 m to the left 122-138.
    const int right = 190, left = 130;
    boxes.addInstance(glm::translate(glm::mat4(1.0f), {2.0f, 4.0f, 0.0f}));
    frame();
    const Bitmap first = frame();  // the kept depth this time
    EXPECT_LT(brightness(first.pixel(right, 90)) + 60, brightness(first.pixel(left, 90)));
    boxes.clearInstances();
    boxes.addInstance(glm::translate(glm::mat4(1.0f), {-2.0f, 4.0f, 0.0f}));
    const Bitmap moved = frame();
    EXPECT_LT(brightness(moved.pixel(left, 90)) + 60, brightness(moved.pixel(right, 90)))
        << "the shadow stayed where the instance was";
    boxes.sceneObject().setActive(false);
    const Bitmap gone = frame();
    EXPECT_TRUE(near(gone.pixel(left, 90), gone.pixel(right, 90), 4)) << "a hidden caster's shadow stayed";
}

TEST_P(Rendering, CameraDrawsIntoItsRenderTexture) {
    quad({0.0f, 0.0f, -1.0f}, {100.0f, 100.0f}, Material::makeUnlit({1.0f, 1.0f, 0.0f, 1.0f}));
    Camera& card = makeCamera("Card Camera", -1.0f, Camera::ClearFlags::SolidColor);
    card.targetTexture = std::make_shared<RenderTexture>(64, 32);
    frame();
    const Bitmap picture = card.targetTexture->readPixels();
    ASSERT_EQ(picture.width, 64);
    EXPECT_TRUE(near(picture.pixel(32, 16), {255, 255, 0, 255}));
    EXPECT_NE(card.targetTexture->glId(), 0u);
}

TEST_P(Rendering, CullingSkipsDrawsOutOfView) {
    SceneObject& sunObject = world.make("Sun");
    Light& sun = sunObject.addComponent<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = false;  // only the camera's own draws are counted then
    auto mesh = std::make_shared<Mesh>(MeshBuilder::box(glm::vec3(1.0f)));
    SceneObject& o = world.make("Box");
    o.addComponent<MeshRenderer>(mesh, Material::makeLit());
    SceneObject& f = world.make("Forest");
    auto& forest = f.addComponent<InstancedMeshRenderer>(mesh, Material::makeLit());
    const struct {
        const char* name;
        glm::vec3 box;
        std::vector<glm::vec3> instances;
        int draws;
    } cases[] = {
        {"all in front", {0, 0, -5}, {{0, 0, -5}, {1, 0, -8}}, 2},
        {"box behind", {0, 0, 5}, {{0, 0, -5}}, 1},
        {"all behind or aside", {0, 0, 5}, {{0, 0, 5}, {50, 0, -5}}, 0},
        {"one instance in view", {0, 0, 5}, {{0, 0, 5}, {0, 0, -3}}, 1},
    };
    for (const auto& c : cases) {
        o.transform().setPosition(c.box);
        forest.clearInstances();
        for (glm::vec3 p : c.instances)
            forest.addInstance(glm::translate(glm::mat4(1.0f), p));
        frame();
        EXPECT_EQ(renderer->drawCalls(), c.draws) << c.name;
    }
}

TEST_P(Rendering, RenderersSharingMeshAndMaterialDrawInOneCall) {
    auto red = Material::makeUnlit({1.0f, 0.0f, 0.0f, 1.0f});
    MeshRenderer& left = quad({-0.5f, 0.0f, -1.0f}, {0.5f, 0.5f}, red);
    MeshRenderer& right = quad({0.5f, 0.0f, -1.0f}, {0.5f, 0.5f}, red);
    right.mesh = left.mesh;
    Bitmap b = frame();
    EXPECT_EQ(renderer->drawCalls(), 2) << "one into the shadow map, one on screen";
    EXPECT_TRUE(near(b.pixel(160 - 45, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(near(b.pixel(160 + 45, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(near(b.pixel(160, 90), {0, 0, 0, 255}));

    right.material = Material::makeUnlit({0.0f, 0.0f, 1.0f, 1.0f});
    b = frame();
    EXPECT_EQ(renderer->drawCalls(), 3) << "the shadow map needs no material: still one there";
    EXPECT_TRUE(near(b.pixel(160 - 45, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(near(b.pixel(160 + 45, 90), {0, 0, 255, 255}));
}

// A jointed renderer draws every part in one call, each where its joint is this frame (not where the
// renderer's own object is), in the picture and in the shadow map.
TEST_P(Rendering, JointedRendererDrawsEachPartWhereItsJointIs) {
    Mesh parts;
    for (int joint = 0; joint < 2; ++joint) {
        Mesh part = MeshBuilder::plane({0.5f, 0.5f});
        part.setColor(joint == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1));
        parts.appendJoint(part, joint);
    }
    SceneObject& root = world.make("Animal");
    root.transform().setPosition({0.0f, 3.0f, -1.0f});  // off screen: only the joints place the parts
    auto& r =
        root.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(parts)), Material::makeUnlit());
    SceneObject* joints[2];
    for (int joint = 0; joint < 2; ++joint) {
        joints[joint] = &world.make(joint == 0 ? "Left" : "Right", &root);
        joints[joint]->transform().setPosition({joint == 0 ? -0.5f : 0.5f, 0.0f, -1.0f});
        joints[joint]->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the planes face the camera
        r.joints.push_back(*joints[joint]);
    }
    Bitmap b = frame();
    EXPECT_EQ(renderer->drawCalls(), 2) << "one into the shadow map, one on screen";
    EXPECT_TRUE(near(b.pixel(160 - 45, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(near(b.pixel(160 + 45, 90), {0, 0, 255, 255}));
    EXPECT_TRUE(near(b.pixel(160, 90), {0, 0, 0, 255}));

    joints[1]->transform().setPosition({0.0f, 0.0f, -1.0f});  // the right part moves to the middle
    b = frame();
    EXPECT_TRUE(near(b.pixel(160, 90), {0, 0, 255, 255}));
    EXPECT_TRUE(near(b.pixel(160 + 45, 90), {0, 0, 0, 255}));
}

TEST_P(Rendering, JointedRendererCastsItsShadowWhereItsJointIs) {
    overheadSunOnGround();
    Mesh box;
    box.appendJoint(MeshBuilder::box({1.0f, 1.0f, 1.0f}), 0);
    SceneObject& root = world.make("Animal");
    root.transform().setPosition({-2.0f, 4.0f, 0.0f});
    auto& r = root.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(box)), Material::makeLit());
    SceneObject& joint = world.make("Body", &root);
    joint.transform().setPosition({2.0f, 4.0f, 0.0f});
    r.joints.push_back(joint);
    // As in the shadow tests above, a box at x 2 m shades pixel 190; one at the root's -2 m would shade 130.
    const Bitmap b = frame();
    EXPECT_LT(brightness(b.pixel(190, 90)) + 60, brightness(b.pixel(130, 90)))
        << "under the joint " << brightness(b.pixel(190, 90)) << ", under the root "
        << brightness(b.pixel(130, 90));
}

// A renderer with simpler versions draws the one its distance has reached: here a red quad near, its
// green and then blue stand-ins from 10 and 20 m off, the same size on screen at each distance.
TEST_P(Rendering, MeshRendererDrawsTheLodItsDistanceHasReached) {
    MeshRenderer& r = quad({0.0f, 0.0f, -1.0f}, kQuadSize, Material::makeUnlit());
    r.mesh->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    for (glm::vec4 colour : {glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1)}) {
        auto lod = std::make_shared<Mesh>(*r.mesh);
        lod->setColor(colour);
        r.lods.push_back({r.lods.empty() ? 10.0f : 20.0f, lod});
    }
    const struct {
        float distance;
        glm::u8vec4 centre;
    } cases[] = {{1.0f, {255, 0, 0, 255}},
                 {9.5f, {255, 0, 0, 255}},
                 {10.5f, {0, 255, 0, 255}},
                 {19.5f, {0, 255, 0, 255}},
                 {25.0f, {0, 0, 255, 255}}};
    for (const auto& c : cases) {
        r.transform().setPosition({0.0f, 0.0f, -c.distance});
        r.transform().setLocalScale(glm::vec3(c.distance));
        EXPECT_TRUE(near(frame().pixel(160, 90), c.centre)) << "at " << c.distance << " m";
    }
}

// An instanced renderer picks its mesh for each instance in the frame: red near, green from 10 m, blue from
// 20 m, and nothing from 30 m (an empty farthest mesh). Three quads side by side, each as large on screen
// at its distance, in whatever order their distances come.
TEST_P(Rendering, InstancedRendererDrawsEachInstanceTheLodItsDistanceHasReached) {
    auto quadMesh = [](glm::vec4 colour) {
        auto m = std::make_shared<Mesh>(MeshBuilder::plane(kQuadSize * 0.25f));
        m->setColor(colour);
        return m;
    };
    auto& r = world.make("Quads").addComponent<InstancedMeshRenderer>(quadMesh({1, 0, 0, 1}),
                                                                      Material::makeUnlit());
    r.lods = {
        {10.0f, quadMesh({0, 1, 0, 1})}, {20.0f, quadMesh({0, 0, 1, 1})}, {30.0f, std::make_shared<Mesh>()}};
    const glm::u8vec4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, none{0, 0, 0, 255};
    // The distance that picks the mesh is to each quad's bounds, which reach a quarter of it nearer.
    const struct {
        float left, middle, right;
        glm::u8vec4 seen[3];
    } cases[] = {{5.0f, 15.0f, 25.0f, {red, green, blue}},
                 {25.0f, 45.0f, 5.0f, {blue, none, red}},
                 {11.0f, 10.0f, 13.0f, {red, red, green}}};
    for (const auto& c : cases) {
        r.clearInstances();
        const float along[] = {-0.5f, 0.0f, 0.5f}, distance[] = {c.left, c.middle, c.right};
        for (int i = 0; i < 3; ++i) {
            glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(along[i], 0.0f, -1.0f) * distance[i]);
            m = glm::rotate(m, glm::radians(90.0f), {1.0f, 0.0f, 0.0f});
            r.addInstance(glm::scale(m, glm::vec3(distance[i])));
        }
        const Bitmap b = frame();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(near(b.pixel(160 + int(along[i] * 90.0f), 90), c.seen[i]))
                << "instance " << i << " at " << distance[i] << " m";
    }
}

TEST_P(Rendering, DrawsAgainAfterTheContextIsRemade) {
    auto material = Material::makeUnlit({0.5f, 1.0f, 1.0f, 1.0f});
    material->texture = Texture::solid(200, 100, 50);
    const Mesh& mesh = *quad({0.0f, 0.0f, -1.0f}, kQuadSize, material).mesh;
    EXPECT_TRUE(near(frame().pixel(160, 90), {100, 100, 50, 255}));
    const GpuMesh* before = mesh.gpu();
    renderer->recreateGpuResources();  // as after the platform lost the context: everything uploads again
    EXPECT_TRUE(near(frame().pixel(160, 90), {100, 100, 50, 255}));
    EXPECT_NE(mesh.gpu(), before) << "the mesh was uploaded again";
}

// Presses F11 during the frame, as the event pump would.
class PressF11 : public Component {
public:
    void onUpdate() override {
        Engine::current().input().setKey(Key::F11, true);
        Engine::current().input().setKey(Key::F11, false);
    }
};

TEST_P(Rendering, F11TogglesDesktopFullscreen) {
    auto fullscreen = [&] {
        return (SDL_GetWindowFlags(renderer->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    };
    ASSERT_FALSE(fullscreen());
    PressF11& press = world.make("Keys").addComponent<PressF11>();
    world.step();
    EXPECT_TRUE(fullscreen());
    world.step();
    EXPECT_FALSE(fullscreen());
    press.setEnabled(false);
    world.step();
    EXPECT_FALSE(fullscreen());
}

TEST_P(Rendering, PointLightBrightensWithIntensityWithinItsRange) {
    RenderSettings& look = world.scene().service<RenderSettings>();
    look.ambientSky = look.ambientGround = glm::vec3(0.0f);
    Light& sun = world.make("Sun").addComponent<Light>();
    sun.type = Light::Type::Directional;
    sun.intensity = 0.0f;
    quad({0.0f, 0.0f, -3.0f}, {20.0f, 20.0f}, Material::makeLit());
    SceneObject& bulb = world.make("Lamp");
    bulb.transform().setPosition({0.0f, 0.0f, -2.0f});  // 1 m in front of the wall
    Light& lamp = bulb.addComponent<Light>();
    auto litBy = [&](float intensity, float range, glm::vec3 color) {
        lamp.intensity = intensity;
        lamp.range = range;
        lamp.color = color;
        return frame().pixel(160, 90);
    };
    const glm::vec3 white(1.0f);
    EXPECT_TRUE(near(litBy(0.0f, 5.0f, white), {0, 0, 0, 255})) << "intensity 0 is off";
    EXPECT_TRUE(near(litBy(1.0f, 0.5f, white), {0, 0, 0, 255})) << "the wall is out of its reach";
    const glm::u8vec4 dim = litBy(1.0f, 5.0f, white), bright = litBy(2.5f, 5.0f, white);
    EXPECT_GT(brightness(dim), 60);
    EXPECT_GT(brightness(bright), brightness(dim) + 60);
    const glm::u8vec4 red = litBy(1.0f, 5.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_GT(red.r, 20);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
}

INSTANTIATE_TEST_SUITE_P(Contexts, Rendering, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Gl33Core"; });

}  // namespace
