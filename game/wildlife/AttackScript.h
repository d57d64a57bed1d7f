#pragma once

#include "game/wildlife/RoamingAnimal.h"

/// A roaming animal that turns, then walks: each new target around the hunter (every 200 to 299 frames)
/// starts a 3-second turning phase at `TurnSpeed`, after which it walks at `WalkSpeed` until the next. The
/// "walk" clip plays throughout, faded in over the phase's time.
class AttackScript : public RoamingAnimal {
public:
    /// 0 at start; any other value stops the animal where it is.
    int isDead = 0;
    /// Speeds in the walking and the turning phase, units per second.
    float WalkSpeed = 1.5f;
    float TurnSpeed = 0.5f;
    /// Cross-fade times of "walk" in the walking and the turning phase, seconds.
    float AnimWalkSpeed = 0.3f;
    float AnimTurnSpeed = 0.6f;
    /// The current phase's speed and cross-fade time.
    float AnimalSpeed = 0.0f;
    float AnimSpeed = 0.0f;

    /// Seconds of scaled time a turning phase lasts.
    static constexpr float kTurnSeconds = 3.0f;

    /// Ends the turning phase: walking speed and cross-fade from now on. Called `kTurnSeconds` after each
    /// new target.
    void WaitForTurn();

    const ww::OperationTable* operations() const override;
    void onUpdate() override;
};
