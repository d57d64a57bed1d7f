#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
struct Template;
}
class GameMaster1;

/// Brings a stage's enemies in waves: every `wavePause` seconds of scaled time it places up to `waveSize`
/// enemies at the level master's way points, counting them in its `TotalRobotsToSpawned`, until the level's
/// `TotalRobotsToSpawn` are out. Fewer come when `maxAlive` would be passed.
class WaveSpawner : public ww::Component {
public:
    /// The stage's level master, whose way points and counters it uses.
    ww::Ref<GameMaster1> master;
    /// What is spawned. [Limit: not null]
    const ww::Template* enemy = nullptr;
    /// Enemies per wave. [Limit: > 0]
    int waveSize = 3;
    /// Seconds between waves, the first one included. [Limit: >= 0]
    float wavePause = 4.0f;
    /// Enemies of this spawner alive at once, at most. [Limit: > 0]
    int maxAlive = 8;
    /// When set, each enemy comes in facing this object (the hunter), so it sees him as it arrives;
    /// otherwise it faces a random way.
    ww::Ref<ww::SceneObject> faceTowards;

    void onUpdate() override;

private:
    void spawnWave();
    /// The bearing an enemy placed at `at` comes in with, radians about the up axis.
    float yawAt(glm::vec3 at) const;

    float m_untilWave = 0.0f;
    bool m_counting = false;
    std::vector<ww::Ref<ww::SceneObject>> m_alive;
};
