#pragma once

#include "game/wildlife/AnimalHitPoints.h"

/// Hit points of a huntable animal (tagged "Animal", with a `SoldierAI`). Every hit makes the animal's
/// `SoldierAI` chase the hunter; its death counts one more hunted animal in the profile and saves it.
class DamageManager : public AnimalHitPoints {
public:
    /// Hit points at start, taken when the component is first enabled.
    float animalhp = 0.0f;
    /// `hitpoints` / `animalhp`: 1 at start, shown by the animal's health bar.
    float currenthealth = 1.0f;

    /// Takes `damage`, updates `currenthealth` and puts the animal's `SoldierAI` (when it has one) into its
    /// chase-after-a-hit state.
    void Damage(float damage) override;

    void onEnable() override;

protected:
    void onKilled() override;

private:
    bool m_enabledOnce = false;
};
