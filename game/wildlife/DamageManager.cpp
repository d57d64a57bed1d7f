/*
 * Adds a health fraction, a chase reaction and a kill count to the inherited hit points.
 */
#include "game/wildlife/DamageManager.h"

#include "game/core/DataCentre.h"
#include "game/wildlife/SoldierAI.h"

void DamageManager::Damage(float damage) {
    AnimalHitPoints::Damage(damage);
    currenthealth = hitpoints / animalhp;
    if (SoldierAI* ai = getComponent<SoldierAI>())
        ai->StateOfSoldier = 3;
}

void DamageManager::onEnable() {
    // Enabling the component again must not take an already reduced hitpoints value as the full
    // one.
    if (m_enabledOnce)
        return;
    m_enabledOnce = true;
    animalhp = hitpoints;
    currenthealth = 1.0f;
}

void DamageManager::onKilled() {
    DataCentre::BirdHunted += 1;
    DataCentre::Save();
}
