#pragma once

#include "engine/core/Component.h"

/// The hit points of a roaming animal under `RunningScript`: the first hit it survives sends it fleeing with
/// a flinch, the hit that brings it to 0 sets it dying, and a death is counted once as a destroyed enemy of
/// the stage's `GameMaster1`, if there is one.
class RoamingHitPoints : public ww::Component {
public:
    /// Remaining hit points.
    float hitpoints = 100.0f;

    /// Takes `damage` hit points. Reached by the message "Damage" and by arrows directly; hits on an animal
    /// already dying change nothing.
    void Damage(float damage);

    const ww::OperationTable* operations() const override;

private:
    bool m_dead = false;
};
