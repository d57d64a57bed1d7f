#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace ww {

class NavAgent;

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
/// Baked with Recast (one untiled mesh) from the scene's static geometry: every collider marked
/// `navigationStatic`, plus triangles given with addTriangles. The bake happens on the first request
/// that needs the mesh (a query, or the first navigation phase with an agent) or when bake() is called;
/// change the geometry or settings after that and call invalidate() to bake again.
/// Agents (NavAgent) are added to its DetourCrowd, which steps each frame in FramePhase::Navigation
/// with the scaled frame time.
class NavMesh : public SceneService {
public:
    explicit NavMesh(Scene& scene);
    ~NavMesh() override;

    const NavMeshSettings& settings() const { return m_settings; }
    /// Replaces the bake settings; the mesh bakes again on the next request.
    void setSettings(const NavMeshSettings& settings);

    /// Adds static triangles in world space (`indices` three per triangle, counter-clockwise seen from
    /// above for a floor) to the geometry of the next bake.
    void addTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    /// Forgets the triangles given with addTriangles.
    void clearTriangles();

    /// Bakes now from the current geometry. Returns whether a mesh with at least one polygon came out;
    /// on failure the reason is logged and queries find nothing.
    bool bake();
    /// Whether the last bake produced a mesh.
    bool isBaked() const;
    /// Makes the next request bake again (agents are re-added on the new mesh).
    void invalidate();
    /// Seconds the last bake took (wall clock), for reports.
    double lastBakeSeconds() const { return m_lastBakeSeconds; }
    /// Polygons of the baked mesh.
    int polygonCount() const;

    /// The nearest point of the mesh within `maxDistance` of `point`, or none. [Limit: maxDistance > 0]
    std::optional<glm::vec3> samplePosition(glm::vec3 point, float maxDistance);

    /// How far a path query got.
    enum class PathStatus { None, Partial, Complete };
    /// The corners of the shortest path over the mesh from `from` to `to` (both snapped onto the mesh
    /// within a few metres), start and end included. Partial when `to` cannot be reached: the path then
    /// ends at the reachable point nearest to it.
    PathStatus findPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners);

    void runPhase(FramePhase phase) override;

private:
    friend class NavAgent;
    struct Impl;

    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);
    /// Moves `agent` to the mesh point nearest `position` at once; false when there is none near.
    bool warpAgent(NavAgent& agent, glm::vec3 position);
    /// Bakes when there is no mesh yet (or it was invalidated); true when a mesh is there.
    bool ensureBaked();
    void collectGeometry(std::vector<float>& vertices, std::vector<int>& indices) const;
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
    bool m_dirty = true;
    double m_lastBakeSeconds = 0.0;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace ww
