/*
 * Carries out a gun's shot on top of the shared weapon cycle. The pose picks the spread, gunStep
 * passes it to the firer on the next frame, and shoot() sends projectilecount bullets through that
 * firer for a single round. Flash and shell run as routines of their own, so their waits do not
 * hold up the cycle.
 */
#include "game/player/HitscanGun.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "game/level/GameMaster.h"
#include "game/player/camerarotate.h"
#include "game/player/raycastfire.h"

using namespace ww;

void HitscanGun::onReady() {
    canaim = true;
    if (!weaponfirer)
        return;
    // Of these, gunStep refreshes only the spread every frame; changes to the others reach the
    // firer at the next onReady.
    weaponfirer->inaccuracy = inaccuracy;
    weaponfirer->damage = damage;
    weaponfirer->range = range;
    weaponfirer->force = force;
    weaponfirer->projectilecount = projectilecount;
}

void HitscanGun::gunStep() {
    if (GameMaster::isReloading && currentammo < clipSize && ammo >= 1)
        reload();
    if (weaponfirer)
        weaponfirer->inaccuracy = inaccuracy;
}

void HitscanGun::onPose(Pose pose) {
    // Running and lowered leave the spread as it was.
    if (pose == Pose::Lowered || pose == Pose::Running)
        canfire = false;
    else
        inaccuracy = pose == Pose::Aimed ? spreadAim : spreadNormal;
}

void HitscanGun::shoot(float kickNear, float kickFar, float pitchSpread) {
    kick(kickNear, kickFar);
    startRoutine(flash());
    if (cameracontroller)
        cameracontroller->dorecoil(recoil);
    if (weaponfirer)
        for (int i = 0; i < projectilecount; ++i)
            weaponfirer->firebullet();
    playSound(fireSound, 0.9f + pitchSpread * Random::value());
    if (AnimationPlayer* a = animations()) {
        a->setSpeed(fireAnim, fireAnimSpeed);
        a->play(fireAnim);
    }
    currentammo -= 1;
    startRoutine(ejectShell(shellejectdelay));
    if (currentammo <= 0)
        reload();
}

Routine HitscanGun::flash() {
    // Smoke does not depend on the muzzle object, so it comes before that test.
    if (muzzlesmoke)
        muzzlesmoke->emit(1);
    if (!muzzle)
        co_return;
    muzzle->transform().setLocalEulerAngles({0.0f, 0.0f, Random::range(0.0f, 359.9f)});
    muzzle->setActive(true);
    co_await waitSeconds(0.05f);
    if (muzzle)
        muzzle->setActive(false);
}

Routine HitscanGun::ejectShell(float delay) {
    co_await waitSeconds(delay);
    if (!shell || !shellPos)
        co_return;
    // Read after the delay, so the shell leaves from where the gun is by then.
    const Transform& at = shellPos->transform();
    SceneObject& case_ = instantiate(*shell, at.position(), at.rotation());
    if (auto* body = case_.getComponent<Rigidbody>()) {
        body->addRelativeForce({30.0f, 80.0f, 0.0f});
        body->addRelativeTorque({500.0f, 20.0f, 800.0f});
    }
}
