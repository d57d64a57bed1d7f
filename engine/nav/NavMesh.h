#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace ww {

class NavAgent;
class SceneSteps;

/// How the walkable surface is baked. Lengths in metres, angles in degrees; the defaults suit a forest
/// of people-sized walkers.
struct NavMeshSettings {
    /// Horizontal voxel size; smaller is finer and slower to bake (cost grows with 1/cellSize^2). [Limit: >
    /// 0]
    float cellSize = 0.3f;
    /// Vertical voxel size. [Limit: > 0]
    float cellHeight = 0.2f;
    /// Clearance kept from walls and obstacles.
    float agentRadius = 0.5f;
    /// Headroom an agent needs.
    float agentHeight = 1.8f;
    /// Highest ledge an agent steps up.
    float agentClimb = 0.4f;
    /// Steepest walkable slope. [Limit: 0-90]
    float agentMaxSlope = 45.0f;
    /// Longest polygon edge along a border; 0 leaves borders unsplit.
    float edgeMaxLength = 12.0f;
    /// How far a simplified border may stray from the voxel outline, in cells.
    float edgeMaxError = 1.3f;
    /// Islands smaller than this many cells squared are dropped (so rooftops of rocks vanish).
    int regionMinSize = 8;
    /// Regions smaller than this many cells squared merge into a neighbour.
    int regionMergeSize = 20;
    /// Height-detail sampling distance in cells, and its largest error in cell heights.
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
    /// Agents the crowd holds at most. [Limit: > 0]
    int maxAgents = 256;
};

/// The walkable surface of one scene and the crowd of agents moving on it.
///
/// Baked with Recast (square tiles joined into one Detour mesh) from the scene's static geometry: every
/// collider marked `navigationStatic`, plus triangles given with addTriangles. The bake runs on a worker
/// thread: the geometry is copied out of the scene on the main thread, the worker bakes it (or reads it from
/// the cache), and the main thread takes the result over in the navigation phase, making the Detour mesh, the
/// query and the crowd there. A scene builder queues bakeDuringLoad so the level's first frame has the
/// mesh; otherwise the first request that needs one (a query, or an agent in the navigation phase) starts
/// the bake. Change the geometry or settings after a bake and call invalidate() to bake again.
///
/// Until a mesh is there, queries find nothing (samplePosition none, findPath None, warps fail) and agents
/// wait where they stand, joining the crowd once it is made; they never stall the frame. During a
/// re-bake the previous mesh keeps answering. On a manual clock (tests, scripts, `--fixed-dt`) the first
/// poll after a bake started waits for it, so those runs repeat frame for frame whatever the machine.
///
/// Baked meshes are cached in `<data dir>/navmesh/` under a hash of the triangles and settings (see
/// NavMeshCache); a damaged or stale file is ignored with a warning and baked again.
/// Agents (NavAgent) are added to its DetourCrowd, which steps each frame in FramePhase::Navigation
/// with the scaled frame time.
class NavMesh : public SceneService {
public:
    explicit NavMesh(Scene& scene);
    /// Waits for a running bake, which it first asks to stop.
    ~NavMesh() override;

    const NavMeshSettings& settings() const { return m_settings; }
    /// Replaces the bake settings; the mesh bakes again on the next request.
    void setSettings(const NavMeshSettings& settings);
    /// The folder baked meshes are cached in (default `<data dir>/navmesh`); empty turns the cache off.
    void setCacheDirectory(std::string directory) { m_cacheDirectory = std::move(directory); }
    const std::string& cacheDirectory() const { return m_cacheDirectory; }

    /// Adds static triangles in world space (`indices` three per triangle, counter-clockwise seen from
    /// above for a floor) to the geometry of the next bake.
    void addTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    /// Forgets the triangles given with addTriangles.
    void clearTriangles();

    /// Starts a bake of the current geometry on a worker thread, unless the mesh is up to date or a bake
    /// is already running (a bake of older geometry is followed by a fresh one when it ends).
    void startBake();
    /// Whether a bake is under way (running, or finished and not yet taken over).
    bool isBaking() const;
    /// Takes a finished bake over on the main thread (called each navigation phase); true once no bake is
    /// under way, whether or not a mesh came out.
    bool pollBake();
    /// Bakes the current geometry now and waits for it (the freezing way: tools, tests and synchronous
    /// loads). Returns whether a mesh with at least one polygon came out; on failure the reason is
    /// logged and queries find nothing.
    bool bake();
    /// Waits for the bake under way, if any, and takes it over; returns whether a mesh is there.
    bool finishBake();
    /// Whether a mesh is there.
    bool isBaked() const;
    /// Makes the next request bake again (agents are re-added on the new mesh).
    void invalidate();
    /// Seconds the last bake took on its worker (wall clock), for reports.
    double lastBakeSeconds() const { return m_lastBakeSeconds; }
    /// Whether the last mesh was read from the cache rather than baked.
    bool lastBakeFromCache() const { return m_lastFromCache; }
    /// Polygons of the baked mesh.
    int polygonCount() const;

    /// Queues, on a scene being built, a step that starts the bake of the scene's geometry as the steps
    /// before it left it, and a wait that holds the load until the mesh is taken over.
    static void bakeDuringLoad(SceneSteps& steps);

    /// The nearest point of the mesh within `maxDistance` of `point`, or none. [Limit: maxDistance > 0]
    std::optional<glm::vec3> samplePosition(glm::vec3 point, float maxDistance);

    /// How far a path query got.
    enum class PathStatus { None, Partial, Complete };
    /// The corners of the shortest path over the mesh from `from` to `to` (both snapped onto the mesh
    /// within a few metres), start and end included, each on the ground it was baked from. Partial when `to`
    /// cannot be reached: the path then ends at the reachable point nearest to it.
    PathStatus findPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners);

    void runPhase(FramePhase phase) override;

private:
    friend class NavAgent;
    struct Impl;

    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);
    /// Moves `agent` to the mesh point nearest `position` at once; false when there is none near.
    bool warpAgent(NavAgent& agent, glm::vec3 position);
    /// Takes over a finished bake and starts one when the geometry changed; true when a mesh is there.
    bool meshReady();
    void collectGeometry(std::vector<float>& vertices, std::vector<int>& indices) const;
    /// Makes the Detour mesh, query and crowd of a finished bake, or logs why there is none.
    void takeOver();
    /// Starts the worker on the current geometry.
    void launch(bool readCache);
    /// Puts `agent` into the crowd at the mesh point nearest `position`; false when there is none near.
    bool join(NavAgent& agent, glm::vec3 position);
    void leave(NavAgent& agent);
    /// Passes the agent's settings, destination and stop state on to the crowd.
    void prepare(NavAgent& agent, double now);
    /// Reads the crowd's step back into the agent and its object.
    void finish(NavAgent& agent, float dt);

    Scene& m_scene;
    NavMeshSettings m_settings;
    std::vector<glm::vec3> m_extraVertices;
    std::vector<int> m_extraIndices;
    std::vector<Ref<NavAgent>> m_agents;
    std::string m_cacheDirectory;
    /// The geometry or settings changed since the last bake started.
    bool m_dirty = true;
    double m_lastBakeSeconds = 0.0;
    bool m_lastFromCache = false;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace ww
