/*
 * Builds two ambience clips from filtered noise and clicks. Each public function starts with the
 * common loop recipe, stacks layers made by bed, retunes the click layers and renders the lot. The
 * result sits in a function-local static, so the first call pays for the rendering and later calls
 * return the same shared clip.
 */
#include "game/content/ForestSounds.h"

#include "engine/audio/synth/Synth.h"

namespace ForestSounds {

namespace {

using ww::synth::Filter;
using ww::synth::Layer;
using ww::synth::Recipe;
using ww::synth::Wave;

/// A bed that runs half a second past a 6 s loop with equal fades, so the wrapped tail cross-fades into the
/// start; tremolo rates are whole cycles per loop.
Layer bed(Wave wave, Filter filter, float cutoff, float gain, float tremoloRate, float tremoloDepth) {
    Layer l;
    l.wave = wave;
    l.length = 6.5f;
    l.attack = l.release = 0.5f;
    l.filter = filter;
    l.cutoff = cutoff;
    l.gain = gain;
    l.tremoloRate = tremoloRate;
    l.tremoloDepth = tremoloDepth;
    return l;
}

Recipe loop(const char* name) {
    Recipe r;
    r.name = name;
    r.length = 6.0f;
    r.sampleRate = 22050;
    r.seamlessLoop = true;
    r.peak = 0.5f;
    return r;
}

}  // namespace

ww::AudioClipPtr water() {
    static const ww::AudioClipPtr clip = [] {
        Recipe r = loop("streamWater");
        // A rate of 0.5 makes 3 whole swells in the 6 s loop and the next layer's 1.0 makes 6; a
        // rate of 0.4 would give 2.4 and jump at the seam.
        r.layers.push_back(bed(Wave::Noise, Filter::BandPass, 900.0f, 0.8f, 0.5f, 0.3f));
        r.layers.push_back(bed(Wave::Noise, Filter::HighPass, 3000.0f, 0.15f, 1.0f, 0.5f));
        Layer bubbles = bed(Wave::Crackle, Filter::BandPass, 1400.0f, 0.35f, 0.0f, 0.0f);
        bubbles.density = 40.0f;
        bubbles.resonance = 4.0f;
        r.layers.push_back(bubbles);
        return ww::synth::render(r);
    }();
    return clip;
}

ww::AudioClipPtr fire() {
    static const ww::AudioClipPtr clip = [] {
        Recipe r = loop("campfire");
        r.layers.push_back(bed(Wave::Noise, Filter::LowPass, 260.0f, 0.9f, 0.5f, 0.4f));
        Layer crackle = bed(Wave::Crackle, Filter::HighPass, 1200.0f, 0.7f, 0.0f, 0.0f);
        crackle.density = 25.0f;
        r.layers.push_back(crackle);
        Layer pops = bed(Wave::Crackle, Filter::BandPass, 600.0f, 0.8f, 0.0f, 0.0f);
        // Far sparser than the crackle's 25 and in a lower band, so single pops stand out from it.
        pops.density = 3.0f;
        pops.resonance = 2.0f;
        r.layers.push_back(pops);
        return ww::synth::render(r);
    }();
    return clip;
}

}  // namespace ForestSounds
