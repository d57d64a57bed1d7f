/*
 * Copies the stored effects volume to its object's audio source, if there is one.
 */
#include "game/widgets/SOUNDScript.h"

#include "engine/audio/AudioSource.h"
#include "game/core/DataCentre.h"

void SOUNDScript::onStart() {
    if (auto* source = getComponent<ww::AudioSource>())
        source->volume = DataCentre::SOUND;
}
