/*
 * Passes damage on to the stage's health: at the default factor of 0.1, a "Damage" message of 50
 * takes 5 from `healthPlayer`.
 */
#include "game/level/HunterHealthLink.h"

#include "engine/core/OperationTable.h"
#include "game/level/GameMaster1.h"

const ww::OperationTable* HunterHealthLink::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("Damage", &HunterHealthLink::Damage);
    return &table;
}

void HunterHealthLink::Damage(float damage) {
    if (master)
        master->healthPlayer -= damage * healthPerHitPoint;
}
