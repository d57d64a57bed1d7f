/*
 * The pose sets targets for spin and servo pitch, and beforeFire eases the present values towards
 * them and derives canfire from the spin reached.
 */
#include "game/player/minigun.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"

using namespace ww;

void minigun::fire() {
    if (animationPlays())
        return;
    shoot(0.01f, 0.05f, 0.1f);
}

void minigun::onPose(Pose pose) {
    HitscanGun::onPose(pose);
    const bool aimed = pose == Pose::Aimed;
    barrelsrotatespeed = aimed ? 600.0f : 0.0f;
    pitchspeed = aimed ? 1.0f : 0.3f;
    recoil = aimed ? 1.0f : 5.0f;
}

void minigun::beforeFire() {
    const float dt = Engine::current().time().deltaTime();
    // Capped at 1 so that a frame over half a second lands on the target without overshooting. At
    // 0.02 s t is 0.04, so the first aimed frame from rest gives a spin of 24.
    const float t = std::min(dt * 2.0f, 1.0f);
    wantedspeed += (barrelsrotatespeed - wantedspeed) * t;
    wantedpitch += (pitchspeed - wantedpitch) * t;
    if (barrels)
        barrels->transform().rotate(barrelrotatedirection * dt * wantedspeed);
    if (servo) {
        servo->setPitch(wantedpitch);
        if (wantedspeed < 0.35f) {
            servo->stop();
        } else if (!servo->isPlaying()) {
            servo->setLoop(true);
            servo->play();
        }
    }
    canfire = wantedspeed >= 500.0f;
}
