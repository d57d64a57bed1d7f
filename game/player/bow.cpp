/*
 * Turns changes of isaiming into draw and lower clips, and lets a draw open canfire only after the
 * clip's length has passed.
 */
#include "game/player/bow.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/time/Routine.h"

using namespace ww;

void bow::onReady() {
    canfire = false;
    canaim = true;
}

void bow::afterPose() {
    if (isaiming != lastaiming && canaim)
        startRoutine(aim(isaiming));
    lastaiming = isaiming;
}

Routine bow::aim(bool aiming) {
    AnimationPlayer* a = animations();
    // A change during a reload or the shot's clip is dropped, not queued; after a reload,
    // onRefilled sets canfire from the current aim.
    if (isreloading || (a && a->isPlaying(fireAnim)))
        co_return;
    const std::string& clip = aiming ? aimAnim : unaimAnim;
    if (a)
        a->play(clip);
    playSound(aimSound);
    co_await waitSeconds(a ? a->length(clip) : 0.0f);
    canfire = aiming;
}

void bow::onRefilled() {
    ArrowLauncher::onRefilled();
    // Still drawn after the reload: the next arrow may go without aiming again.
    canfire = isaiming;
}
