/*
 * Plays a random hurt clip and remembers it by reordering the caller's list; with three clips the
 * pick is entry 1 or 2.
 */
#include "game/player/HurtSounds.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

void playHurtSound(ww::AudioSource& source, std::vector<ww::AudioClipPtr>& clips) {
    if (clips.size() < 2)
        return;
    const size_t i = size_t(ww::Random::range(1, int(clips.size())));
    source.setClip(clips[i]);
    source.setPitch(0.9f + 0.1f * ww::Random::value());
    source.play();
    std::swap(clips[i], clips[0]);
}
