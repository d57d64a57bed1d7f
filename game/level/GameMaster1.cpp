/*
 * Sets the stage's goal at start, then checks after each frame the destroyed count that
 * EnemyDeathCounter raises; the goal must be set before the first check.
 */
#include "game/level/GameMaster1.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/core/DataCentre.h"

int GameMaster1::RequiredEnemies(int envId, int level) {
    if (level < 0 || level > 9)
        return 0;
    // Index 3 needs 10 + 15 = 25 enemies.
    if (envId == 1)
        return 10 + 5 * level;
    if (envId >= 2 && envId <= 4)
        return level < 5 ? 10 + 5 * level : 0;
    return 0;
}

void GameMaster1::onStart() {
    TotalRobotsToSpawn = 0;
    TotalRobotsToSpawned = 0;
    abb = 1;
    ad = 1;
    if (healthPlayer < 100.0f)
        healthPlayer = 100.0f;
    ww::Log::info("currrrrrrrrrrrrr{}", DataCentre::CurrentLevel);

    const int level = DataCentre::CurrentLevel;
    // The sign is tested before the cast, as a negative index would turn into a huge one; an unset
    // entry also takes the warning branch.
    if (level >= 0 && size_t(level) < PlayerPosition.size() && PlayerPosition[size_t(level)]) {
        ww::SceneObject& start = *PlayerPosition[size_t(level)];
        start.setActive(true);
        if (player)
            player->transform().setPosition(start.transform().position());
    } else {
        ww::Log::warning(
            "GameMaster1: no start point for level index {} ({} set); the hunter stays where he is", level,
            PlayerPosition.size());
    }
    TotalRobotsToSpawn = RequiredEnemies(DataCentre::EnvID, level);
}

void GameMaster1::onLateUpdate() {
    // A requirement of 0 is met at the first check. The guard is spent before saving, so a failed
    // save is logged but not retried.
    if (TotalRobotsToDestoyed >= TotalRobotsToSpawn && abb == 1) {
        abb = 2;
        if (!DataCentre::Save())
            ww::Log::warning("GameMaster1: the profile could not be saved after the level's goal");
        ww::Log::info("hellllooooooo");
    }
    if (ad == 1 && healthPlayer < 1.0f)
        ad = 2;
}
