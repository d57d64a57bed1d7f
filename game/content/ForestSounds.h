#pragma once

#include "engine/audio/AudioClip.h"

/// The forests' own ambience loops beside the synth's wind and birds, rendered once and shared: running
/// water for the stream, the pond and the marsh, and a crackling fire. Each loops seamlessly.
namespace ForestSounds {

/// Water running over stones: a bed of filtered noise with bubbling clicks.
ww::AudioClipPtr water();
/// A campfire: dense crackles over a low roar.
ww::AudioClipPtr fire();

}  // namespace ForestSounds
