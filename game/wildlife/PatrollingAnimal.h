#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
class NavAgent;
class Routine;
}  // namespace ww
class GameMaster;

/// What the huntable and the protected animals share: walking the level master's way points on the
/// navigation mesh (the patrol step), the start routine that puts the animal on patrol, and the animation
/// parameters "StandPatrol", "CanWalk" and "CanTurn" that tell its controller what it is doing.
class PatrollingAnimal : public ww::Component {
public:
    /// 1 patrol, 2 run at the hunter, 3 run at the hunter after a hit, 4 stand and attack (only the
    /// huntable animals leave state 1).
    int StateOfSoldier = 0;
    /// Whether the start routine puts the animal on patrol 2 s (real time) after it is first enabled.
    bool isTurnSoldierToPatrolling = false;
    /// The animation controller with the bools "StandPatrol", "CanWalk" and "CanTurn"; may be null.
    ww::Ref<ww::Animator> animatorController;
    /// The animal's agent. [Limit: set]
    ww::Ref<ww::NavAgent> nav;
    /// Agent speed set by the patrol step, metres per second.
    float patrolSpeed = 2.0f;
    /// Turning rate factor while standing: the fraction of the turn made per second.
    float RotationSpeedTop = 10.0f;
    /// The scene's level master, source of the way points; looked up when missing.
    ww::Ref<GameMaster> gameMaster;
    /// Index of the way point walked to.
    int curWaypoint = 0;
    /// Level distance at which a way point counts as reached, metres.
    float minWaypointDistance = 2.0f;
    /// Layers the sight ray can hit (the huntable animals look; the protected ones keep the field).
    uint32_t layermask = 1u << 10;

    /// The patrol step: walks at `patrolSpeed` towards way point `curWaypoint`, drawing a new one at
    /// random (possibly the same) once within `minWaypointDistance` of it. Without a level master or way
    /// points the animal stays where it is.
    void Patrol();

    void onEnable() override;

protected:
    /// Sets the three animation bools.
    void setPose(bool standPatrol, bool canWalk, bool canTurn);
    /// Looks the level master up when it is missing; returns it or null.
    GameMaster* findGameMaster();
    /// Whether the component has been enabled before (the start steps run on the first enable only).
    bool enabledBefore() const { return m_enabledOnce; }

private:
    ww::Routine turnToPatrolling();
    bool m_enabledOnce = false;
};
