#include "engine/audio/AudioSource.h"

// The source runs its own playhead: clip seconds advanced since it was made, moving at `pitch` per second
// of engine time (scaled, or unscaled when the time scale is ignored) and standing still while paused. Each
// voice remembers the playhead value it began at, so its position is a subtraction and nothing has to be
// stepped per frame: a source reads the same whether or not the audio system runs. Whenever the rate or
// the clock changes, the elapsed part is folded into `m_base` first.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {
uint64_t g_nextVoiceId = 1;
// Game time is summed from float frame steps; a clip that ends on a frame boundary must count as ended.
constexpr double kEndSlack = 1e-5;
constexpr float kMaxPitch = 10.0f;
}  // namespace

const std::vector<AudioSource*>& AudioSource::enabledSources(Engine& engine) {
    return engine.live().of<AudioSource>();
}

void AudioSource::onEnable() {
    Engine::of(*this).live().add(*this);
    m_anchor = now();
    if (playOnEnable && m_clip)
        play();
}

void AudioSource::onDisable() {
    stop();
    Engine::of(*this).live().remove(*this);
}

double AudioSource::now() const {
    const Time& t = Engine::current().time();
    return m_ignoreTimeScale ? t.unscaledTime() : t.time();
}

double AudioSource::playhead() const {
    if (m_paused)
        return m_base;
    return m_base + (now() - m_anchor) * double(m_pitch);
}

void AudioSource::rebase() {
    m_base = playhead();
    m_anchor = now();
}

bool AudioSource::mainSounding() const {
    if (!m_mainActive || !m_clip)
        return false;
    return m_loop || playhead() - m_mainStart < double(m_clip->length()) - kEndSlack;
}

void AudioSource::dropFinishedOneShots() {
    const double p = playhead();
    std::erase_if(m_oneShots,
                  [&](const OneShot& o) { return p - o.start >= double(o.clip->length()) - kEndSlack; });
}

bool AudioSource::checkCanPlay(const char* what, const AudioClip* clip) const {
    const bool ok = isActiveAndEnabled() && clip;
    // Once per source: scripts that retry every frame would otherwise fill the log.
    if (ok || m_warned)
        return ok;
    m_warned = true;
    if (!isActiveAndEnabled()) {
        Log::warning(
            "AudioSource on \"{}\": {} on a disabled source does nothing; enable the component and "
            "its object first",
            sceneObject().name(), what);
        return false;
    }
    if (!clip) {
        Log::warning("AudioSource on \"{}\": {} without a clip does nothing; give it a clip first",
                     sceneObject().name(), what);
        return false;
    }
    return true;
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == m_clip)
        return;
    m_mainActive = false;
    m_clip = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == m_loop)
        return;
    // A clip that already ran out stays finished rather than coming back mid-loop.
    if (loop && !mainSounding())
        m_mainActive = false;
    if (!loop && m_mainActive && m_clip && m_clip->length() > 0.0f) {
        // Keep only the round in progress, so it plays to its end and stops.
        const double length = m_clip->length();
        const double pos = playhead() - m_mainStart;
        m_mainStart += std::floor(pos / length) * length;
    }
    m_loop = loop;
}

void AudioSource::setPitch(float pitch) {
    if (pitch < 0.0f) {
        Log::warning("AudioSource on \"{}\": pitch {} is negative; using 0 (sources do not play backwards)",
                     sceneObject().name(), pitch);
    }
    rebase();
    m_pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::setIgnoreTimeScale(bool ignore) {
    if (ignore == m_ignoreTimeScale)
        return;
    rebase();
    m_ignoreTimeScale = ignore;
    m_anchor = now();
}

void AudioSource::play() {
    if (!checkCanPlay("play()", m_clip.get()))
        return;
    rebase();
    m_paused = false;
    m_mainActive = true;
    m_mainStart = m_base - double(std::clamp(m_startOffset, 0.0f, m_clip->length()));
    m_startOffset = 0.0f;
    m_mainId = g_nextVoiceId++;
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!checkCanPlay("playOneShot()", clip.get()))
        return;
    dropFinishedOneShots();
    m_oneShots.push_back({std::move(clip), playhead(), volumeScale, g_nextVoiceId++});
}

void AudioSource::pause() {
    if (m_paused)
        return;
    rebase();
    m_paused = true;
}

void AudioSource::unPause() {
    if (!m_paused)
        return;
    m_paused = false;
    m_anchor = now();
}

void AudioSource::stop() {
    m_mainActive = false;
    m_paused = false;
    m_oneShots.clear();
}

bool AudioSource::isPlaying() const {
    if (m_paused)
        return false;
    if (mainSounding())
        return true;
    const double p = playhead();
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [&](const OneShot& o) { return p - o.start < double(o.clip->length()) - kEndSlack; });
}

float AudioSource::time() const {
    if (!mainSounding())
        return 0.0f;
    const double pos = playhead() - m_mainStart;
    const double length = m_clip->length();
    return float(m_loop && length > 0.0 ? std::fmod(pos, length) : std::min(pos, length));
}

void AudioSource::setTime(float seconds) {
    const float length = m_clip ? m_clip->length() : 0.0f;
    if (seconds < 0.0f || seconds > length) {
        Log::warning("AudioSource on \"{}\": time {} s is outside the clip (0..{} s); clamping",
                     sceneObject().name(), seconds, length);
    }
    seconds = std::clamp(seconds, 0.0f, length);
    if (m_mainActive)
        m_mainStart = playhead() - double(seconds);
    else
        m_startOffset = seconds;
}

std::vector<AudioSource::Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    if (mainSounding())
        out.push_back({m_mainId, m_clip, time(), m_loop, volume});
    const double p = playhead();
    for (const OneShot& o : m_oneShots) {
        const double pos = p - o.start;
        if (pos < double(o.clip->length()) - kEndSlack)
            out.push_back({o.id, o.clip, float(pos), false, volume * o.scale});
    }
    return out;
}

float AudioSource::playbackRate() const {
    if (m_paused)
        return 0.0f;
    return m_ignoreTimeScale ? m_pitch : m_pitch * Engine::current().time().timeScale();
}

}  // namespace ww
