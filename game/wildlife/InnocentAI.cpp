/*
 * Starts in state 1 and calls Patrol each frame for as long as that state holds.
 */
#include "game/wildlife/InnocentAI.h"

InnocentAI::InnocentAI() {
    StateOfSoldier = 1;
    isTurnSoldierToPatrolling = true;
}

void InnocentAI::onUpdate() {
    findGameMaster();
    if (StateOfSoldier == 1)
        Patrol();
}
