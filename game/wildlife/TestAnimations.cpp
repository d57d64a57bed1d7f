/*
 * Polls the clip every frame, so a new fade starts only when it is not playing.
 */
#include "game/wildlife/TestAnimations.h"

#include "engine/anim/AnimationPlayer.h"

void TestAnimations::onUpdate() {
    auto* player = getComponent<ww::AnimationPlayer>();
    if (player && !player->isPlaying(animName))
        player->crossFade(animName, 0.5f);
}
