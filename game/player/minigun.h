#pragma once

#include <glm/vec3.hpp>

#include "game/player/HitscanGun.h"

namespace ww {
class AudioSource;
}

/// The spinning-barrel gun (slot 3): the zoom flag spins its barrels up (600 degrees a second aimed) and it
/// fires only once they turn at 500 or more; the servo's whine follows the spin.
class minigun : public HitscanGun {
public:
    /// The grenade and melee gate.
    bool canfire2 = true;
    /// The barrel cluster and the axis it turns about, in its own axes.
    ww::Ref<ww::SceneObject> barrels;
    glm::vec3 barrelrotatedirection{0.0f, 0.0f, 1.0f};
    /// Spin target and spin now, degrees a second; servo pitch target and pitch now.
    float barrelsrotatespeed = 0.0f, wantedspeed = 0.0f;
    float pitchspeed = 0.3f, wantedpitch = 0.3f;
    /// The looping servo sound.
    ww::Ref<ww::AudioSource> servo;

protected:
    void fire() override;
    void onPose(Pose pose) override;
    void beforeFire() override;
    bool crosshairShown() const override { return true; }
    bool& actionGate() override { return canfire2; }
};
