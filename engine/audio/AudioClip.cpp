/*
 * Holds a sound as float samples and converts it to and from 16-bit PCM. fromPcm16() builds a
 * shared clip, peak() and rms() measure it, and writeWav() sends the result of toPcm16() to disk
 * behind a header written field by field. No method here changes the samples after construction.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace ww {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_rate(sampleRate) {
    assert(sampleRate >= 8000 && sampleRate <= 192000 && "sample rate out of range");
}

std::shared_ptr<const AudioClip> AudioClip::fromPcm16(std::string name, const std::vector<int16_t>& samples,
                                                      int sampleRate) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return float(s) / 32768.0f; });
    return std::make_shared<const AudioClip>(std::move(name), std::move(f), sampleRate);
}

float AudioClip::peak() const {
    float p = 0.0f;
    for (float s : m_samples)
        p = std::max(p, std::abs(s));
    return p;
}

float AudioClip::rms() const {
    if (m_samples.empty())
        return 0.0f;
    double sum = 0.0;
    for (float s : m_samples)
        sum += double(s) * s;
    return float(std::sqrt(sum / double(m_samples.size())));
}

std::vector<int16_t> AudioClip::toPcm16() const {
    std::vector<int16_t> out(m_samples.size());
    // Scaling by 32767 keeps +1 inside int16_t, and the clamp comes first because a louder sample
    // would not fit: 1.5 becomes 32767 and -1.5 becomes -32767.
    std::transform(m_samples.begin(), m_samples.end(), out.begin(),
                   [](float s) { return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    return out;
}

namespace {
// Shifts the bytes out lowest first, as WAV wants, whatever the machine's own byte order.
void put32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
}  // namespace

bool AudioClip::writeWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::vector<int16_t> pcm = toPcm16();
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Bytes after this field: the header's 44 less the first 8, plus the samples.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, uint32_t(m_rate));
    put32(f, uint32_t(m_rate) * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (int16_t s : pcm)
        put16(f, uint16_t(s));
    return std::fclose(f) == 0;
}

}  // namespace ww
