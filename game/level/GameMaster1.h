#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The level master of a stage won by destroying a number of enemies. At start it puts the hunter at the
/// level's start point and takes the number of enemies the level requires from a table by forest and level;
/// after every frame it saves the profile once when that many have been destroyed, and notes once when the
/// player's health has run out. Only the scene's own objects move its counters, through its fields.
class GameMaster1 : public ww::Component {
public:
    // Set by the scene.
    /// The start point of each level index; the current level's is switched on and the hunter moved to it.
    std::vector<ww::Ref<ww::SceneObject>> PlayerPosition;
    /// The hunter.
    ww::Ref<ww::SceneObject> player;
    /// Way points for the scene's enemies.
    std::vector<glm::vec3> EnemyWaypoints;

    // Counters the scene's objects keep.
    /// Enemies the level requires, from `RequiredEnemies` at start.
    int TotalRobotsToSpawn = 0;
    /// Enemies spawned so far; 0 at start.
    int TotalRobotsToSpawned = 0;
    /// Enemies destroyed so far.
    int TotalRobotsToDestoyed = 0;
    /// The player's health; raised to 100 at start when lower.
    float healthPlayer = 100.0f;

    /// One-shot guards, 1 armed and 2 spent: the level's goal handled, the player's death noted.
    int abb = 1;
    int ad = 1;

    /// Enemies required in level index `level` (0-9) of forest `envId`: 10 to 55 in steps of 5 in forest 1,
    /// 10 to 30 in the first five levels of forests 2 to 4 and none in their others; 0 for any other forest
    /// or level.
    static int RequiredEnemies(int envId, int level);

    void onStart() override;
    void onLateUpdate() override;
};
