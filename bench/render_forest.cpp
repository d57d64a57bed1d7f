// Frame cost of a forest: a terrain patch alone, then with 2,000 instanced low-poly pines, at 1280x720 with
// the sun's shadow map and frustum culling; BM_TreesOverTerrain gives the ratio of the two from alternating
// frames; BM_SeparateMeshes and BM_Animals the cost of props and of a level's stags drawn part by part.
// Everything drawn is the game's own content (game/content). Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_forest
// `--screenshot FILE [--look 0|1|2]` writes one frame of the full forest in the look of the game's forest
// 1, 2 or 3 (morning pines, afternoon birches, dusk spruces) and exits instead.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

constexpr float kTerrainSize = 240.0f;

float groundHeight(float x, float z) {
    float h = 0.0f, amplitude = 6.0f, frequency = 1.0f / 70.0f;
    for (int octave = 0; octave < 4; ++octave) {
        h += glm::perlin(glm::vec2(x, z) * frequency) * amplitude;
        amplitude *= 0.45f;
        frequency *= 2.1f;
    }
    return h;
}

Mesh terrainMesh(const ForestPalette& palette) {
    auto color = [&](glm::vec3 p, float upness) {
        const float patch = glm::perlin(glm::vec2(p.x, p.z) * 0.05f) * 0.5f + 0.5f;
        const glm::vec3 grass = glm::mix(palette.grass, palette.grassPatch, patch);
        return glm::vec4(glm::mix(palette.rock, grass, glm::smoothstep(0.75f, 0.9f, upness)), 1.0f);
    };
    return MeshBuilder::terrain(groundHeight, {kTerrainSize, kTerrainSize}, 120, color);
}

glm::mat4 at(float x, float y, float z) {
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}

std::vector<InstancedMeshRenderer::Instance> scatter(int trees, bool birches) {
    Random::seed(7);
    std::vector<InstancedMeshRenderer::Instance> instances;
    while (int(instances.size()) < trees) {
        const float x = Random::range(-110.0f, 110.0f), z = Random::range(-110.0f, 110.0f);
        if (glm::length(glm::vec2(x, z + 8.0f)) < 11.0f)
            continue;  // a clearing around the camera
        const float s = Random::range(0.75f, 1.35f);
        glm::mat4 m = at(x, groundHeight(x, z) - 0.1f, z);
        m = glm::rotate(m, Random::range(0.0f, 6.28f), {0.0f, 1.0f, 0.0f});
        m = glm::scale(m, glm::vec3(s * Random::range(0.9f, 1.1f), s, s * Random::range(0.9f, 1.1f)));
        const float tint = Random::range(0.85f, 1.12f);
        const glm::vec4 color =
            birches ? glm::vec4(1.0f, Random::range(0.82f, 1.04f), Random::range(0.72f, 1.0f), 1.0f)
                    : glm::vec4(tint, tint * Random::range(0.95f, 1.05f), tint, 1.0f);
        instances.push_back({m, color});
    }
    return instances;
}

// The game's forest: its look and ground colours from the catalogue and the game's own mesh of its main
// tree kind, with its far version beyond 30 m.
void buildForest(Scene& scene, int trees, const Forest& forest) {
    scene.service<RenderSettings>().apply(forest.look);
    const TreeKind kind = forest.trees.front();

    SceneObject& ground = scene.createObject("Terrain");
    MeshRenderer& groundRenderer = ground.addComponent<MeshRenderer>(
        std::make_shared<Mesh>(terrainMesh(forest.palette)), Material::makeLit());
    groundRenderer.castShadows = false;

    if (trees > 0) {
        SceneObject& forest = scene.createObject("Trees");
        auto& renderer =
            forest.addComponent<InstancedMeshRenderer>(ForestModels::tree(kind), Material::makeLit());
        renderer.lods = {{30.0f, ForestModels::treeLod(kind)}};
        renderer.setInstances(scatter(trees, kind == TreeKind::Birch));
    }

    const std::shared_ptr<Mesh> rock = ForestModels::rock();
    const glm::vec3 rocks[] = {{-3.0f, 0.0f, -9.0f}, {4.0f, 0.0f, -14.0f}, {1.5f, 0.0f, -7.0f}};
    for (glm::vec3 p : rocks) {
        SceneObject& r = scene.createObject("Rock");
        r.addComponent<MeshRenderer>(rock, Material::makeLit());
        r.transform().setPosition({p.x, groundHeight(p.x, p.z), p.z});
        r.transform().setLocalScale({1.3f, 1.2f, 1.1f});
    }

    SceneObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClip = 300.0f;
    eye.transform().setPosition({0.0f, groundHeight(0.0f, 0.0f) + 1.75f, 0.0f});
    eye.transform().setEulerAngles({-4.0f, 0.0f, 0.0f});
}

bool startWindow(test::TestEngine& world) {
    GraphicsOptions options;
    options.vsync = false;
    return startGraphics(world.engine(), options);
}

void BM_ForestFrame(benchmark::State& state) {
    const int trees = int(state.range(0));
    test::TestEngine world;
    if (!startWindow(world)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    buildForest(world.scene(), trees, Forests::of(1));
    world.step(3);  // uploads and first-use costs stay out of the measure
    for (auto _ : state)
        world.step();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = Renderer::find(world.engine())->drawCalls();
}
BENCHMARK(BM_ForestFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The ratio, measured fairly on a shared machine: frames with and without the 2,000 trees alternate, so
// both see the same load from whatever else runs.
void BM_TreesOverTerrain(benchmark::State& state) {
    test::TestEngine world;
    if (!startWindow(world)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    buildForest(world.scene(), 2000, Forests::of(1));
    InstancedMeshRenderer& trees = *world.scene().find("Trees")->getComponent<InstancedMeshRenderer>();
    world.step(3);
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> bare{0}, full{0};
    for (auto _ : state) {
        trees.setEnabled(false);
        const auto a = Clock::now();
        world.step();
        trees.setEnabled(true);
        const auto b = Clock::now();
        world.step();
        bare += b - a;
        full += Clock::now() - b;
    }
    const double n = double(state.iterations());
    state.counters["terrain_ms"] = bare.count() / n;
    state.counters["trees_ms"] = full.count() / n;
    state.counters["trees_fps"] = 1000.0 * n / full.count();
    state.counters["ratio"] = full.count() / bare.count();
}
BENCHMARK(BM_TreesOverTerrain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// The cost of separate draws: the terrain with N rocks, each its own MeshRenderer, in front of the camera
// (animals built from parts and scattered props are drawn this way).
void BM_SeparateMeshes(benchmark::State& state) {
    test::TestEngine world;
    if (!startWindow(world)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    buildForest(world.scene(), 0, Forests::of(1));
    const std::shared_ptr<Mesh> rock = ForestModels::rock();
    auto material = Material::makeLit();
    Random::seed(3);
    for (int i = 0; i < state.range(0); ++i) {
        const float x = Random::range(-25.0f, 25.0f), z = Random::range(-60.0f, -6.0f);
        SceneObject& o = world.scene().createObject("Prop");
        o.addComponent<MeshRenderer>(rock, material);
        o.transform().setPosition({x, groundHeight(x, z), z});
        o.transform().setLocalScale(glm::vec3(0.4f));
    }
    world.step(3);
    for (auto _ : state)
        world.step();
    state.counters["draw_calls"] = Renderer::find(world.engine())->drawCalls();
}
BENCHMARK(BM_SeparateMeshes)->Arg(0)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The cost of a level's animals: N of the game's stags (each fifteen parts, drawn instanced part by part)
// walking in front of the camera, with the bones and poses the animation system updates every frame.
void BM_Animals(benchmark::State& state) {
    test::TestEngine world;
    if (!startWindow(world)) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    buildForest(world.scene(), 0, Forests::of(1));
    Random::seed(5);
    for (int i = 0; i < state.range(0); ++i) {
        const float x = Random::range(-15.0f, 15.0f), z = Random::range(-40.0f, -8.0f);
        SceneObject& stag = Animals::stag().build(world.scene());
        stag.transform().setPosition({x, groundHeight(x, z), z});
        stag.transform().setEulerAngles({0.0f, Random::range(0.0f, 360.0f), 0.0f});
        stag.getComponent<AnimationPlayer>()->defaultClip = "walk";
    }
    world.step(3);
    for (auto _ : state)
        world.step();
    state.counters["draw_calls"] = Renderer::find(world.engine())->drawCalls();
}
BENCHMARK(BM_Animals)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int screenshot(const char* path, int look) {
    test::TestEngine world;
    if (!startWindow(world)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    buildForest(world.scene(), 2000, Forests::of(look + 1));
    world.step(2);
    Renderer::find(world.engine())->requestScreenshot(path);
    world.step();
    std::printf("draw calls: %d\n", Renderer::find(world.engine())->drawCalls());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int look = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--look") == 0)
            look = std::clamp(std::atoi(argv[i + 1]), 0, 2);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0)
            return screenshot(argv[i + 1], look);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
