/*
 * Keeps an animal's hit points and translates hits into states of the RunningScript beside it,
 * which then does the moving, animating and removing.
 */
#include "game/wildlife/RoamingHitPoints.h"

#include "engine/core/OperationTable.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "game/level/GameMaster1.h"
#include "game/wildlife/RunningScript.h"

namespace {

/// `RunningScript` states set by a hit.
constexpr int kFleeing = 1;
constexpr int kDying = 2;

}  // namespace

const ww::OperationTable* RoamingHitPoints::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("Damage", &RoamingHitPoints::Damage);
    return &table;
}

void RoamingHitPoints::Damage(float damage) {
    if (m_dead)
        return;
    RunningScript* roaming = getComponent<RunningScript>();
    if (!roaming) {
        ww::Log::warning("RoamingHitPoints on \"{}\": no RunningScript beside it to flee or die",
                         sceneObject().name());
        return;
    }
    // From 100 points, a hit of 60 leaves 40 and starts the flight; a second one gives -20 and
    // death.
    hitpoints -= damage;
    if (hitpoints > 0.0f) {
        roaming->isDead = kFleeing;
        // Started after the state change; the fleeing step lets this clip play before it fades to
        // the run.
        roaming->GetHit();
        return;
    }
    m_dead = true;
    roaming->isDead = kDying;
    if (auto* master = ww::findObjectOfType<GameMaster1>())
        ++master->TotalRobotsToDestoyed;
}
