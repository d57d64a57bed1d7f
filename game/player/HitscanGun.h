#pragma once

#include "game/player/FirstPersonWeapon.h"

namespace ww {
class ParticleEmitter;
struct Template;
}  // namespace ww
class raycastfire;

/// What the machine gun and the spinning-barrel gun share: hit-scan bullets through their `raycastfire`,
/// a spread that tightens while aimed, the reload button, the muzzle flash, ejected shells and a view kick
/// on every shot. Neither fires while running or lowered.
class HitscanGun : public FirstPersonWeapon {
public:
    /// The firer on the gun's "rayfirer" object, at the view's centre.
    ww::Ref<raycastfire> weaponfirer;
    int projectilecount = 1;
    /// Spread now, at rest and aimed.
    float inaccuracy = 0.02f, spreadNormal = 0.08f, spreadAim = 0.02f;
    float force = 500.0f, damage = 50.0f, range = 100.0f;
    float smoothdamping = 2.0f;
    /// The shell template, where it leaves and how long after the shot.
    const ww::Template* shell = nullptr;
    ww::Ref<ww::SceneObject> shellPos;
    float shellejectdelay = 0.05f;
    /// The muzzle flash, shown for a moment at a random roll, and the smoke puffed with it.
    ww::Ref<ww::SceneObject> muzzle;
    ww::Ref<ww::ParticleEmitter> muzzlesmoke;

protected:
    void onReady() override;
    void gunStep() override;
    void onPose(Pose pose) override;
    float firstWait() const override { return 0.35f; }
    /// One shot: flash, view kick, bullets, sound, fire clip, a round less and a shell.
    void shoot(float kickNear, float kickFar, float pitchSpread);

private:
    ww::Routine flash();
    ww::Routine ejectShell(float delay);
};
