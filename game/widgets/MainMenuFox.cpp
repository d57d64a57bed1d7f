/*
 * Keeps one clip going by polling the player, so a clip that has ended is faded in again.
 */
#include "game/widgets/MainMenuFox.h"

#include "engine/anim/AnimationPlayer.h"

void MainMenuFox::onStart() {
    if (auto* animation = getComponent<ww::AnimationPlayer>())
        animation->crossFade(animationName, kFadeSeconds);
}

void MainMenuFox::onUpdate() {
    auto* animation = getComponent<ww::AnimationPlayer>();
    if (animation && !animation->isPlaying(animationName))
        animation->crossFade(animationName, kFadeSeconds);
}
