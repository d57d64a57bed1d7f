#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace ww {
class AudioSource;
}

/// Plays one of `clips` on `source` as a hurt sound: a random one of entries 1 to the last, at a pitch
/// between 0.9 and 1, then swapped into entry 0 so the same sound never plays twice in a row. Fewer than
/// two clips play nothing.
void playHurtSound(ww::AudioSource& source, std::vector<ww::AudioClipPtr>& clips);
