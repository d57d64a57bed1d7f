/*
 * Runs two shared checks over five component types, each of which can list its live instances for
 * a given engine. A LiveKind carries a name, a lambda that adds the component to an object and a
 * lambda that returns the length of that engine's list. The test bodies pass it on through
 * GetParam(), so they hold nothing specific to a type.
 */
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "tests/support/LiveListCheck.h"

using namespace ww;
using namespace ww::test;

namespace {

// Builds a new mesh on each call, so renderers added by the lambdas below share no geometry.
std::shared_ptr<Mesh> cube() {
    return std::make_shared<Mesh>(MeshBuilder::box(glm::vec3(1.0f)));
}

class RenderAndUiLists : public ::testing::TestWithParam<LiveKind> {};

TEST_P(RenderAndUiLists, TwoEnginesInOneProcessEachListTheirOwn) {
    expectListsPerEngine(GetParam());
}

TEST_P(RenderAndUiLists, SceneTornDownMidFrameLeavesNoEntry) {
    expectNoEntryAfterMidFrameTeardown(GetParam());
}

// Another component type needs one more LiveKind here, and both tests then run for it. The list
// function may differ by type, as with Camera::allCameras.
INSTANTIATE_TEST_SUITE_P(
    LiveLists, RenderAndUiLists,
    ::testing::Values(
        LiveKind{"MeshRenderer",
                 [](SceneObject& o) { o.addComponent<MeshRenderer>(cube(), Material::makeLit()); },
                 [](Engine& e) { return MeshRenderer::all(e).size(); }},
        LiveKind{"InstancedMeshRenderer",
                 [](SceneObject& o) { o.addComponent<InstancedMeshRenderer>(cube(), Material::makeLit()); },
                 [](Engine& e) { return InstancedMeshRenderer::all(e).size(); }},
        LiveKind{"Light", [](SceneObject& o) { o.addComponent<Light>(); },
                 [](Engine& e) { return Light::all(e).size(); }},
        LiveKind{"Camera", [](SceneObject& o) { o.addComponent<Camera>(); },
                 [](Engine& e) { return Camera::allCameras(e).size(); }},
        LiveKind{"Canvas", [](SceneObject& o) { o.addComponent<Canvas>(); },
                 [](Engine& e) { return Canvas::all(e).size(); }}),
    liveKindName);

}  // namespace
