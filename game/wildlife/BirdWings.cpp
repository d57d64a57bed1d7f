/*
 * Watches the bird's state each frame and latches on the first flying frame, so the flaps sound at
 * most once.
 */
#include "game/wildlife/BirdWings.h"

#include "engine/audio/AudioSource.h"
#include "game/wildlife/BirdAIScript.h"

void BirdWings::onUpdate() {
    if (m_flushed || !bird || bird->Anim != BirdAIScript::AnimState::run || !bird->CanFly)
        return;
    m_flushed = true;
    if (source && flaps)
        source->playOneShot(flaps);
}
