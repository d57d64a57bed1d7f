// Frame cost of a forest: a terrain patch alone, then with up to 2,000 instanced low-poly pines, at 1280x720
// with the sun's shadow map and frustum culling. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render_forest
// `--screenshot FILE` writes one frame of the full forest and exits instead.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <map>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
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

glm::vec4 groundColor(glm::vec3 p, float upness) {
    const float patch = glm::perlin(glm::vec2(p.x, p.z) * 0.05f) * 0.5f + 0.5f;
    const glm::vec3 grass = glm::mix(glm::vec3(0.42f, 0.58f, 0.24f), glm::vec3(0.56f, 0.64f, 0.3f), patch);
    const glm::vec3 rock(0.5f, 0.48f, 0.44f);
    return glm::vec4(glm::mix(rock, grass, glm::smoothstep(0.75f, 0.9f, upness)), 1.0f);
}

Mesh pineMesh() {
    Mesh tree = MeshBuilder::cylinder(0.22f, 0.16f, 1.6f, 5, {0.45f, 0.3f, 0.2f, 1.0f}, true, false);
    const glm::vec4 needles(0.2f, 0.42f, 0.26f, 1.0f);
    const float radii[3] = {1.7f, 1.35f, 0.95f};
    for (int i = 0; i < 3; ++i) {
        const Mesh cone = MeshBuilder::cone(radii[i], 2.3f, 7, needles * (0.9f + 0.08f * float(i)));
        tree.append(cone, glm::translate(glm::mat4(1.0f), {0.0f, 1.2f + 1.25f * float(i), 0.0f}));
    }
    return tree;
}

// The far and shadow version: one cone on a short trunk.
Mesh pineLodMesh() {
    Mesh tree = MeshBuilder::cylinder(0.22f, 0.16f, 1.6f, 4, {0.45f, 0.3f, 0.2f, 1.0f}, true, false);
    tree.append(MeshBuilder::cone(1.6f, 5.2f, 5, {0.2f, 0.42f, 0.26f, 1.0f}, true, false),
                glm::translate(glm::mat4(1.0f), {0.0f, 1.2f, 0.0f}));
    return tree;
}

void buildForest(Scene& scene, int trees) {
    RenderSettings& look = scene.service<RenderSettings>();
    look.skyTop = {0.36f, 0.58f, 0.86f};
    look.skyHorizon = {0.86f, 0.88f, 0.86f};
    look.skyBottom = {0.55f, 0.6f, 0.5f};
    look.fogColor = {0.8f, 0.85f, 0.86f};
    look.fogStart = 20.0f;
    look.fogEnd = 140.0f;
    look.ambientSky = {0.56f, 0.64f, 0.74f};
    look.ambientGround = {0.36f, 0.34f, 0.26f};

    SceneObject& sun = scene.createObject("Sun");
    Light& light = sun.addComponent<Light>();
    light.type = Light::Type::Directional;
    light.color = {1.0f, 0.93f, 0.8f};
    light.intensity = 1.05f;
    sun.transform().setEulerAngles({-38.0f, -135.0f, 0.0f});

    SceneObject& ground = scene.createObject("Terrain");
    auto terrain = std::make_shared<Mesh>(
        MeshBuilder::terrain(groundHeight, {kTerrainSize, kTerrainSize}, 120, groundColor));
    MeshRenderer& groundRenderer = ground.addComponent<MeshRenderer>(terrain, Material::makeLit());
    groundRenderer.castShadows = false;

    if (trees > 0) {
        SceneObject& forest = scene.createObject("Pines");
        auto& pines = forest.addComponent<InstancedMeshRenderer>(std::make_shared<Mesh>(pineMesh()),
                                                                 Material::makeLit());
        Random::seed(7);
        std::vector<InstancedMeshRenderer::Instance> instances;
        while (int(instances.size()) < trees) {
            const float x = Random::range(-110.0f, 110.0f), z = Random::range(-110.0f, 110.0f);
            if (glm::length(glm::vec2(x, z + 8.0f)) < 11.0f)
                continue;  // a clearing around the camera
            const float s = Random::range(0.75f, 1.35f);
            glm::mat4 m = glm::translate(glm::mat4(1.0f), {x, groundHeight(x, z) - 0.1f, z});
            m = glm::rotate(m, Random::range(0.0f, 6.28f), {0.0f, 1.0f, 0.0f});
            m = glm::scale(m, glm::vec3(s * Random::range(0.9f, 1.1f), s, s * Random::range(0.9f, 1.1f)));
            const float tint = Random::range(0.85f, 1.12f);
            instances.push_back({m, glm::vec4(tint, tint * Random::range(0.95f, 1.05f), tint, 1.0f)});
        }
        pines.setInstances(std::move(instances));
        pines.lodMesh = std::make_shared<Mesh>(pineLodMesh());
        pines.lodDistance = 30.0f;
    }

    auto rock = std::make_shared<Mesh>(MeshBuilder::sphere(1.0f, 7, 4, {0.55f, 0.53f, 0.5f, 1.0f}, true));
    const glm::vec3 rocks[] = {{-3.0f, 0.0f, -9.0f}, {4.0f, 0.0f, -14.0f}, {1.5f, 0.0f, -7.0f}};
    for (glm::vec3 p : rocks) {
        SceneObject& r = scene.createObject("Rock");
        r.addComponent<MeshRenderer>(rock, Material::makeLit());
        r.transform().setPosition({p.x, groundHeight(p.x, p.z) + 0.2f, p.z});
        r.transform().setLocalScale({1.3f, 0.8f, 1.1f});
    }

    SceneObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClip = 300.0f;
    eye.transform().setPosition({0.0f, groundHeight(0.0f, 0.0f) + 1.75f, 0.0f});
    eye.transform().setEulerAngles({-4.0f, 0.0f, 0.0f});
}

struct Run {
    double ms = 0.0;
    int drawCalls = 0;
};
std::map<int, Run> g_runs;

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
    buildForest(world.scene(), trees);
    world.step(3);  // uploads and first-use costs stay out of the measure
    Renderer& renderer = *Renderer::find(world.engine());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.drawCalls();
    g_runs[trees] = {spent.count() / double(state.iterations()), renderer.drawCalls()};
}
BENCHMARK(BM_ForestFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

int screenshot(const char* path) {
    test::TestEngine world;
    if (!startWindow(world)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    buildForest(world.scene(), 2000);
    world.step(2);
    Renderer::find(world.engine())->requestScreenshot(path);
    world.step();
    std::printf("draw calls: %d\n", Renderer::find(world.engine())->drawCalls());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0)
            return screenshot(argv[i + 1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_runs.count(0) && g_runs.count(2000)) {
        const Run &bare = g_runs[0], &full = g_runs[2000];
        std::printf(
            "terrain only %.2f ms (%.0f fps, %d draws); 2,000 trees %.2f ms (%.0f fps, %d draws); ratio "
            "%.2f\n",
            bare.ms, 1000.0 / bare.ms, bare.drawCalls, full.ms, 1000.0 / full.ms, full.drawCalls,
            full.ms / bare.ms);
    }
    benchmark::Shutdown();
    return 0;
}
