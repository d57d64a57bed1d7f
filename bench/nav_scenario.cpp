// The simulation load of one hunting level, kept exactly as first written so its figures can be compared
// over time:
//  - 200 m x 200 m gently rolling ground (slopes under 3 degrees), a triangle mesh on a 2.5 m grid;
//  - 300 static obstacles placed with a fixed seed at least 2.5 m apart (centre to centre): 80 % upright
//    cylinders of radius 0.25-0.6 m and height 8 m, 20 % boxes of half-extents 0.4-0.9 x 1 x 0.4-0.9 m
//    with a random yaw;
//  - a navigation mesh baked from them (cell 0.3, height 0.2, agent height 1.8, radius 0.4, climb 0.5,
//    slope 45);
//  - N kinematic capsules (radius 0.4, height 1.8), each walking at 2 m/s with gravity by
//    CharacterCapsule::move along a Detour straight path to a random waypoint within 40 m (snapped to the
//    mesh; a new one when within 2 m or when the path runs out; re-planned when it moved less than 0.5 m
//    in 120 frames), and each casting one ray per frame from 0.6 m above its base towards a player
//    capsule that walks a circle of 30 m radius round the centre at 3 m/s with gravity.
// Single thread, fixed 1/60 s frames, no rendering. Reports the bake time and the time per frame for
// N = 10, 50 and 200 (targets here: bake at most 0.2 s; N = 50 at most 0.3 ms; N = 200 at most 1.3 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <random>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kGround = 200.0f;
constexpr float kGrid = 2.5f;
constexpr float kGravity = 9.81f;
constexpr float kDt = 1.0f / 60.0f;

/// Largest slope: 1.2/40 along x and 1.0/35 along z, about 2.4 degrees together.
float groundHeight(float x, float z) {
    return 1.2f * std::sin(x / 40.0f) + 1.0f * std::cos(z / 35.0f);
}

/// Falls under gravity and stays grounded: the vertical part of a capsule's move this frame.
float fall(float& verticalSpeed, bool grounded) {
    verticalSpeed = grounded ? -1.0f : verticalSpeed - kGravity * kDt;
    return verticalSpeed * kDt;
}

/// The player: walks the circle at 3 m/s.
class CircleWalker : public ww::Component {
public:
    void onUpdate() override {
        m_angle += 3.0f / 30.0f * kDt;
        const glm::vec3 target(30.0f * std::cos(m_angle), 0.0f, 30.0f * std::sin(m_angle));
        auto& capsule = *getComponent<ww::CharacterCapsule>();
        glm::vec3 step = target - transform().position();
        step.y = fall(m_verticalSpeed, capsule.isGrounded());
        capsule.move(step);
    }

private:
    float m_angle = 0.0f;
    float m_verticalSpeed = 0.0f;
};

/// A walker: follows a straight path to random waypoints and looks at the player once a frame.
class PathWalker : public ww::Component {
public:
    ww::NavMesh* mesh = nullptr;
    ww::Ref<ww::SceneObject> player;
    std::mt19937* rng = nullptr;
    int rayHits = 0;

    void onUpdate() override {
        auto& capsule = *getComponent<ww::CharacterCapsule>();
        const glm::vec3 here = transform().position();
        if (m_corners.empty() || m_next >= m_corners.size() || flat(here - m_waypoint) < 2.0f)
            pickWaypoint(here);
        if (++m_frames % 120 == 0) {
            if (glm::distance(here, m_lastCheck) < 0.5f)
                plan(here);
            m_lastCheck = here;
        }
        glm::vec3 step(0.0f);
        if (m_next < m_corners.size()) {
            glm::vec3 to = m_corners[m_next] - here;
            to.y = 0.0f;
            const float d = glm::length(to);
            if (d < 0.3f)
                ++m_next;
            if (d > 1e-4f)
                step = to / d * std::min(2.0f * kDt, d);
        }
        step.y = fall(m_verticalSpeed, capsule.isGrounded());
        capsule.move(step);
        look();
    }

private:
    static float flat(glm::vec3 v) { return std::hypot(v.x, v.z); }

    void pickWaypoint(glm::vec3 here) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float a = unit(*rng) * glm::two_pi<float>(), r = 40.0f * std::sqrt(unit(*rng));
            const float x = here.x + r * std::cos(a), z = here.z + r * std::sin(a);
            if (auto p = mesh->samplePosition({x, groundHeight(x, z), z}, 2.0f)) {
                m_waypoint = *p;
                plan(here);
                return;
            }
        }
    }

    void plan(glm::vec3 here) {
        mesh->findPath(here, m_waypoint, m_corners);
        m_next = 1;  // corner 0 is where the walker stands
    }

    void look() {
        const glm::vec3 eye = transform().position() + glm::vec3(0, 0.6f, 0);
        const glm::vec3 to = player->getComponent<ww::CharacterCapsule>()->worldCenter() - eye;
        const float d = glm::length(to);
        if (d > 1e-3f && sceneObject().scene().service<ww::PhysicsWorld>().raycast(eye, to / d, d))
            ++rayHits;
    }

    std::vector<glm::vec3> m_corners;
    size_t m_next = 0;
    glm::vec3 m_waypoint{0.0f};
    glm::vec3 m_lastCheck{0.0f};
    int m_frames = 0;
    float m_verticalSpeed = 0.0f;
};

ww::CharacterCapsule& addCapsule(ww::SceneObject& o) {
    auto& c = o.addComponent<ww::CharacterCapsule>();
    c.radius = 0.4f;
    c.height = 1.8f;
    c.center = {0.0f, 0.9f, 0.0f};
    return c;
}

/// The level: ground, obstacles and the navigation settings; baking is left to the caller.
class Level {
public:
    Level() {
        ww::Log::setConsole(false);
        buildGround();
        placeObstacles();
        ww::NavMeshSettings s;
        s.cellSize = 0.3f;
        s.cellHeight = 0.2f;
        s.agentHeight = 1.8f;
        s.agentRadius = 0.4f;
        s.agentClimb = 0.5f;
        s.agentMaxSlope = 45.0f;
        mesh().setSettings(s);
    }

    ww::NavMesh& mesh() { return world.scene().service<ww::NavMesh>(); }

    /// Adds the player and `n` walkers at random mesh points.
    void populate(int n) {
        ww::SceneObject& player = world.make("Player");
        player.transform().setPosition({30.0f, groundHeight(30.0f, 0.0f) + 0.1f, 0.0f});
        addCapsule(player);
        player.addComponent<CircleWalker>();
        std::uniform_real_distribution<float> coord(-90.0f, 90.0f);
        while (n > 0) {
            const float x = coord(rng), z = coord(rng);
            auto p = mesh().samplePosition({x, groundHeight(x, z), z}, 2.0f);
            if (!p)
                continue;
            ww::SceneObject& o = world.make("Walker");
            o.transform().setPosition(*p + glm::vec3(0, 0.05f, 0));
            addCapsule(o);
            auto& w = o.addComponent<PathWalker>();
            w.mesh = &mesh();
            w.player = player;
            w.rng = &rng;
            --n;
        }
    }

    ww::test::TestEngine world{kDt};
    std::mt19937 rng{2024};

private:
    void buildGround() {
        auto& ground = world.make("Ground").addComponent<ww::MeshCollider>();
        ground.navigationStatic = true;
        const int n = static_cast<int>(kGround / kGrid);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const float x = -kGround / 2 + i * kGrid, z = -kGround / 2 + j * kGrid;
                ground.vertices.push_back({x, groundHeight(x, z), z});
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                ground.indices.insert(ground.indices.end(), {a, c, b, b, c, d});
            }
    }

    void placeObstacles() {
        std::mt19937 place(42);
        std::uniform_real_distribution<float> coord(-kGround / 2 + 3.0f, kGround / 2 - 3.0f);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::vector<glm::vec2> placed;
        while (placed.size() < 300) {
            const glm::vec2 p(coord(place), coord(place));
            bool clear = true;
            for (glm::vec2 q : placed)
                clear = clear && glm::distance(p, q) >= 2.5f;
            if (!clear)
                continue;
            placed.push_back(p);
            ww::SceneObject& o = world.make("Obstacle");
            const float ground = groundHeight(p.x, p.y);
            if (unit(place) < 0.8f) {
                auto& c = o.addComponent<ww::CylinderCollider>();
                c.radius = 0.25f + 0.35f * unit(place);
                c.height = 8.0f;
                o.transform().setPosition({p.x, ground + 4.0f, p.y});
                c.navigationStatic = true;
            } else {
                auto& b = o.addComponent<ww::BoxCollider>();
                b.size = {2.0f * (0.4f + 0.5f * unit(place)), 2.0f, 2.0f * (0.4f + 0.5f * unit(place))};
                o.transform().setPosition({p.x, ground + 1.0f, p.y});
                o.transform().setEulerAngles({0.0f, 360.0f * unit(place), 0.0f});
                b.navigationStatic = true;
            }
        }
    }
};

void BM_ScenarioBake(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        if (!level.mesh().bake())
            state.SkipWithError("bake failed");
    }
    state.counters["polygons"] = level.mesh().polygonCount();
}
BENCHMARK(BM_ScenarioBake)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScenarioFrame(benchmark::State& state) {
    Level level;
    level.mesh().bake();
    level.populate(static_cast<int>(state.range(0)));
    level.world.step(60);  // everyone settled on the ground with a first path
    for (auto _ : state)
        level.world.step();
}
BENCHMARK(BM_ScenarioFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
