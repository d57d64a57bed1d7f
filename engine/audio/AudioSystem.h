#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/FramePhase.h"

namespace ww {

class Engine;

/// Mirrors the enabled audio sources onto the sound device once per frame (FramePhase::Audio): each
/// sounding main clip and one-shot gets one of a pool of device voices, with its gain (volume, group,
/// master, mute, distance), pan, rate (pitch x time scale) and position kept in step with the source.
///
/// Without a device (alcOpenDevice failed, e.g. no sound server) it logs once and stays silent; sources
/// behave the same either way. CI runs with ALSOFT_DRIVERS=null.
class AudioSystem : public EngineSystem {
public:
    /// Device voices; further sounds wait for a free one (a warning is logged once). [64..128]
    static constexpr int kVoices = 96;

    struct Options {
        /// Renders into memory instead of a device (`renderLoopback`), for tests that listen.
        bool loopback = false;
        /// Loopback sample rate in Hz.
        int loopbackRate = 48000;
    };

    explicit AudioSystem(Engine& engine, Options options);
    ~AudioSystem() override;

    void runPhase(FramePhase phase) override;

    /// Whether sound reaches a device (or the loopback renderer).
    bool hasDevice() const;
    /// Volume of every source in `group`, 0..1 (the game's music and effects settings).
    void setGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const;
    /// Volume of everything, 0..1.
    void setMasterVolume(float volume);
    float masterVolume() const;
    /// Device voices in use after the last frame.
    int voicesInUse() const;

    /// Loopback only: mixes the next `frames` sample frames of what the device would play and returns them
    /// interleaved stereo (left, right, ...). Empty without a loopback device.
    std::vector<float> renderLoopback(int frames);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Adds the audio system to `engine` (call once per run, headless too).
AudioSystem& startAudio(Engine& engine, AudioSystem::Options options = {});

}  // namespace ww
