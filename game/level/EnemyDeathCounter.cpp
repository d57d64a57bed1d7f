/*
 * Adds to the destroyed total that GameMaster1 weighs against its requirement.
 */
#include "game/level/EnemyDeathCounter.h"

#include "engine/scene/Find.h"
#include "game/level/GameMaster1.h"

void EnemyDeathCounter::onStart() {
    if (auto* master = ww::findObjectOfType<GameMaster1>())
        ++master->TotalRobotsToDestoyed;
}
