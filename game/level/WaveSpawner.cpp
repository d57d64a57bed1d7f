/*
 * Counts down frame time and places a batch of enemies at random way points whenever the count
 * runs out. The level master's counters bound the total, and the spawner's own list bounds how
 * many stand at once.
 */
#include "game/level/WaveSpawner.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/level/GameMaster1.h"

void WaveSpawner::onUpdate() {
    assert(enemy && waveSize > 0 && maxAlive > 0);
    if (!m_counting) {
        m_counting = true;
        m_untilWave = wavePause;
    }
    m_untilWave -= ww::Engine::of(*this).time().deltaTime();
    if (m_untilWave > 0.0f)
        return;
    // The pause restarts in full, so overshoot from a long frame is dropped and one frame brings
    // at most one wave.
    m_untilWave = wavePause;
    spawnWave();
}

float WaveSpawner::yawAt(glm::vec3 at) const {
    if (!faceTowards)
        return ww::Random::range(0.0f, 6.2831853f);
    // A yaw of 0 faces -Z.
    const glm::vec3 to = faceTowards->transform().position() - at;
    return std::atan2(-to.x, -to.z);
}

void WaveSpawner::spawnWave() {
    if (!master)
        return;
    GameMaster1& m = *master;
    if (m.EnemyWaypoints.empty()) {
        ww::Log::warning("WaveSpawner on \"{}\": the level master has no way points to spawn at",
                         sceneObject().name());
        return;
    }
    // Gone enemies must leave the list first, because its size is taken below as the number alive.
    std::erase_if(m_alive, [](const ww::Ref<ww::SceneObject>& o) { return !o || o->isDestroying(); });
    // With `waveSize` 3, 7 of 8 alive and 5 still to come, room is 1; zero or less skips the loop.
    const int room =
        std::min({waveSize, maxAlive - int(m_alive.size()), m.TotalRobotsToSpawn - m.TotalRobotsToSpawned});
    for (int i = 0; i < room; ++i) {
        const glm::vec3 at = m.EnemyWaypoints[size_t(ww::Random::range(0, int(m.EnemyWaypoints.size())))];
        m_alive.emplace_back(ww::instantiate(*enemy, at, glm::angleAxis(yawAt(at), glm::vec3(0, 1, 0))));
        ++m.TotalRobotsToSpawned;
    }
}
