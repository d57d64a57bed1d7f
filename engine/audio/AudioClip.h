#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ww {

/// A mono sound: samples at a sample rate. Immutable once made and shared by every source that plays it,
/// so clips travel as `AudioClipPtr`. The synth (engine/audio/synth) makes the game's clips.
class AudioClip {
public:
    /// A clip of float samples in -1..1 (louder ones are clipped when played). [Limit: sampleRate
    /// 8000..192000]
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    /// A clip of 16-bit samples, converted to float.
    static std::shared_ptr<const AudioClip> fromPcm16(std::string name, const std::vector<int16_t>& samples,
                                                      int sampleRate);

    const std::string& name() const { return m_name; }
    int sampleRate() const { return m_rate; }
    const std::vector<float>& samples() const { return m_samples; }
    /// Length in seconds at pitch 1.
    float length() const { return float(m_samples.size()) / float(m_rate); }
    /// The largest absolute sample, and the root mean square over the whole clip (0 for an empty clip).
    float peak() const;
    float rms() const;
    /// The samples as 16-bit PCM, clipped to the 16-bit range.
    std::vector<int16_t> toPcm16() const;
    /// Writes a mono 16-bit WAV file (for listening and for checking with sox). Returns whether it worked.
    bool writeWav(const std::string& path) const;

private:
    std::string m_name;
    std::vector<float> m_samples;
    int m_rate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ww
