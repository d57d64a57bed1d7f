/*
 * Copies the shared music volume to the object's audio source each frame, without starting
 * playback.
 */
#include "game/widgets/BGMUSICScript.h"

#include "engine/audio/AudioSource.h"
#include "game/core/DataCentre.h"

void BGMUSICScript::onUpdate() {
    if (auto* source = getComponent<ww::AudioSource>())
        source->volume = DataCentre::MUSIC;
}
