/*
 * Keeps the round models in step with the magazine: a shot hides the model at nextbullet, and a
 * fire call during an animation recounts them all.
 */
#include "game/player/machinegun.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

using namespace ww;

void machinegun::reload() {
    const bool quick = (currentammo >= 1 && currentammo <= 6) || ammo < 6;
    startReload(quick ? reload2Anim : reloadAnim, quick ? reload2Sound : reloadSound);
}

void machinegun::fire() {
    if (animationPlays()) {
        showRounds();
        return;
    }
    if (nextbullet >= 0 && nextbullet < int(bullets.size()) && bullets[nextbullet])
        bullets[nextbullet]->setActive(false);
    shoot(-0.05f, 0.05f, 0.2f);
}

void machinegun::onPose(Pose pose) {
    HitscanGun::onPose(pose);
    if (pose == Pose::Aimed || pose == Pose::AtRest)
        canfire = true;
}

void machinegun::showRounds() {
    // With 20 rounds and eight models all eight show and nextbullet is 7; an empty magazine gives
    // -1, which fire skips.
    const int shown = std::min(currentammo, int(bullets.size()));
    for (int i = 0; i < int(bullets.size()); ++i)
        if (bullets[i])
            bullets[i]->setActive(i < shown);
    nextbullet = shown - 1;
}
