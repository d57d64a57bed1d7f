/*
 * Turns a recipe into a mono-style sample buffer by adding up its layers, then folding, trimming
 * and scaling the result. render() gives each layer its own seed and calls renderLayer(), which
 * builds a fresh Source and Biquad so no state passes between layers. Per sample, the source runs
 * first, then the filter, and the envelope and gain scale the filtered value into the mix. Source
 * and filter carry state from sample to sample, so samples must be produced in order.
 */
#include "engine/audio/synth/Synth.h"

// Each layer is rendered sample by sample into a shared mix: oscillator or noise source, pitch glide,
// vibrato and FM, envelope and tremolo, then a biquad filter (RBJ cookbook) whose coefficients follow the
// cutoff glide every few samples. Oscillators are naive (no band limiting); the filters and short clips keep
// aliasing out of earshot for effects.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <random>

namespace ww::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kFilterUpdate = 16;  // samples between filter coefficient updates

// Moves by equal ratios, which the ear hears as even steps: 150 to 45 Hz passes about 82 Hz
// halfway. A target of zero or less means no glide.
float glide(float from, float to, float fraction) {
    if (to <= 0.0f || to == from || from <= 0.0f)
        return from;
    return from * std::pow(to / from, fraction);
}

class Biquad {
public:
    void configure(Filter type, float cutoff, float q, float rate) {
        // Staying below half the sample rate keeps sin(w), and so alpha, positive, which the
        // filter needs to be stable. Reconfiguring leaves the sample history alone, so a moving
        // cutoff does not restart the filter.
        cutoff = std::clamp(cutoff, 20.0f, 0.45f * rate);
        const float w = kTwoPi * cutoff / rate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
        float b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case Filter::LowPass:
                b0 = b2 = (1 - cw) / 2, b1 = 1 - cw;
                break;
            case Filter::HighPass:
                b0 = b2 = (1 + cw) / 2, b1 = -(1 + cw);
                break;
            case Filter::BandPass:
                // This form has unit gain at the cutoff, so a higher resonance narrows the band
                // without boosting its centre.
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
            case Filter::None:
                b0 = 1 + alpha, b1 = -2 * cw, b2 = 1 - alpha;
                break;  // b = a: unity
        }
        const float a0 = 1 + alpha;
        m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
        m_a1 = -2 * cw / a0, m_a2 = (1 - alpha) / a0;
    }
    float process(float x) {
        const float y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1, m_x1 = x, m_y2 = m_y1, m_y1 = y;
        return y;
    }

private:
    float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Linear attack, hold at 1, then exponential decay towards sustain; without a decay, sustain has
// no effect. Release and tremolo multiply on top: with a release of 0.08 s, the factor is 0.5 when
// 0.04 s remain. Tremolo starts at full level and dips to 1 minus its depth.
float envelope(const Layer& l, float t) {
    float e = 1.0f;
    if (l.attack > 0.0f && t < l.attack) {
        e = t / l.attack;
    } else if (l.decay > 0.0f && t > l.attack + l.hold) {
        e = l.sustain + (1.0f - l.sustain) * std::exp(-(t - l.attack - l.hold) / l.decay);
    }
    const float untilEnd = l.length - t;
    if (l.release > 0.0f && untilEnd < l.release)
        e *= std::max(0.0f, untilEnd / l.release);
    if (l.tremoloDepth > 0.0f)
        e *= 1.0f - l.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * l.tremoloRate * t));
    return e;
}

/// The per-layer source state: oscillator phases, noise and the plucked string.
class Source {
public:
    Source(const Layer& layer, int rate, uint32_t seed) : m_layer(layer), m_rate(float(rate)), m_rng(seed) {
        if (layer.wave != Wave::Pluck)
            return;
        // The buffer holds one period: 98 Hz at 48000 Hz gives 489 samples. The 20 Hz floor bounds
        // its size and avoids dividing by zero.
        const size_t n = std::max<size_t>(2, size_t(m_rate / std::max(layer.frequency, 20.0f)));
        m_string.resize(n);
        // A slightly smoothed burst gives a warmer pluck than raw white noise.
        float last = 0.0f;
        for (float& s : m_string)
            s = last = 0.5f * (last + uniform());
    }

    float next(float t) {
        const Layer& l = m_layer;
        const float fraction = l.length > 0.0f ? t / l.length : 0.0f;
        float f = glide(l.frequency, l.frequencyEnd, fraction);
        if (l.vibratoDepth > 0.0f)
            f *= std::pow(2.0f, l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t) / 12.0f);
        if (l.fmDepth > 0.0f) {
            f += l.fmDepth * f * std::sin(m_fmPhase);
            // The modulator follows the starting frequency, not the glide. Wrapping the phase
            // keeps float precision over long layers.
            m_fmPhase = std::fmod(m_fmPhase + kTwoPi * l.frequency * l.fmRatio / m_rate, kTwoPi);
        }
        // Phase counts cycles from 0 to 1 and is read before it advances, so a sine starts at
        // zero.
        const float p = m_phase;
        m_phase += std::max(f, 0.0f) / m_rate;
        m_phase -= std::floor(m_phase);
        switch (l.wave) {
            case Wave::Sine:
                return std::sin(kTwoPi * p);
            case Wave::Triangle:
                return 4.0f * std::abs(p - 0.5f) - 1.0f;
            case Wave::Square:
                return p < 0.5f ? 1.0f : -1.0f;
            case Wave::Saw:
                return 2.0f * p - 1.0f;
            case Wave::Noise:
                return uniform();
            case Wave::Crackle:
                return crackle();
            case Wave::Pluck:
                return pluck();
        }
        return 0.0f;
    }

private:
    float uniform() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(m_rng); }

    float crackle() {
        // The chance per sample is density / rate, so a density of 900 averages 900 clicks a
        // second at different sample rates.
        if (std::uniform_real_distribution<float>(0.0f, 1.0f)(m_rng) < m_layer.density / m_rate)
            m_click = std::uniform_real_distribution<float>(0.3f, 1.0f)(m_rng);
        const float out = uniform() * m_click;
        m_click *= std::exp(-1.0f / (0.0015f * m_rate));  // each click rings for about 1.5 ms
        return out;
    }

    float pluck() {
        const size_t n = m_string.size();
        const float out = m_string[m_index];
        const float loss = 1.0f - 0.05f * std::clamp(m_layer.damping, 0.0f, 1.0f);
        // Averaging neighbours on each pass dulls the high partials first, as on a real string.
        // Loss runs from 1.0 at damping 0 to 0.95 at damping 1.
        m_string[m_index] = loss * 0.5f * (out + m_string[(m_index + 1) % n]);
        m_index = (m_index + 1) % n;
        return out;
    }

    const Layer& m_layer;
    float m_rate;
    std::mt19937 m_rng;
    float m_phase = 0.0f, m_fmPhase = 0.0f, m_click = 0.0f;
    std::vector<float> m_string;
    size_t m_index = 0;
};

void renderLayer(const Layer& l, int rate, uint32_t seed, std::vector<float>& mix) {
    const size_t first = size_t(std::max(0.0f, l.start) * float(rate));
    const size_t count = size_t(std::max(0.0f, l.length) * float(rate));
    // A layer may outlast the recipe; render() later folds or cuts the excess.
    if (mix.size() < first + count)
        mix.resize(first + count, 0.0f);
    Source source(l, rate, seed);
    Biquad filter;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(rate);
        if (l.filter != Filter::None && i % kFilterUpdate == 0)
            filter.configure(l.filter, glide(l.cutoff, l.cutoffEnd, t / l.length), l.resonance, float(rate));
        float s = source.next(t);
        if (l.filter != Filter::None)
            s = filter.process(s);
        mix[first + i] += l.gain * envelope(l, t) * s;
    }
}

}  // namespace

AudioClipPtr render(const Recipe& recipe) {
    assert(recipe.length > 0.0f && "a recipe needs a length");
    const size_t n = size_t(std::lround(recipe.length * float(recipe.sampleRate)));
    std::vector<float> mix(n, 0.0f);
    // Mixing in the index gives layers different noise while the result stays repeatable;
    // reordering layers changes it.
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        renderLayer(recipe.layers[i], recipe.sampleRate, recipe.seed * 7919u + uint32_t(i) * 104729u, mix);
    // Folding comes before the peak search because the added tails can raise the peak. The modulo
    // also handles tails longer than the loop.
    if (recipe.seamlessLoop && n > 0)
        for (size_t i = n; i < mix.size(); ++i)
            mix[i % n] += mix[i];
    mix.resize(n);
    float peak = 0.0f;
    for (float s : mix)
        peak = std::max(peak, std::abs(s));
    if (recipe.peak > 0.0f && peak > 0.0f)
        for (float& s : mix)
            s *= recipe.peak / peak;
    return std::make_shared<const AudioClip>(recipe.name, std::move(mix), recipe.sampleRate);
}

}  // namespace ww::synth
