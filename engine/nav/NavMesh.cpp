// The navigation mesh: the scene's static triangles baked (off the main thread, see NavBake) into one
// tiled Detour mesh, nearest-point and path queries on it, and the DetourCrowd that moves the scene's
// NavAgents. Only the copy of the geometry and the take-over of the result run on the main thread.
//
// Crowd notes that matter: an agent must be added on a mesh point (an agent off the mesh stays invalid),
// so joining snaps first; a target is re-requested only when it moved a metre or every 0.3 s, because
// agents that re-plan every frame starve in the crowd's path queue; warping is remove-and-re-add; stop is
// resetMoveTarget and resume requests the kept destination; Detour never turns the object, so the yaw is
// taken from the velocity.

#include "engine/nav/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/SurfaceGrid.h"
#include "engine/physics/Collider.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneSteps.h"

namespace ww {

namespace {

constexpr unsigned short kWalkFlag = NavBake::kWalkFlag;
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
// How far from a point the mesh is searched when an agent joins or a path end is snapped.
constexpr float kJoinExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kTargetExtents[3] = {5.0f, 10.0f, 5.0f};
constexpr double kRequestInterval = 0.3;
constexpr float kRequestMove = 1.0f;
constexpr float kSameTarget = 0.05f;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using NavPtr = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, Freer<dtCrowd, dtFreeCrowd>>;

glm::vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

struct NavMesh::Impl {
    NavPtr nav;
    QueryPtr query;
    CrowdPtr crowd;
    dtQueryFilter filter;
    int polygons = 0;
    SurfaceGrid surface;
    float surfaceReach = 1.0f;  // how far below a mesh point the true ground may lie
    // The bake on the worker thread, and the flag that asks it to stop.
    std::future<NavBake::Output> job;
    std::shared_ptr<std::atomic<bool>> cancel;
    // Whether the running job may read the cache (false after Detour refused a cached mesh).
    bool jobReadsCache = true;

    /// `onMesh` moved onto the baked-from ground straight below or above it, where there is some.
    glm::vec3 ground(glm::vec3 onMesh) const {
        onMesh.y = surface.height(onMesh, surfaceReach, 0.2f).value_or(onMesh.y);
        return onMesh;
    }

    /// The nearest polygon to `p` within `extents`, and the point on it; ref 0 when there is none
    /// (Detour reports success with ref 0 when nothing is in range, so the ref is what counts).
    dtPolyRef nearest(glm::vec3 p, const float* extents, glm::vec3& onMesh) const {
        dtPolyRef ref = 0;
        float out[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &ref, out)) || ref == 0)
            return 0;
        onMesh = toVec(out);
        return ref;
    }
};

NavMesh::NavMesh(Scene& scene)
    : m_scene(scene),
      m_cacheDirectory(FileSystem::join(Paths::persistentDataDir(), "navmesh")),
      m_impl(std::make_unique<Impl>()) {
    m_impl->filter.setIncludeFlags(kWalkFlag);
}

NavMesh::~NavMesh() {
    if (m_impl->job.valid()) {
        m_impl->cancel->store(true);
        m_impl->job.wait();
    }
}

void NavMesh::setSettings(const NavMeshSettings& settings) {
    m_settings = settings;
    invalidate();
}

void NavMesh::addTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    const int base = static_cast<int>(m_extraVertices.size());
    m_extraVertices.insert(m_extraVertices.end(), vertices.begin(), vertices.end());
    for (int i : indices)
        m_extraIndices.push_back(base + i);
}

void NavMesh::clearTriangles() {
    m_extraVertices.clear();
    m_extraIndices.clear();
}

bool NavMesh::isBaked() const {
    return m_impl->nav != nullptr;
}

int NavMesh::polygonCount() const {
    return m_impl->polygons;
}

void NavMesh::invalidate() {
    m_dirty = true;
}

bool NavMesh::isBaking() const {
    return m_impl->job.valid();
}

void NavMesh::collectGeometry(std::vector<float>& vertices, std::vector<int>& indices) const {
    std::vector<glm::vec3> points = m_extraVertices;
    indices = m_extraIndices;
    for (const auto& object : m_scene.objects()) {
        if (object->isDestroying() || !object->activeInHierarchy())
            continue;
        for (const Collider* c : object->getComponents<Collider>())
            if (c->navigationStatic && c->enabled() && !c->isTrigger)
                c->collectTriangles(points, indices);
    }
    vertices.reserve(points.size() * 3);
    for (glm::vec3 v : points)
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
}

void NavMesh::launch(bool readCache) {
    // The worker gets its own copy of everything it reads; the scene is never touched off this thread.
    NavBake::Input input;
    input.settings = m_settings;
    collectGeometry(input.vertices, input.indices);
    input.cacheDirectory = m_cacheDirectory;
    input.readCache = readCache;
    m_dirty = false;
    m_impl->jobReadsCache = readCache;
    m_impl->cancel = std::make_shared<std::atomic<bool>>(false);
    m_impl->job = std::async(std::launch::async, [input = std::move(input), cancel = m_impl->cancel] {
        return NavBake::run(input, *cancel);
    });
}

void NavMesh::startBake() {
    if (m_dirty && !isBaking())
        launch(true);
}

bool NavMesh::pollBake() {
    if (!m_impl->job.valid())
        return true;
    // On a manual clock (tests, scripts, --fixed-dt runs) the first poll waits for the worker, so the
    // frame a mesh arrives in never depends on the machine and such runs repeat frame for frame.
    if (m_scene.engine().manualClock() ||
        m_impl->job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        takeOver();
    return !isBaking();
}

bool NavMesh::finishBake() {
    startBake();
    // A take-over may start another bake (the geometry changed meanwhile, or a cached mesh was refused).
    while (isBaking()) {
        m_impl->job.wait();
        takeOver();
    }
    return isBaked();
}

bool NavMesh::bake() {
    m_dirty = true;
    return finishBake();
}

bool NavMesh::meshReady() {
    pollBake();
    startBake();
    return isBaked();
}

void NavMesh::takeOver() {
    NavBake::Output out = m_impl->job.get();
    const bool readCache = m_impl->jobReadsCache;
    for (const std::string& warning : out.warnings)
        Log::warning("NavMesh of scene \"{}\": {}", m_scene.name(), warning);
    if (m_dirty) {
        // Baked from geometry that has changed since: bake what is there now.
        launch(true);
        return;
    }
    for (auto& a : m_agents)
        if (a)
            leave(*a);
    m_impl->crowd.reset();
    m_impl->query.reset();
    m_impl->nav.reset();
    m_impl->polygons = 0;
    if (out.mesh.empty()) {
        Log::error("NavMesh of scene \"{}\": {}", m_scene.name(), out.error);
        return;
    }
    NavPtr nav(dtAllocNavMesh());
    QueryPtr query(dtAllocNavMeshQuery());
    CrowdPtr crowd(dtAllocCrowd());
    if (!NavBake::load(out.mesh, *nav) || dtStatusFailed(query->init(nav.get(), kQueryNodes)) ||
        !crowd->init(m_settings.maxAgents, std::max(2.0f * m_settings.agentRadius, 1.0f), nav.get())) {
        if (out.fromCache && readCache) {
            Log::warning("NavMesh of scene \"{}\": Detour refused the cached mesh; baking again",
                         m_scene.name());
            launch(false);
            return;
        }
        Log::error("NavMesh of scene \"{}\": Detour could not load the baked mesh", m_scene.name());
        return;
    }
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    crowd->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
    const dtNavMesh& baked = *nav;
    for (int i = 0; i < baked.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = baked.getTile(i); tile->header)
            m_impl->polygons += tile->header->polyCount;
    m_impl->surface = std::move(out.surface);
    // Voxel tops lie up to a cell height above the ground and the height detail strays by its error.
    m_impl->surfaceReach = m_settings.cellHeight * (2.0f + m_settings.detailSampleMaxError) + 0.2f;
    m_impl->nav = std::move(nav);
    m_impl->query = std::move(query);
    m_impl->crowd = std::move(crowd);
    m_lastBakeSeconds = out.seconds;
    m_lastFromCache = out.fromCache;
    Log::info("NavMesh of scene \"{}\": {} polygons {} in {:.0f} ms", m_scene.name(), m_impl->polygons,
              out.fromCache ? "read from the cache" : "baked", out.seconds * 1000.0);
}

void NavMesh::bakeDuringLoad(SceneSteps& steps) {
    steps.add([](Scene& scene) { scene.service<NavMesh>().startBake(); });
    steps.waitUntil([](Scene& scene) { return scene.service<NavMesh>().pollBake(); },
                    [](Scene& scene) { scene.service<NavMesh>().finishBake(); });
}

std::optional<glm::vec3> NavMesh::samplePosition(glm::vec3 point, float maxDistance) {
    if (!meshReady() || !(maxDistance > 0.0f))
        return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    glm::vec3 onMesh;
    if (!m_impl->nearest(point, extents, onMesh))
        return std::nullopt;
    onMesh = m_impl->ground(onMesh);
    if (glm::distance(onMesh, point) > maxDistance)
        return std::nullopt;
    return onMesh;
}

NavMesh::PathStatus NavMesh::findPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) {
    corners.clear();
    if (!meshReady())
        return PathStatus::None;
    glm::vec3 start, end;
    const dtPolyRef startRef = m_impl->nearest(from, kTargetExtents, start);
    const dtPolyRef endRef = m_impl->nearest(to, kTargetExtents, end);
    if (!startRef || !endRef)
        return PathStatus::None;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    dtNavMeshQuery& q = *m_impl->query;
    if (dtStatusFailed(
            q.findPath(startRef, endRef, &start.x, &end.x, &m_impl->filter, polys, &npolys, kMaxPathPolys)) ||
        npolys == 0)
        return PathStatus::None;
    const bool complete = polys[npolys - 1] == endRef;
    if (!complete)
        q.closestPointOnPoly(polys[npolys - 1], &to.x, &end.x, nullptr);
    float straight[kMaxPathPolys * 3];
    int count = 0;
    q.findStraightPath(&start.x, &end.x, polys, npolys, straight, nullptr, nullptr, &count, kMaxPathPolys);
    for (int i = 0; i < count; ++i)
        corners.push_back(m_impl->ground(toVec(straight + 3 * i)));
    return complete ? PathStatus::Complete : PathStatus::Partial;
}

void NavMesh::addAgent(NavAgent& agent) {
    m_agents.emplace_back(agent);
}

void NavMesh::removeAgent(NavAgent& agent) {
    leave(agent);
    for (auto& a : m_agents)
        if (a.get() == &agent)
            a.reset();
}

bool NavMesh::join(NavAgent& agent, glm::vec3 position) {
    glm::vec3 onMesh;
    if (!m_impl->nearest(position - glm::vec3(0, agent.baseOffset, 0), kJoinExtents, onMesh))
        return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius > 0.0f ? agent.radius : m_settings.agentRadius;
    params.height = m_settings.agentHeight;
    const int index = m_impl->crowd->addAgent(&onMesh.x, &params);
    if (index < 0) {
        Log::warning(
            "NavMesh of scene \"{}\": the crowd is full ({} agents); raise NavMeshSettings::maxAgents",
            m_scene.name(), m_settings.maxAgents);
        return false;
    }
    agent.m_crowdIndex = index;
    agent.m_written = m_impl->ground(onMesh) + glm::vec3(0, agent.baseOffset, 0);
    if (agent.updatePosition)
        agent.transform().setPosition(agent.m_written);
    // A fresh crowd agent has no target: ask for the kept destination at once.
    agent.m_requestDirty = agent.m_hasDestination;
    agent.m_requestedAt = -1.0;
    return true;
}

void NavMesh::leave(NavAgent& agent) {
    if (agent.m_crowdIndex >= 0 && m_impl->crowd)
        m_impl->crowd->removeAgent(agent.m_crowdIndex);
    agent.m_crowdIndex = -1;
    agent.m_velocity = glm::vec3(0.0f);
    agent.m_hasPath = agent.m_pathPending = false;
}

bool NavMesh::warpAgent(NavAgent& agent, glm::vec3 position) {
    if (!meshReady())
        return false;
    leave(agent);
    return join(agent, position);
}

void NavMesh::prepare(NavAgent& agent, double now) {
    dtCrowd& crowd = *m_impl->crowd;
    const int i = agent.m_crowdIndex;
    const float r = agent.radius > 0.0f ? agent.radius : m_settings.agentRadius;
    dtCrowdAgentParams params = crowd.getAgent(i)->params;
    params.radius = r;
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.collisionQueryRange = 12.0f * r;
    params.pathOptimizationRange = 30.0f * r;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    crowd.updateAgentParameters(i, &params);

    const dtCrowdAgent* ag = crowd.getAgent(i);
    const bool idle =
        ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_FAILED;
    if (agent.m_stopped || !agent.m_hasDestination) {
        if (!idle)
            crowd.resetMoveTarget(i);
        agent.m_requestDirty = false;
        return;
    }
    const glm::vec3 at = toVec(ag->npos);
    if (agent.stoppingDistance > 0.0f && glm::distance(at, agent.m_destination) <= agent.stoppingDistance) {
        if (!idle)
            crowd.resetMoveTarget(i);
        return;
    }
    // Following its path and nothing changed: leave it be. An idle agent (failed, or halted at its
    // stopping distance while the destination moved on) asks again at the request interval.
    if (!agent.m_requestDirty && !idle)
        return;
    // The same destination set again (patrols do it every frame): the path already leads there.
    if (!idle && glm::distance(agent.m_destination, agent.m_requested) < kSameTarget) {
        agent.m_requestDirty = false;
        return;
    }
    const bool due = (idle && agent.m_requestDirty) || agent.m_requestedAt < 0.0 ||
                     now - agent.m_requestedAt >= kRequestInterval ||
                     glm::distance(agent.m_destination, agent.m_requested) >= kRequestMove;
    if (!due)
        return;
    agent.m_requestDirty = false;
    agent.m_requested = agent.m_destination;
    agent.m_requestedAt = now;
    glm::vec3 target;
    const dtPolyRef ref = m_impl->nearest(agent.m_destination, kTargetExtents, target);
    if (!ref) {
        if (!idle)
            crowd.resetMoveTarget(i);
        if (!agent.m_warnedTarget)
            Log::warning(
                "NavAgent on \"{}\": destination ({:.1f}, {:.1f}, {:.1f}) is not within 5 m of the mesh; "
                "it waits where it is",
                agent.sceneObject().path(), agent.m_destination.x, agent.m_destination.y,
                agent.m_destination.z);
        agent.m_warnedTarget = true;
        return;
    }
    agent.m_warnedTarget = false;
    crowd.requestMoveTarget(i, ref, &target.x);
}

void NavMesh::finish(NavAgent& agent, float dt) {
    const dtCrowdAgent* ag = m_impl->crowd->getAgent(agent.m_crowdIndex);
    const glm::vec3 pos = toVec(ag->npos);
    agent.m_velocity = toVec(ag->vel);
    agent.m_pathPending = ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                          ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                          ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    agent.m_hasPath = ag->targetState == DT_CROWDAGENT_TARGET_VALID;
    float remaining = 0.0f;
    if (agent.m_hasPath) {
        glm::vec3 from = pos;
        for (int c = 0; c < ag->ncorners; ++c) {
            const glm::vec3 corner = toVec(ag->cornerVerts + 3 * c);
            remaining += glm::distance(from, corner);
            from = corner;
        }
        // Beyond the corners the crowd looks ahead to, count the straight rest of the way.
        if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
            remaining += glm::distance(from, toVec(ag->targetPos));
    } else if (agent.m_hasDestination) {
        remaining = glm::distance(pos, agent.m_destination);
    }
    agent.m_remainingDistance = remaining;
    if (agent.m_hasPath && agent.stoppingDistance > 0.0f && remaining <= agent.stoppingDistance) {
        m_impl->crowd->resetMoveTarget(agent.m_crowdIndex);
        agent.m_hasPath = false;
    }

    Transform& t = agent.transform();
    if (agent.updatePosition) {
        agent.m_written = m_impl->ground(pos) + glm::vec3(0, agent.baseOffset, 0);
        t.setPosition(agent.m_written);
    }
    const glm::vec2 flat(agent.m_velocity.x, agent.m_velocity.z);
    if (agent.updateRotation && glm::length(flat) > 0.1f) {
        const glm::vec3 f = t.forward();
        const float current = std::atan2(-f.x, -f.z);
        const float wanted = std::atan2(-flat.x, -flat.y);
        float delta = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        const float maxTurn = glm::radians(agent.angularSpeed) * dt;
        delta = std::clamp(delta, -maxTurn, maxTurn);
        t.setRotation(glm::angleAxis(current + delta, glm::vec3(0, 1, 0)));
    }
}

void NavMesh::runPhase(FramePhase phase) {
    if (phase != FramePhase::Navigation)
        return;
    pollBake();
    std::erase_if(m_agents, [](const Ref<NavAgent>& a) { return !a; });
    if (m_agents.empty() || !meshReady())
        return;
    const Time& time = m_scene.engine().time();
    const float dt = time.deltaTime();
    // Index loops: a warning or a warp must not invalidate what we walk.
    for (size_t k = 0; k < m_agents.size(); ++k) {
        NavAgent* a = m_agents[k].get();
        if (!a || !a->isActiveAndEnabled())
            continue;
        const glm::vec3 here = a->transform().position();
        if (a->m_crowdIndex >= 0 && a->updatePosition && glm::distance(here, a->m_written) > 0.01f)
            leave(*a);
        if (a->m_crowdIndex < 0 && !join(*a, here)) {
            if (!a->m_warnedOffMesh)
                Log::warning(
                    "NavAgent on \"{}\": no navigation mesh within 2 m of ({:.1f}, {:.1f}, {:.1f}); "
                    "place it on walkable ground",
                    a->sceneObject().path(), here.x, here.y, here.z);
            a->m_warnedOffMesh = true;
            continue;
        }
        prepare(*a, time.time());
    }
    if (dt > 0.0f)
        m_impl->crowd->update(dt, nullptr);
    for (size_t k = 0; k < m_agents.size(); ++k) {
        NavAgent* a = m_agents[k].get();
        if (a && a->m_crowdIndex >= 0 && a->isActiveAndEnabled())
            finish(*a, dt);
    }
}

}  // namespace ww
