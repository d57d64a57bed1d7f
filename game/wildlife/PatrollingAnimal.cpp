/*
 * Moves an animal between randomly drawn way points and keeps its animation bools in step. Patrol
 * is meant to be called repeatedly: each call reads the list from the cached level master, redraws
 * the shared index on arrival and sends the agent on. The state number is only written here, by
 * the delayed routine; acting on it is left to subclasses.
 */
#include "game/wildlife/PatrollingAnimal.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Find.h"
#include "engine/time/Routine.h"
#include "game/level/GameMaster.h"

using namespace ww;

void PatrollingAnimal::Patrol() {
    nav->speed = patrolSpeed;
    // Another step may have stopped the agent, as SoldierAI::StandShooting does, so it is released
    // before it gets a destination.
    nav->resume();
    setPose(true, false, false);
    GameMaster* master = findGameMaster();
    if (!master || master->wayPoints.empty())
        return;
    const int count = int(master->wayPoints.size());
    if (curWaypoint < 0 || curWaypoint >= count)
        curWaypoint = 0;
    // Reached is judged on the level, both heights taken as 1, so a way point on a slope still counts.
    glm::vec3 here = transform().position(), target = master->wayPoints[size_t(curWaypoint)];
    here.y = target.y = 1.0f;
    if (glm::distance(here, target) <= minWaypointDistance)
        curWaypoint = Random::range(0, count);
    nav->setDestination(master->wayPoints[size_t(curWaypoint)]);
}

void PatrollingAnimal::onEnable() {
    if (m_enabledOnce)
        return;
    m_enabledOnce = true;
    // Replaces a distance set before the first enable; later changes last, because this part runs
    // once.
    minWaypointDistance = 2.0f;
    if (isTurnSoldierToPatrolling)
        startRoutine(turnToPatrolling());
    findGameMaster();
}

void PatrollingAnimal::setPose(bool standPatrol, bool canWalk, bool canTurn) {
    if (!animatorController)
        return;
    animatorController->setBool("StandPatrol", standPatrol);
    animatorController->setBool("CanWalk", canWalk);
    animatorController->setBool("CanTurn", canTurn);
}

GameMaster* PatrollingAnimal::findGameMaster() {
    if (!gameMaster)
        if (GameMaster* found = findObjectOfType<GameMaster>())
            gameMaster = *found;
    return gameMaster.get();
}

Routine PatrollingAnimal::turnToPatrolling() {
    co_await waitRealtime(2.0f);
    StateOfSoldier = 1;
}
