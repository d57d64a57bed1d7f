#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/scene/WorldMember.h"

namespace ww {

class NavMesh;

/// Moves its object over the scene's navigation mesh towards a destination, steering around obstacles
/// and other agents (a DetourCrowd agent). Stepped in FramePhase::Navigation with scaled time; the
/// object's position is written there (on the mesh surface plus `baseOffset`).
///
/// The agent joins the crowd in the first navigation phase after it is enabled, at the mesh point
/// nearest its object (within a few metres; farther off it warns and tries again each frame). Moving
/// the object by hand while on the mesh warps the agent there. Settings may change at any time.
class NavAgent : public Component, public WorldMember {
public:
    /// Top speed, metres per second.
    float speed = 3.5f;
    /// Turning rate when `updateRotation` is set, degrees per second.
    float angularSpeed = 120.0f;
    /// Largest change of velocity, metres per second squared.
    float acceleration = 8.0f;
    /// The agent halts when its remaining path is this short. [Limit: >= 0]
    float stoppingDistance = 0.0f;
    /// Clearance from other agents; 0 takes the mesh's agent radius.
    float radius = 0.0f;
    /// Height of the object's origin above the mesh surface.
    float baseOffset = 0.0f;
    /// Whether the agent turns its object to face where it walks (a turn about +Y only).
    bool updateRotation = true;
    /// Whether the agent writes its object's position.
    bool updatePosition = true;

    /// Sets where to go; the path is planned in this frame's navigation phase (pathPending() holds until
    /// then). The destination is kept, so a stopped agent resumes towards it.
    void setDestination(glm::vec3 destination);
    glm::vec3 destination() const { return m_destination; }
    /// Halts the agent where it is (it slows down at `acceleration`); the destination is kept.
    void stop();
    /// Walks on towards the kept destination.
    void resume();
    bool isStopped() const { return m_stopped; }
    /// Moves the agent at once to the mesh point nearest `position`; false when none is near.
    bool warp(glm::vec3 position);

    /// Velocity of the last crowd step, metres per second (zero off the mesh).
    glm::vec3 velocity() const { return m_velocity; }
    /// Distance left along the path to the destination; 0 without one.
    float remainingDistance() const { return m_remainingDistance; }
    /// Whether a path towards the destination is being followed.
    bool hasPath() const { return m_hasPath; }
    /// Whether the path is still being planned.
    bool pathPending() const { return m_pathPending; }
    /// Whether the agent is in the crowd on the mesh.
    bool isOnNavMesh() const { return m_crowdIndex >= 0; }

    void onEnable() override;
    void onDisable() override;
    /// A kept object's agent leaving the crowd of the scene being unloaded.
    void leaveWorld() override;
    /// A kept object's agent joining the new active scene's crowd.
    void joinWorld() override;

private:
    friend class NavMesh;

    NavMesh& mesh() const;

    glm::vec3 m_destination{0.0f};
    bool m_hasDestination = false;
    bool m_stopped = false;
    bool m_requestDirty = false;  // destination or stop state changed since the last request
    glm::vec3 m_requested{0.0f};  // destination of the last request
    double m_requestedAt = -1.0;  // scaled time of the last request
    int m_crowdIndex = -1;
    bool m_warnedOffMesh = false;
    bool m_warnedTarget = false;
    glm::vec3 m_written{0.0f};  // position the crowd last wrote
    glm::vec3 m_velocity{0.0f};
    float m_remainingDistance = 0.0f;
    bool m_hasPath = false;
    bool m_pathPending = false;
};

}  // namespace ww
