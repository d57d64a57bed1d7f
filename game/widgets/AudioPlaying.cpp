/*
 * Applies the stored music switch to the object's audio source each frame, enabling the source
 * before playback is restarted.
 */
#include "game/widgets/AudioPlaying.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"

void AudioPlaying::onUpdate() {
    auto* source = getComponent<ww::AudioSource>();
    if (!source)
        return;
    const bool musicOff = ww::Engine::current().settings().getInt("Music") == 1;
    source->setEnabled(!musicOff);
    if (!musicOff && !source->isPlaying())
        source->play();
}
