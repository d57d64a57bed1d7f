/*
 * The fall clip is started at the beginning and started again on any frame that finds it not
 * playing, while removal is booked once at start and brought forward by a contact.
 */
#include "game/wildlife/BirdDeadScript.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"

using namespace ww;

namespace {
constexpr const char* kFall = "inAirDeathGoToFall";
constexpr float kFade = 0.1f;
}  // namespace

void BirdDeadScript::onStart() {
    if (AnimationPlayer* anim = sceneObject().getComponentInChildren<AnimationPlayer>())
        m_anim = *anim;
    keepFalling();
    destroy(sceneObject(), waitTime);
}

void BirdDeadScript::onUpdate() {
    keepFalling();
}

void BirdDeadScript::onContact(const Contact& contact) {
    (void)contact;
    destroy(sceneObject());
}

void BirdDeadScript::keepFalling() {
    if (m_anim && !m_anim->isPlaying(kFall))
        m_anim->crossFade(kFall, kFade);
}
