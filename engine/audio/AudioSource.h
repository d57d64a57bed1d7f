#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ww {

class Engine;

/// Which volume control of the audio system a source follows.
enum class AudioGroup { Effects, Music };

/// Plays clips from its object: one main clip (play / pause / stop, optionally looping) and any number of
/// overlapping one-shots.
///
/// Playback state lives here, in engine time, whether or not a sound device exists: a clip of length L at
/// pitch p stops playing L / p seconds of game time after `play()`, and nothing moves while the time scale
/// is 0 unless `ignoreTimeScale` is set (then real frame time counts). The audio system only mirrors this
/// state onto the device, so headless runs behave exactly like a desktop.
///
/// Disabling the component (or deactivating its object) stops it; enabling it plays the clip when
/// `playOnEnable` is set. `play` and `playOneShot` on a disabled source or without a clip do nothing and log
/// a warning (once per source).
class AudioSource : public Component {
public:
    /// Loudness, 0..1, multiplied by the group's and the master volume.
    float volume = 1.0f;
    /// Silences the source; playback still advances.
    bool mute = false;
    /// 0 plays the same in both ears at full volume (music, the interface); 1 places the sound at the
    /// object: panned around the listener and quieter with distance. Values between blend the two.
    float spatialBlend = 0.0f;
    /// Metres within which a 3D source plays at full volume; beyond it the volume falls as
    /// minDistance / distance. [Limit: > 0]
    float minDistance = 1.0f;
    /// Metres beyond which a 3D source is silent (it fades out over the last fifth). [Limit: > minDistance]
    float maxDistance = 200.0f;
    AudioGroup group = AudioGroup::Effects;
    /// Starts the clip each time the component becomes enabled (ambience, music).
    bool playOnEnable = false;

    const AudioClipPtr& clip() const { return m_clip; }
    /// Sets the main clip. A different clip stops the main clip (one-shots go on).
    void setClip(AudioClipPtr clip);
    bool loop() const { return m_loop; }
    /// Turning looping off while a loop plays lets the current round finish.
    void setLoop(bool loop);
    /// Playback rate: 2 plays an octave higher in half the time. [Limit: 0..10; negative reads as 0]
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    /// When set, playback advances in real frame time, so the source plays on while the game is paused.
    void setIgnoreTimeScale(bool ignore);

    /// Plays the main clip from the start (or from `setTime`'s position when set since); un-pauses.
    void play();
    /// Plays `clip` once over whatever plays, at `volumeScale` x volume, following the source's pitch.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    /// Holds the main clip and the one-shots where they are; `unPause` resumes them, `play` restarts.
    void pause();
    void unPause();
    /// Ends the main clip and every one-shot.
    void stop();
    /// Whether the main clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    /// Position of the main clip in seconds (0 when it does not play).
    float time() const;
    /// Moves the main clip to `seconds`; before `play`, the next play starts there. [Limit: 0..length]
    void setTime(float seconds);

    /// One sounding clip, as the audio system sees it this frame.
    struct Voice {
        uint64_t id;  // new for every play and one-shot
        AudioClipPtr clip;
        float position;  // seconds into the clip
        bool loop;
        float gain;  // volume x one-shot scale, before group, master, mute and distance
    };
    /// The voices sounding or paused now (finished one-shots are left out).
    std::vector<Voice> voices() const;
    /// Seconds of clip played per second of real frame time this frame: pitch x time scale (0 when
    /// paused), or pitch alone when the source ignores the time scale.
    float playbackRate() const;

    /// Every enabled source, in the order they were enabled.
    static const std::vector<AudioSource*>& enabledSources(Engine& engine);

    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        AudioClipPtr clip;
        double start;  // playhead value when it began
        float scale;
        uint64_t id;
    };
    /// Clip seconds the source has advanced through since it was made (its own clock, at pitch).
    double playhead() const;
    /// Folds the elapsed time into the playhead, before a change of rate or clock.
    void rebase();
    double now() const;
    bool mainSounding() const;
    void dropFinishedOneShots();
    bool checkCanPlay(const char* what, const AudioClip* clip) const;

    AudioClipPtr m_clip;
    bool m_loop = false;
    float m_pitch = 1.0f;
    bool m_ignoreTimeScale = false;
    bool m_paused = false;
    bool m_mainActive = false;
    double m_mainStart = 0.0;
    uint64_t m_mainId = 0;
    float m_startOffset = 0.0f;
    std::vector<OneShot> m_oneShots;
    double m_base = 0.0;            // playhead at m_anchor
    double m_anchor = 0.0;          // engine seconds (scaled or unscaled) of the last rebase
    mutable bool m_warned = false;  // a refused play has been logged
};

}  // namespace ww
