#pragma once

#include "game/wildlife/RoamingAnimal.h"

/// A roaming animal that walks, flees or dies as its `isDead` state says; the state is set from outside
/// (a hit handler: 1 to flee, 2 to die). Targets around the hunter change every 100 to 149 frames.
class RunningScript : public RoamingAnimal {
public:
    /// 0 walking, 1 fleeing, 2 or more dying (it goes 2.5 s after the state is entered), negative frozen.
    int isDead = 0;
    /// Movement speed, units per second: 4 at start, 9 from the first fleeing frame on.
    float Speed = 4.0f;

    /// Seconds of scaled time a dying animal lies before it goes.
    static constexpr float kDeathSeconds = 2.5f;

    /// Cross-fades to "walk", unless "getHit" or "run" plays.
    void Walk();
    /// Cross-fades to "getHit".
    void GetHit();
    /// Cross-fades to "death".
    void Dead();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;

private:
    void flee();
    void die();

    bool m_dying = false;
};
