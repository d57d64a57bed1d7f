#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AnimationPlayer;
}

/// A shot bird falling out of the sky: plays "inAirDeathGoToFall" and is gone on its first contact or
/// `waitTime` seconds after it appeared, whichever comes first. Its fall is the Rigidbody of its object.
class BirdDeadScript : public ww::Component {
public:
    /// Seconds of game time the dead bird lasts without touching anything. [Limit: >= 0]
    float waitTime = 5.0f;

    /// Starts the fall clip and the clock of `waitTime`.
    void onStart() override;
    void onUpdate() override;
    void onContact(const ww::Contact& contact) override;

private:
    void keepFalling();

    ww::Ref<ww::AnimationPlayer> m_anim;
};
