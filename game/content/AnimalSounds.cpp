#include "game/content/AnimalSounds.h"

#include <array>

#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/Synth.h"

using namespace ww::synth;

namespace AnimalSounds {

namespace {

/// Pitch, in Hz, of each voice's throat: the deeper the bigger the animal.
constexpr std::array<float, 6> kThroat = {110.0f, 240.0f, 380.0f, 420.0f, 620.0f, 95.0f};
constexpr size_t kVoices = kThroat.size();

float throat(Voice v) {
    return kThroat[size_t(v)];
}

/// A voiced tone through a formant: a saw gliding from `from` to `to` Hz, band-passed at `formant`.
Layer voiced(float start, float length, float from, float to, float formant, float gain) {
    Layer l;
    l.wave = Wave::Saw;
    l.start = start;
    l.length = length;
    l.frequency = from;
    l.frequencyEnd = to;
    l.gain = gain;
    l.attack = 0.04f;
    l.hold = length * 0.5f;
    l.decay = length * 0.4f;
    l.release = 0.08f;
    l.vibratoRate = 5.5f;
    l.vibratoDepth = 0.3f;
    l.filter = Filter::BandPass;
    l.cutoff = formant;
    l.resonance = 2.0f;
    return l;
}

/// Breath under a voice.
Layer breath(float start, float length, float cutoff, float gain) {
    Layer l;
    l.wave = Wave::Noise;
    l.start = start;
    l.length = length;
    l.gain = gain;
    l.attack = 0.05f;
    l.decay = length * 0.5f;
    l.release = 0.05f;
    l.filter = Filter::BandPass;
    l.cutoff = cutoff;
    return l;
}

ww::AudioClipPtr renderCall(Voice v) {
    if (v == Voice::Stag)
        return preset("stagCall");
    const float f = throat(v);
    Recipe r;
    r.name = "call";
    switch (v) {
        case Voice::Elk:  // a low grunt rising to a long whistle
            r.length = 2.2f;
            r.layers.push_back(voiced(0.0f, 0.5f, f * 0.5f, f, 500.0f, 0.7f));
            r.layers.push_back(voiced(0.35f, 1.7f, f * 3.0f, f * 4.5f, 1400.0f, 1.0f));
            r.layers.push_back(breath(0.3f, 1.8f, 2200.0f, 0.2f));
            break;
        case Voice::Wolf:  // a howl: a slow rise, a long hold, a fall
            r.length = 2.6f;
            r.layers.push_back(voiced(0.0f, 2.5f, f * 1.2f, f * 1.6f, 900.0f, 1.0f));
            r.layers.back().wave = Wave::Triangle;
            r.layers.back().vibratoDepth = 0.15f;
            break;
        case Voice::Boar:  // a run of low, rough grunts
            r.length = 1.3f;
            for (int i = 0; i < 4; ++i) {
                r.layers.push_back(voiced(0.3f * float(i), 0.18f, f * 1.1f, f * 0.85f, 420.0f, 1.0f));
                r.layers.push_back(breath(0.3f * float(i), 0.2f, 700.0f, 0.5f));
            }
            break;
        default:  // a hind's bark or a young one's bleat: two short calls
            r.length = 0.9f;
            r.layers.push_back(voiced(0.0f, 0.28f, f, f * 0.8f, f * 2.5f, 1.0f));
            r.layers.push_back(voiced(0.45f, 0.3f, f * 1.05f, f * 0.8f, f * 2.5f, 0.9f));
            break;
    }
    return render(r);
}

ww::AudioClipPtr renderCry(Voice v) {
    const float f = throat(v) * 1.8f;
    Recipe r;
    r.name = "deathCry";
    r.length = 0.8f;
    r.layers.push_back(voiced(0.0f, 0.75f, f, f * 0.45f, f * 2.0f, 1.0f));
    r.layers.push_back(breath(0.0f, 0.6f, f * 3.0f, 0.35f));
    return render(r);
}

ww::AudioClipPtr renderSqueal(Voice v, float pitch) {
    const float f = throat(v) * 2.4f * pitch;
    Recipe r;
    r.name = "hurt";
    r.length = 0.45f;
    r.layers.push_back(voiced(0.0f, 0.4f, f * 1.3f, f, f * 3.0f, 1.0f));
    r.layers.push_back(breath(0.0f, 0.3f, f * 4.0f, 0.3f));
    return render(r);
}

/// A footfall: a dull knock for a hoof, a soft pad for a paw, and the rustle of the grass under it.
void footfall(Recipe& r, float at, bool hooves, float gain) {
    Layer knock;
    knock.wave = Wave::Sine;
    knock.start = at;
    knock.length = hooves ? 0.09f : 0.06f;
    knock.frequency = hooves ? 180.0f : 90.0f;
    knock.frequencyEnd = hooves ? 110.0f : 70.0f;
    knock.decay = 0.025f;
    knock.gain = gain * (hooves ? 0.9f : 0.5f);
    r.layers.push_back(knock);
    Layer grass = breath(at, 0.12f, hooves ? 2500.0f : 1800.0f, gain * 0.3f);
    grass.attack = 0.005f;
    grass.decay = 0.04f;
    r.layers.push_back(grass);
}

ww::AudioClipPtr renderBirdCall(Bird bird) {
    Recipe r;
    r.name = "birdCall";
    switch (bird) {
        case Bird::Pheasant:  // two harsh, loud notes, the second higher
            r.length = 0.7f;
            r.layers.push_back(voiced(0.0f, 0.16f, 1100.0f, 900.0f, 1600.0f, 1.0f));
            r.layers.push_back(voiced(0.22f, 0.2f, 1350.0f, 1000.0f, 1800.0f, 1.0f));
            r.layers.push_back(breath(0.0f, 0.45f, 2600.0f, 0.25f));
            break;
        case Bird::Crow:  // three rough caws, falling
            r.length = 1.4f;
            for (int i = 0; i < 3; ++i) {
                r.layers.push_back(voiced(0.42f * float(i), 0.3f, 620.0f, 430.0f, 1300.0f, 1.0f));
                r.layers.push_back(breath(0.42f * float(i), 0.3f, 1800.0f, 0.35f));
            }
            break;
        case Bird::Swallow:  // a twitter of quick high chirps
            r.length = 0.9f;
            for (int i = 0; i < 6; ++i) {
                Layer chirp;
                chirp.wave = Wave::Sine;
                chirp.start = 0.13f * float(i) + 0.02f * float(i % 2);
                chirp.length = 0.07f;
                chirp.frequency = 3800.0f + 500.0f * float(i % 3);
                chirp.frequencyEnd = 5200.0f;
                chirp.fmRatio = 0.02f;
                chirp.fmDepth = 0.1f;
                chirp.decay = 0.03f;
                chirp.gain = 0.8f;
                r.layers.push_back(chirp);
            }
            break;
    }
    return render(r);
}

}  // namespace

ww::AudioClipPtr birdCall(Bird bird) {
    static std::array<ww::AudioClipPtr, 3> clips;
    auto& clip = clips[size_t(bird)];
    if (!clip)
        clip = renderBirdCall(bird);
    return clip;
}

ww::AudioClipPtr wingFlaps() {
    static ww::AudioClipPtr clip;
    if (!clip) {
        Recipe r;
        r.name = "wingFlaps";
        r.length = 1.2f;
        // Beats coming quick at the burst off the ground, then spacing out as the bird climbs away.
        float at = 0.0f;
        for (int i = 0; i < 11; ++i) {
            Layer beat = breath(at, 0.07f, 700.0f - 25.0f * float(i), 1.0f - 0.06f * float(i));
            beat.attack = 0.004f;
            beat.decay = 0.025f;
            beat.filter = Filter::LowPass;
            r.layers.push_back(beat);
            at += 0.065f + 0.008f * float(i);
        }
        clip = render(r);
    }
    return clip;
}

ww::AudioClipPtr call(Voice voice) {
    static std::array<ww::AudioClipPtr, kVoices> clips;
    auto& clip = clips[size_t(voice)];
    if (!clip)
        clip = renderCall(voice);
    return clip;
}

ww::AudioClipPtr deathCry(Voice voice) {
    static std::array<ww::AudioClipPtr, kVoices> clips;
    auto& clip = clips[size_t(voice)];
    if (!clip)
        clip = renderCry(voice);
    return clip;
}

std::vector<ww::AudioClipPtr> hurtSounds(Voice voice) {
    static std::array<std::vector<ww::AudioClipPtr>, kVoices> sets;
    auto& set = sets[size_t(voice)];
    if (set.empty())
        for (float pitch : {0.9f, 1.0f, 1.15f})
            set.push_back(renderSqueal(voice, pitch));
    return set;
}

ww::AudioClipPtr steps(bool hooves) {
    static std::array<ww::AudioClipPtr, 2> clips;
    auto& clip = clips[hooves ? 1 : 0];
    if (!clip) {
        Recipe r;
        r.name = hooves ? "hoofSteps" : "pawSteps";
        r.length = 2.0f;
        r.seamlessLoop = true;
        r.peak = 0.5f;
        // A four-beat walk: each foot in turn, the hind feet a little softer.
        for (int i = 0; i < 4; ++i)
            footfall(r, 0.5f * i + 0.03f * (i % 2), hooves, i % 2 ? 0.8f : 1.0f);
        clip = render(r);
    }
    return clip;
}

}  // namespace AnimalSounds
