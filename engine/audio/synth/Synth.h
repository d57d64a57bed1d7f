#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ww::synth {

/// The sound a layer starts from.
enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,    ///< white noise; `frequency` is ignored
    Crackle,  ///< sparse random clicks, `density` per second (leaves, twigs, gravel)
    Pluck,    ///< a plucked string (Karplus-Strong) at `frequency`; `damping` sets how fast it dies
};

/// The filter a layer passes through.
enum class Filter { None, LowPass, HighPass, BandPass };

/// One voice of a recipe: an oscillator or noise source, shaped by an envelope, swept in pitch and filtered.
/// Times are seconds from the start of the layer; frequencies are Hz.
struct Layer {
    Wave wave = Wave::Sine;
    /// When the layer begins, seconds into the clip.
    float start = 0.0f;
    /// How long it sounds, release included. [Limit: > 0]
    float length = 0.1f;
    float gain = 1.0f;

    /// Pitch at the start, and at the end (0 keeps it); the glide between is exponential.
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;
    /// Vibrato: rate in Hz and depth in semitones.
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    /// Frequency modulation: a sine at `frequency` x `fmRatio` bending the pitch by up to `fmDepth` x
    /// frequency (bird trills, metallic tones).
    float fmRatio = 0.0f;
    float fmDepth = 0.0f;

    /// Envelope: linear rise over `attack`, full level for `hold`, then exponential fall towards `sustain`
    /// with time constant `decay` (0: no fall), and a linear fade over the last `release` seconds.
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.0f;
    float sustain = 0.0f;
    float release = 0.005f;
    /// Tremolo: amplitude wobble at `tremoloRate` Hz, 0..1 deep (wind gusts, purring).
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;

    Filter filter = Filter::None;
    /// Filter cutoff (or centre) at the start and at the end (0 keeps it), exponential glide.
    float cutoff = 1000.0f;
    float cutoffEnd = 0.0f;
    /// Filter resonance (Q). 0.707 is flat; higher rings at the cutoff.
    float resonance = 0.707f;

    /// Crackle: clicks per second. Pluck: 0..1, how much each round of the string loses (higher dies faster).
    float density = 200.0f;
    float damping = 0.5f;
};

/// A sound as a list of layers mixed into one mono clip.
struct Recipe {
    std::string name;
    /// Clip length in seconds. [Limit: > 0]
    float length = 1.0f;
    int sampleRate = 44100;
    /// Mix parts that run past the end back into the start, so the clip loops without a seam.
    bool seamlessLoop = false;
    /// The mix is scaled so its loudest sample is this (0 leaves it as mixed). [Limit: 0..1]
    float peak = 0.9f;
    /// Seed of the noise, crackle and pluck sources: the same recipe and seed give the same samples.
    uint32_t seed = 1;
    std::vector<Layer> layers;
};

/// Renders `recipe` into a clip. Deterministic.
AudioClipPtr render(const Recipe& recipe);

}  // namespace ww::synth
