#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// The animals' voices and steps, rendered once from the synth and shared by every animal of a kind.
namespace AnimalSounds {

/// Whose voice a call or a cry is.
enum class Voice { Stag, Elk, Wolf, Hind, Young, Boar };

/// The kind's call: the stag's roar, the elk's rising bugle, the wolf's howl, the hind's bark, the young
/// ones' bleat, the boar's run of grunts.
ww::AudioClipPtr call(Voice voice);
/// The kind's cry as it falls dead: short, high and falling.
ww::AudioClipPtr deathCry(Voice voice);
/// Three short squeals of pain, each pitched a little differently, for a hurt-sound pick.
std::vector<ww::AudioClipPtr> hurtSounds(Voice voice);
/// Which bird a call is.
enum class Bird { Pheasant, Crow, Swallow };

/// The bird's call: the cock pheasant's harsh double crow, the crow's caws, the swallow's twitter.
ww::AudioClipPtr birdCall(Bird bird);
/// A bird bursting up off the ground: a quick clatter of wing beats slowing as it gets away.
ww::AudioClipPtr wingFlaps();

/// A seamless loop of four footfalls on soft ground, two steps a second at pitch 1: hooves knock, paws pad.
ww::AudioClipPtr steps(bool hooves);

}  // namespace AnimalSounds
