/*
 * Turns a hit into a bird's death and nearby gunfire into its flight. Damage is registered by name
 * in the operation table and acts by writing the state of whichever roaming script sits on the
 * same object. The update does the same for fright, and stops acting once the bird is dead.
 */
#include "game/wildlife/RoamingBird.h"

#include <glm/geometric.hpp>

#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "game/level/GameMaster.h"
#include "game/wildlife/AttackScript.h"
#include "game/wildlife/RunningScript.h"

using namespace ww;

namespace {

/// `RunningScript` states: fleeing, dying, and frozen for the last frame of a bird its dead body replaces.
constexpr int kFleeing = 1;
constexpr int kDying = 2;
constexpr int kFrozen = -1;

}  // namespace

const OperationTable* RoamingBird::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("Damage", &RoamingBird::Damage);
    return &table;
}

void RoamingBird::Damage(float amount) {
    (void)amount;
    if (m_dead)
        return;
    m_dead = true;
    if (auto* soaring = getComponent<AttackScript>())
        soaring->isDead = 1;
    // Frozen, the script neither plays its death clip nor schedules a removal, as the bird is
    // replaced below; in the dying state it does both itself.
    if (auto* running = getComponent<RunningScript>())
        running->isDead = deadBody ? kFrozen : kDying;
    if (!deadBody)
        return;
    instantiate(*deadBody, transform().position(), transform().rotation());
    destroy(sceneObject());
}

void RoamingBird::onUpdate() {
    if (m_dead || !GameMaster::isFiring)
        return;
    auto* running = getComponent<RunningScript>();
    // Only a walking bird, state 0, can take fright, so a state set elsewhere is not overwritten
    // with fleeing.
    if (!running || running->isDead != 0)
        return;
    if (!m_hunter)
        if (SceneObject* hunter = findWithTag("Player"))
            m_hunter = *hunter;
    if (m_hunter && glm::distance(m_hunter->transform().position(), transform().position()) <= alarmRange)
        running->isDead = kFleeing;
}
