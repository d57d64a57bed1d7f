/*
 * Describes game sounds as recipes, lists of short synthesised layers, and renders one into a clip
 * when its name is first requested. The helpers at the top fill in layers or append them to a
 * recipe, and the builders below combine them and set length, peak and looping. A lookup goes from
 * the name through a static table to a builder, then to render(), and the clip stays in a static
 * cache. Layer times are seconds from the recipe's start; a non-looping recipe is cut at its
 * length, so its layers should end by then.
 */
#include "engine/audio/synth/Presets.h"

// Sound design notes. Shots are three parts: a bright noise crack (the muzzle blast), a falling sine thump
// (the body), and a long dark noise tail with a delayed bounce (the forest answering). String weapons use a
// plucked string at bow pitch with a band-passed swish of the arrow. Steps mix a low thud with crackle
// through a band-pass (leaves and twigs). Loops (steps, ambience, music) wrap their tails into their start.

#include <functional>
#include <random>
#include <string>
#include <unordered_map>

#include "engine/platform/Log.h"

namespace ww::synth {

namespace {

// Equal temperament around note 69 at 440 Hz: twelve notes double the frequency, so 57 gives 220
// Hz and 81 gives 880 Hz.
float midi(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

// Fields not set here keep Layer's defaults, and callers adjust the result. A frequencyEnd of 0
// holds the pitch steady, and a decay of 0 keeps the level full until the release.
Layer tone(Wave wave, float start, float length, float frequency, float frequencyEnd, float decay,
           float gain) {
    Layer l;
    l.wave = wave;
    l.start = start;
    l.length = length;
    l.frequency = frequency;
    l.frequencyEnd = frequencyEnd;
    l.decay = decay;
    l.gain = gain;
    return l;
}

// The frequencies are zero because the noise source ignores pitch; the filter alone gives the
// colour. A cutoffEnd of 0 keeps the cutoff where it starts.
Layer noise(float start, float length, Filter filter, float cutoff, float cutoffEnd, float decay,
            float gain) {
    Layer l = tone(Wave::Noise, start, length, 0.0f, 0.0f, decay, gain);
    l.filter = filter;
    l.cutoff = cutoff;
    l.cutoffEnd = cutoffEnd;
    return l;
}

Layer woodKnock(float start, float pitch, float gain) {
    Layer l = noise(start, 0.06f, Filter::BandPass, 900.0f * pitch, 0.0f, 0.012f, gain);
    l.resonance = 4.0f;
    return l;
}

/// A short bright click at `start` (triggers, latches, buttons).
void addClick(Recipe& r, float start, float pitch, float gain) {
    Layer tick = noise(start, 0.02f, Filter::BandPass, 3500.0f * pitch, 0.0f, 0.003f, gain);
    tick.resonance = 3.0f;
    r.layers.push_back(tick);
    r.layers.push_back(tone(Wave::Sine, start, 0.02f, 1800.0f * pitch, 1400.0f * pitch, 0.005f, 0.4f * gain));
}

/// A shot: crack, body, thump and a forest tail; `size` 1 is a rifle, smaller is tighter and shorter.
Recipe shot(std::string name, float size) {
    Recipe r;
    r.name = std::move(name);
    r.length = 0.35f + 0.85f * size;
    r.layers.push_back(noise(0.0f, 0.08f, Filter::LowPass, 9000.0f, 2500.0f, 0.006f + 0.006f * size, 1.0f));
    r.layers.push_back(noise(0.0f, 0.35f, Filter::LowPass, 2500.0f, 400.0f, 0.02f + 0.04f * size, 0.8f));
    Layer thump = tone(Wave::Sine, 0.0f, 0.25f, 150.0f, 45.0f, 0.03f + 0.03f * size, 0.9f);
    thump.attack = 0.001f;
    r.layers.push_back(thump);
    // Starts at 0.04 s and lasts 0.05 s less than the recipe, so its release finishes 10 ms before
    // the clip is cut and the end does not click.
    Layer tail =
        noise(0.04f, r.length - 0.05f, Filter::LowPass, 1200.0f, 300.0f, 0.08f + 0.25f * size, 0.25f);
    tail.attack = 0.03f;
    tail.release = 0.15f;
    r.layers.push_back(tail);
    r.layers.push_back(
        noise(0.18f * size + 0.05f, 0.3f, Filter::LowPass, 1500.0f, 500.0f, 0.05f, 0.2f * size));
    return r;
}

/// A plucked bow string with the arrow's swish; `pitch` in Hz, `damping` 0..1.
Recipe stringShot(std::string name, float pitch, float damping, float length) {
    Recipe r;
    r.name = std::move(name);
    r.length = length;
    // The string's period is fixed when its source is built, so a pluck cannot glide in pitch; the
    // falling cutoff darkens it instead.
    Layer string = tone(Wave::Pluck, 0.0f, length - 0.02f, pitch, 0.0f, 0.0f, 0.9f);
    string.damping = damping;
    string.filter = Filter::LowPass;
    string.cutoff = 3200.0f;
    string.cutoffEnd = 700.0f;
    string.release = 0.1f;
    string.decay = 0.18f;  // a twang, not a sustained note
    r.layers.push_back(string);
    // Copied after damping, filter, release and decay are set, so the octave shares them and
    // differs only in frequency and gain.
    Layer octave = string;
    octave.frequency = pitch * 2.0f;
    octave.gain = 0.3f;
    r.layers.push_back(octave);
    r.layers.push_back(tone(Wave::Sine, 0.0f, 0.06f, 240.0f, 90.0f, 0.015f, 0.5f));  // limb slap
    Layer swish = noise(0.01f, 0.35f, Filter::BandPass, 2600.0f, 900.0f, 0.1f, 0.35f);
    swish.attack = 0.05f;
    swish.resonance = 1.5f;
    swish.release = 0.12f;
    r.layers.push_back(swish);
    return r;
}

/// One step on forest floor at `start`: thud, twig crackle and leaf rustle; `weight` scales pitch and level.
void addStep(Recipe& r, float start, float weight) {
    // Weight moves pitch and level together: 0.88 gives a thud from 83.6 to 48.4 Hz at a gain of
    // about 0.53. The longest layer of a step ends 0.155 s after start.
    r.layers.push_back(tone(Wave::Sine, start, 0.09f, 95.0f * weight, 55.0f * weight, 0.025f, 0.6f * weight));
    Layer crunch = tone(Wave::Crackle, start + 0.005f, 0.15f, 0.0f, 0.0f, 0.04f, 0.9f * weight);
    crunch.density = 900.0f;
    crunch.filter = Filter::LowPass;
    crunch.cutoff = 4000.0f * weight;
    crunch.cutoffEnd = 1500.0f * weight;
    crunch.attack = 0.01f;
    r.layers.push_back(crunch);
    Layer rustle = noise(start, 0.12f, Filter::BandPass, 3200.0f, 2200.0f, 0.035f, 0.25f * weight);
    rustle.attack = 0.01f;
    r.layers.push_back(rustle);
}

/// A songbird chirp: a fast sine glide with a little FM shimmer.
Layer chirp(float start, float from, float to, float length, float gain) {
    // The modulator runs at 2% of the starting pitch and bends the pitch by 2%, so a chirp from
    // 3600 Hz first wavers by 72 Hz, 72 times a second.
    Layer l = tone(Wave::Sine, start, length, from, to, length * 0.35f, gain);
    l.attack = 0.006f;
    l.fmRatio = 0.02f;
    l.fmDepth = 0.02f;
    return l;
}

/// A voice-like sound: a saw through two formant band-passes.
void addVoice(Recipe& r, float start, float length, float from, float to, float formant, float gain) {
    // Both passes share pitch and vibrato, so they fuse into one voice; only band and gain differ.
    // A formant of 700 Hz gives bands at 700 and 1680 Hz, the upper at half gain.
    for (int i = 0; i < 2; ++i) {
        Layer l = tone(Wave::Saw, start, length, from, to, length * 0.4f, gain * (i == 0 ? 1.0f : 0.5f));
        l.attack = 0.03f;
        l.vibratoRate = 6.0f;
        l.vibratoDepth = 0.3f;
        l.filter = Filter::BandPass;
        l.cutoff = formant * (i == 0 ? 1.0f : 2.4f);
        l.resonance = 1.4f;
        l.release = 0.08f;
        r.layers.push_back(l);
    }
}

}  // namespace

Recipe uiClick() {
    Recipe r;
    r.name = "uiClick";
    r.length = 0.06f;
    r.peak = 0.7f;
    Layer body = tone(Wave::Sine, 0.0f, 0.05f, 2200.0f, 1400.0f, 0.012f, 1.0f);
    body.attack = 0.001f;
    r.layers.push_back(body);
    r.layers.push_back(noise(0.0f, 0.01f, Filter::HighPass, 4000.0f, 0.0f, 0.002f, 0.3f));
    return r;
}

Recipe gunshot() {
    return shot("gunshot", 1.0f);
}

Recipe machineGunShot() {
    return shot("machineGunShot", 0.3f);
}

Recipe bowRelease() {
    return stringShot("bowRelease", 98.0f, 0.35f, 0.7f);
}

Recipe crossbowShot() {
    Recipe r = stringShot("crossbowShot", 165.0f, 0.6f, 0.6f);
    addClick(r, 0.0f, 0.7f, 0.8f);
    return r;
}

Recipe emptyClick() {
    Recipe r;
    r.name = "emptyClick";
    r.length = 0.08f;
    r.peak = 0.6f;
    addClick(r, 0.0f, 1.0f, 1.0f);
    addClick(r, 0.035f, 0.8f, 0.5f);
    return r;
}

Recipe reload() {
    Recipe r;
    r.name = "reload";
    r.length = 0.6f;
    addClick(r, 0.0f, 0.5f, 1.0f);
    r.layers.push_back(woodKnock(0.0f, 0.7f, 0.6f));
    // With no decay, only attack and release shape the slide. It runs from 0.1 to 0.32 s, between
    // the two clacks.
    Layer slide = noise(0.1f, 0.22f, Filter::BandPass, 1200.0f, 1800.0f, 0.0f, 0.2f);
    slide.attack = 0.05f;
    slide.release = 0.05f;
    r.layers.push_back(slide);
    addClick(r, 0.35f, 0.75f, 1.0f);
    r.layers.push_back(woodKnock(0.35f, 1.1f, 0.5f));
    return r;
}

Recipe weaponSwitch() {
    Recipe r;
    r.name = "weaponSwitch";
    r.length = 0.35f;
    r.peak = 0.7f;
    Layer rustle = noise(0.0f, 0.25f, Filter::BandPass, 1500.0f, 0.0f, 0.08f, 0.5f);
    rustle.attack = 0.05f;
    rustle.resonance = 0.8f;
    rustle.tremoloRate = 20.0f;
    rustle.tremoloDepth = 0.6f;
    r.layers.push_back(rustle);
    addClick(r, 0.22f, 0.9f, 0.8f);
    return r;
}

Recipe footstepLoop(float stepsPerSecond, uint32_t seed) {
    Recipe r;
    r.name = "footstepLoop";
    // One loop holds two steps, so 2 steps a second gives 1 s and 3.2 gives 0.625 s. The floor of
    // 0.2 avoids dividing by zero and caps the loop at 10 s.
    r.length = 2.0f / std::max(stepsPerSecond, 0.2f);
    r.seamlessLoop = true;
    r.peak = 0.6f;
    r.seed = seed;
    addStep(r, 0.0f, 1.0f);
    // Half the loop is the exact spot that keeps the pace even across the wrap. The lower weight
    // makes the two feet differ.
    addStep(r, r.length * 0.5f, 0.88f);
    return r;
}

Recipe jump() {
    Recipe r;
    r.name = "jump";
    r.length = 0.3f;
    r.peak = 0.6f;
    Layer whoosh = noise(0.0f, 0.25f, Filter::BandPass, 700.0f, 1600.0f, 0.08f, 0.5f);
    whoosh.attack = 0.04f;
    r.layers.push_back(whoosh);
    addStep(r, 0.0f, 0.8f);
    return r;
}

Recipe land() {
    Recipe r;
    r.name = "land";
    r.length = 0.35f;
    r.peak = 0.8f;
    r.layers.push_back(tone(Wave::Sine, 0.0f, 0.22f, 80.0f, 40.0f, 0.05f, 1.0f));
    r.layers.push_back(noise(0.0f, 0.2f, Filter::LowPass, 700.0f, 200.0f, 0.04f, 0.5f));
    addStep(r, 0.01f, 1.1f);
    return r;
}

Recipe hurt(int variant) {
    Recipe r;
    r.name = "hurt" + std::to_string(variant);
    r.length = 0.4f;
    r.peak = 0.8f;
    // Variants 0 to 3 rise in steps of 8%, so 3 starts at 186 Hz instead of 150. From 4 on the
    // pitches repeat, while the name keeps the full number.
    const float p = 1.0f + 0.08f * float(variant % 4);
    addVoice(r, 0.0f, 0.38f, 150.0f * p, 95.0f * p, 700.0f, 1.0f);
    r.layers.push_back(noise(0.0f, 0.2f, Filter::BandPass, 1200.0f, 800.0f, 0.06f, 0.2f));  // breath
    return r;
}

Recipe birdCall(uint32_t seed) {
    Recipe r;
    r.name = "birdCall";
    r.length = 1.2f;
    r.peak = 0.7f;
    r.seed = seed;
    // The seed fixes the phrase as well as the render noise. Adding, removing or reordering a draw
    // changes the calls that existing seeds produce.
    std::mt19937 rng(seed);
    auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    const float base = between(3000.0f, 4200.0f);
    float t = 0.0f;
    // Three to five chirps. Even the longest run, 5 x (0.09 + 0.08) = 0.85 s, leaves the trill
    // 0.34 s, so its length stays positive.
    const int chirps = 3 + int(rng() % 3);
    for (int i = 0; i < chirps; ++i) {
        const float length = between(0.05f, 0.09f);
        // Rising and falling sweeps alternate, as in a real song.
        const float low = base * between(0.9f, 1.1f), high = base * between(1.25f, 1.5f);
        r.layers.push_back(i % 2 ? chirp(t, high, low, length, 1.0f) : chirp(t, low, high, length, 1.0f));
        t += length + between(0.04f, 0.08f);
    }
    // The phrase ends in a trill: one tone chopped into fast notes, falling a little.
    Layer trill = chirp(t, base * 1.2f, base * 0.95f, std::min(0.4f, r.length - t - 0.01f), 0.8f);
    // Clears the decay that chirp() set, so later notes stay as loud as the first until the
    // release. A tremolo depth of 1 silences the gaps; 25 Hz over 0.4 s gives ten notes.
    trill.decay = 0.0f;
    trill.tremoloRate = between(22.0f, 30.0f);
    trill.tremoloDepth = 1.0f;
    trill.release = 0.08f;
    r.layers.push_back(trill);
    return r;
}

Recipe stagCall() {
    Recipe r;
    r.name = "stagCall";
    r.length = 1.6f;
    addVoice(r, 0.0f, 1.5f, 115.0f, 80.0f, 420.0f, 1.0f);
    Layer breath = noise(0.0f, 1.4f, Filter::BandPass, 900.0f, 500.0f, 0.6f, 0.15f);
    breath.attack = 0.1f;
    r.layers.push_back(breath);
    return r;
}

Recipe boarGrunt() {
    Recipe r;
    r.name = "boarGrunt";
    r.length = 0.5f;
    Layer grunt = tone(Wave::Square, 0.0f, 0.45f, 75.0f, 60.0f, 0.2f, 1.0f);
    grunt.tremoloRate = 28.0f;
    grunt.tremoloDepth = 0.8f;
    grunt.filter = Filter::BandPass;
    grunt.cutoff = 420.0f;
    grunt.resonance = 1.0f;
    grunt.attack = 0.02f;
    r.layers.push_back(grunt);
    Layer snort = noise(0.0f, 0.4f, Filter::LowPass, 900.0f, 0.0f, 0.15f, 0.4f);
    // Same start, tremolo rate and depth as the grunt, so both layers pulse in step; change them
    // together.
    snort.tremoloRate = 28.0f;
    snort.tremoloDepth = 0.8f;
    r.layers.push_back(snort);
    return r;
}

Recipe forestAmbience() {
    Recipe r;
    r.name = "forestAmbience";
    r.length = 8.0f;
    // The highest chirp reaches 6020 Hz, well under the 11025 Hz limit of this rate, and the 8 s
    // buffer stays at 176,400 samples.
    r.sampleRate = 22050;
    r.seamlessLoop = true;
    r.peak = 0.5f;
    // Each bed runs half a second past the end with equal fades, so the wrapped tail cross-fades into the
    // start. Tremolo rates are whole cycles per 8 s so the gusts loop too.
    Layer wind = noise(0.0f, 8.5f, Filter::LowPass, 450.0f, 0.0f, 0.0f, 1.0f);
    wind.attack = wind.release = 0.5f;
    wind.tremoloRate = 0.25f;
    wind.tremoloDepth = 0.6f;
    r.layers.push_back(wind);
    Layer leaves = noise(0.0f, 8.5f, Filter::HighPass, 2500.0f, 0.0f, 0.0f, 0.07f);
    leaves.attack = leaves.release = 0.5f;
    leaves.tremoloRate = 0.375f;
    leaves.tremoloDepth = 0.8f;
    r.layers.push_back(leaves);
    // Start time, pitch and gain of each call; the loop adds a higher, softer chirp 0.12 s later.
    const float calls[][3] = {{0.7f, 3600.0f, 0.25f},
                              {2.9f, 4300.0f, 0.18f},
                              {3.1f, 4100.0f, 0.15f},
                              {5.6f, 3200.0f, 0.22f},
                              {6.4f, 3900.0f, 0.12f}};
    for (const auto& c : calls) {
        r.layers.push_back(chirp(c[0], c[1], c[1] * 1.35f, 0.07f, c[2]));
        r.layers.push_back(chirp(c[0] + 0.12f, c[1] * 1.1f, c[1] * 1.4f, 0.06f, c[2] * 0.8f));
    }
    return r;
}

Recipe menuMusic() {
    Recipe r;
    r.name = "menuMusic";
    r.length = 8.0f;
    r.seamlessLoop = true;
    r.peak = 0.7f;
    // Am - F - C - G, one 2-second bar each, eighth-note arpeggio over a bass on beats one and three.
    const int roots[] = {57, 53, 48, 55};
    // Semitones from root to third, minor in the first bar and major in the others. Entries must
    // match the order of roots.
    const int thirds[] = {3, 4, 4, 4};
    const int pattern[] = {0, 7, 12, 15, 12, 7, 12, 19};  // semitones over the root; 15 / 16 is the third
    for (int bar = 0; bar < 4; ++bar) {
        const float barStart = 2.0f * float(bar);
        for (int i = 0; i < 8; ++i) {
            // In the minor bar 15 stays 12 + 3 = 15, and in a major bar it becomes 12 + 4 = 16.
            // Bar 0 therefore plays note 57 + 12 + 15 = 84 here.
            const int step = pattern[i] == 15 ? 12 + thirds[bar] : pattern[i];
            // Notes last 0.6 s but start 0.25 s apart, so they ring over each other. The last ends
            // at 8.35 s and needs seamlessLoop to carry its tail into the first bar.
            Layer note = tone(Wave::Pluck, barStart + 0.25f * float(i), 0.6f, midi(roots[bar] + 12 + step),
                              0.0f, 0.0f, 0.35f);
            note.damping = 0.3f;
            note.filter = Filter::LowPass;
            note.cutoff = 3500.0f;
            note.release = 0.1f;
            r.layers.push_back(note);
            Layer hat = noise(barStart + 0.25f * float(i) + 0.125f, 0.04f, Filter::HighPass, 7000.0f, 0.0f,
                              0.01f, 0.06f);
            r.layers.push_back(hat);
        }
        for (int beat = 0; beat < 2; ++beat) {
            Layer bass = tone(Wave::Triangle, barStart + 1.0f * float(beat), 0.95f, midi(roots[bar] - 12),
                              0.0f, 0.5f, 0.5f);
            bass.attack = 0.01f;
            bass.release = 0.1f;
            r.layers.push_back(bass);
        }
        for (int chordTone : {0, thirds[bar], 7}) {
            // Lasts 0.1 s past the bar so the fades of neighbouring chords overlap; the last chord
            // wraps into the first bar.
            Layer pad = tone(Wave::Saw, barStart, 2.1f, midi(roots[bar] + chordTone), 0.0f, 0.0f, 0.06f);
            pad.attack = 0.3f;
            pad.release = 0.3f;
            pad.filter = Filter::LowPass;
            pad.cutoff = 900.0f;
            r.layers.push_back(pad);
        }
    }
    return r;
}

Recipe levelComplete() {
    Recipe r;
    r.name = "levelComplete";
    r.length = 1.6f;
    r.peak = 0.7f;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The short notes overlap by 0.08 s. The last is held from 0.36 to 1.56 s, just inside the
        // clip.
        Layer n = tone(Wave::Square, 0.12f * float(i), last ? 1.2f : 0.2f, midi(notes[i]), 0.0f,
                       last ? 0.5f : 0.1f, 0.5f);
        n.filter = Filter::LowPass;
        n.cutoff = 2500.0f;
        n.vibratoRate = last ? 5.5f : 0.0f;
        n.vibratoDepth = last ? 0.2f : 0.0f;
        n.release = 0.1f;
        r.layers.push_back(n);
    }
    return r;
}

Recipe levelFailed() {
    Recipe r;
    r.name = "levelFailed";
    r.length = 1.4f;
    r.peak = 0.7f;
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The last note runs from 0.75 to 1.4 s, exactly the recipe's length, so holding it longer
        // needs a longer recipe.
        Layer n = tone(Wave::Triangle, 0.25f * float(i), last ? 0.65f : 0.24f, midi(notes[i]), 0.0f,
                       last ? 0.4f : 0.15f, 0.6f);
        n.vibratoRate = last ? 5.0f : 0.0f;
        n.vibratoDepth = last ? 0.3f : 0.0f;
        n.release = 0.08f;
        r.layers.push_back(n);
    }
    return r;
}

namespace {

Recipe climbLoop() {
    Recipe r;
    r.name = "climbLoop";
    r.length = 1.0f;
    r.seamlessLoop = true;
    r.peak = 0.6f;
    r.layers.push_back(woodKnock(0.0f, 0.5f, 1.0f));
    r.layers.push_back(woodKnock(0.5f, 0.45f, 0.8f));
    return r;
}

// Holds builders instead of finished recipes, so nothing is built until its name is requested. The
// names are views of string literals, which live as long as the program; a view of a temporary
// string would dangle. This order is also the order of presetNames().
const std::vector<std::pair<std::string_view, std::function<Recipe()>>>& presets() {
    static const std::vector<std::pair<std::string_view, std::function<Recipe()>>> table = {
        {"uiClick", uiClick},
        {"gunshot", gunshot},
        {"machineGunShot", machineGunShot},
        {"bowRelease", bowRelease},
        {"crossbowShot", crossbowShot},
        {"emptyClick", emptyClick},
        {"reload", reload},
        {"weaponSwitch", weaponSwitch},
        {"footstepWalk", [] { return footstepLoop(2.0f, 1); }},
        {"footstepRun", [] { return footstepLoop(3.2f, 2); }},
        {"footstepCrouch", [] { return footstepLoop(1.2f, 3); }},
        {"climbLoop", climbLoop},
        {"jump", jump},
        {"land", land},
        {"hurt0", [] { return hurt(0); }},
        {"hurt1", [] { return hurt(1); }},
        {"hurt2", [] { return hurt(2); }},
        {"hurt3", [] { return hurt(3); }},
        {"birdCall", [] { return birdCall(1); }},
        {"stagCall", stagCall},
        {"boarGrunt", boarGrunt},
        {"forestAmbience", forestAmbience},
        {"menuMusic", menuMusic},
        {"levelComplete", levelComplete},
        {"levelFailed", levelFailed},
    };
    return table;
}

}  // namespace

const std::vector<std::string_view>& presetNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, make] : presets())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Searches the table only on a cache miss. The cache has no lock, so calls must not overlap
// between threads. Unknown names are not cached, so each such call logs again.
AudioClipPtr preset(std::string_view name) {
    static std::unordered_map<std::string_view, AudioClipPtr> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    for (const auto& [known, make] : presets()) {
        if (known != name)
            continue;
        Recipe recipe = make();
        // Entries can share a builder: footstepWalk and footstepRun both come back named
        // footstepLoop, so the clip takes its table name.
        recipe.name = std::string(known);
        // Keyed by the table's name, not the caller's, because the cache stores only a view and
        // the caller's string may be gone by the next lookup.
        return cache[known] = render(recipe);
    }
    std::string list;
    for (std::string_view n : presetNames())
        list += (list.empty() ? "" : ", ") + std::string(n);
    Log::error("synth: no preset named \"{}\"; presets are {}", name, list);
    return nullptr;
}

}  // namespace ww::synth
