/*
 * Launches an arrow, kicks the model and the view, and asks for a reload once the magazine is
 * empty; the refill shows the nocked arrow again.
 */
#include "game/player/ArrowLauncher.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/player/camerarotate.h"

using namespace ww;

void ArrowLauncher::fire() {
    // A clip still playing, whether ready, fire or reload, blocks the shot.
    if (animationPlays())
        return;
    if (arrow)
        arrow->setActive(false);
    if (projectile && projectilePos)
        instantiate(*projectile, projectilePos->transform().position(),
                    projectilePos->transform().rotation());
    kick(0.01f, 0.05f);
    if (cameracontroller)
        cameracontroller->rotationY += recoil * Engine::current().time().deltaTime() * 20.0f;
    playSound(fireSound, 0.9f + 0.1f * Random::value());
    if (AnimationPlayer* a = animations()) {
        a->setSpeed(fireAnim, fireAnimSpeed);
        a->play(fireAnim);
    }
    currentammo -= 1;
    // Refused while the fire clip plays; emptyMagazine repeats the request each frame.
    if (currentammo <= 0)
        reload();
}

void ArrowLauncher::onRefilled() {
    if (arrow)
        arrow->setActive(true);
}
