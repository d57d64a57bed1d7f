#include "game/content/ForestFlora.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace ww;

/// The blades' area, which is what a tuft covers from any side.
float leafArea(const Mesh& mesh) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

// The simpler tufts stand where the full one stands, as tall and as wide, and with fewer but wider blades
// cover most of what it covers (its own blades hide a good part of each other), so the grass looks as full
// from afar.
TEST(ForestFlora, SimplerTuftsCoverWhatTheFullTuftCoversWithFewerBlades) {
    const Mesh& full = *ForestFlora::grassTuft();
    for (const Mesh* simpler : {ForestFlora::grassTuftLod().get(), ForestFlora::grassTuftFar().get()}) {
        EXPECT_LT(simpler->indices.size(), full.indices.size());
        EXPECT_NEAR(simpler->bounds().min.y, full.bounds().min.y, 1e-4f);
        EXPECT_NEAR(simpler->bounds().max.y, full.bounds().max.y, 0.12f * full.bounds().max.y);
        const glm::vec3 span = full.bounds().max - full.bounds().min;
        const glm::vec3 simplerSpan = simpler->bounds().max - simpler->bounds().min;
        EXPECT_GT(simplerSpan.x, 0.6f * span.x);
        EXPECT_GT(simplerSpan.z, 0.6f * span.z);
        EXPECT_GT(leafArea(*simpler), 0.6f * leafArea(full));
        EXPECT_LT(leafArea(*simpler), leafArea(full));
    }
    EXPECT_LT(ForestFlora::grassTuftFar()->indices.size(), ForestFlora::grassTuftLod()->indices.size());
}

// At every distance a tuft is drawn by exactly one of the two renderers (no gap and no double at the
// hand-over), from simpler tufts farther off, and by neither past the grass's end; only the near ones take
// the shadows, and neither casts any.
TEST(ForestFlora, EachTuftIsDrawnOnceAtEveryDistanceUpToTheGrasssEnd) {
    test::TestEngine world;
    Scene& scene = world.scene();
    const std::vector<InstancedMeshRenderer::Instance> tufts = {{glm::mat4(1.0f), glm::vec4(1.0f)},
                                                                {glm::mat4(2.0f), glm::vec4(0.9f)}};
    ForestFlora::growGrass(scene, Material::makeLit(), tufts);
    const auto* near = scene.find("Grass")->getComponent<InstancedMeshRenderer>();
    const auto* far = scene.find("GrassFar")->getComponent<InstancedMeshRenderer>();
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(near->instances().size(), 2u);
    EXPECT_EQ(far->instances().size(), 2u);
    EXPECT_EQ(far->instances()[1].matrix, tufts[1].matrix);
    EXPECT_TRUE(near->receiveShadows);
    EXPECT_FALSE(far->receiveShadows);
    EXPECT_FALSE(near->castShadows || far->castShadows);

    const struct {
        float distance;
        const Mesh* drawn;
    } cases[] = {
        {-0.5f, ForestFlora::grassTuft().get()},  // the camera inside a tuft's bounds
        {0.0f, ForestFlora::grassTuft().get()},
        {ForestFlora::kGrassLodDistance - 0.01f, ForestFlora::grassTuft().get()},
        {ForestFlora::kGrassLodDistance, ForestFlora::grassTuftLod().get()},
        {ForestFlora::kGrassFarDistance - 0.01f, ForestFlora::grassTuftLod().get()},
        {ForestFlora::kGrassFarDistance, ForestFlora::grassTuftFar().get()},
        {ForestFlora::kGrassEnd - 0.01f, ForestFlora::grassTuftFar().get()},
        {ForestFlora::kGrassEnd, nullptr},
        {200.0f, nullptr},
    };
    auto drawn = [](const Mesh* mesh) { return mesh && !mesh->indices.empty(); };
    for (const auto& c : cases) {
        const Mesh* byNear = near->meshAt(c.distance);
        const Mesh* byFar = far->meshAt(c.distance);
        EXPECT_FALSE(drawn(byNear) && drawn(byFar)) << c.distance << " m";
        EXPECT_EQ(drawn(byNear) ? byNear : drawn(byFar) ? byFar : nullptr, c.drawn) << c.distance << " m";
    }
}

}  // namespace
