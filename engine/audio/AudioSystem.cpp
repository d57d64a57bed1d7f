/*
 * Plays the voices of the enabled sources on an OpenAL device. In the audio phase frame() gathers
 * the wanted voices with their gain, rate and direction, matches them by id to a set of slots made
 * at opening, starts the new ones, corrects the running ones and releases those no longer wanted.
 * Sources are only read, so playback state flows one way, from source to device. Without a context
 * frame() does nothing. Sample data is uploaded once per live clip and shared by the slots that
 * play it.
 */
#include "engine/audio/AudioSystem.h"

// Device voices are OpenAL sources, all listener-relative: panning and distance are worked out here from
// the listener's pose (distance model AL_NONE), so a partial spatial blend is possible and the listener
// itself never moves. A voice is identified by the id its source gave it at play or one-shot time, so a
// restart is a new voice and the old one is released in the same frame.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/StderrCapture.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

constexpr glm::vec3 kFront{0.0f, 0.0f, -1.0f};
// Further than this from where the device is, a voice is moved back onto the source's position.
constexpr float kMaxDrift = 0.08f;

struct Listener {
    glm::vec3 position{0.0f};
    glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Placement {
    float gain = 1.0f;
    glm::vec3 direction = kFront;  // listener space, unit length
};

/// Volume at `distance` from a 3D source: full within minDistance, then minDistance / distance, fading to
/// silence over the last fifth of maxDistance.
float attenuation(float distance, float minDistance, float maxDistance) {
    // The two limits keep the divisions below from dividing by zero. With distances 1 and 200, a
    // source at 10 m gets 0.1, and one at 180 m gets 1/180 times a fade of 20/40, about 0.003.
    minDistance = std::max(minDistance, 0.01f);
    maxDistance = std::max(maxDistance, minDistance * 1.01f);
    if (distance <= minDistance)
        return 1.0f;
    float g = minDistance / distance;
    const float fadeFrom = 0.8f * maxDistance;
    if (distance > fadeFrom)
        g *= std::max(0.0f, (maxDistance - distance) / (maxDistance - fadeFrom));
    return g;
}

Placement place(const AudioSource& source, const Listener& listener) {
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f)
        return {};
    // Undoing the listener's rotation turns the world offset into listener space, which the
    // listener-relative device sources need.
    const glm::vec3 rel = listener.inverseRotation * (source.transform().position() - listener.position);
    const float distance = glm::length(rel);
    const glm::vec3 toSource = distance > 1e-4f ? rel / distance : kFront;
    glm::vec3 direction = glm::mix(kFront, toSource, blend);
    const float len = glm::length(direction);
    // A source straight behind at blend 0.5 mixes to a zero vector, which cannot be normalised; it
    // is then heard from the front.
    direction = len > 1e-3f ? direction / len : kFront;
    const float gain = glm::mix(1.0f, attenuation(distance, source.minDistance, source.maxDistance), blend);
    return {gain, direction};
}

Listener currentListener(Engine& engine) {
    Listener l;
    if (AudioListener* a = AudioListener::active(engine)) {
        l.position = a->transform().position();
        l.inverseRotation = glm::inverse(a->transform().rotation());
    }
    return l;
}

}  // namespace

// Device side of the system. A slot is in use when its voice is not 0, and bound then maps that id
// to the slot's index; frame(), start() and release() keep the two in step. The indices stay valid
// because the slots vector only grows in open() and is only emptied in close().
struct AudioSystem::Impl {
    struct Slot {
        ALuint source = 0;
        uint64_t voice = 0;  // 0 = free
        // Shared ownership keeps the clip alive while the slot uses it, so sweepBuffers() cannot
        // delete a buffer that is still attached.
        AudioClipPtr clip;
        bool seen = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    struct Wanted {
        AudioSource::Voice voice;
        float gain;
        float rate;
        glm::vec3 direction;
    };

    Engine& engine;
    Options options;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only in loopback mode; renderLoopback() returns nothing while it is null.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::array<float, 2> groups{1.0f, 1.0f};
    float master = 1.0f;
    std::vector<Slot> slots;
    std::unordered_map<uint64_t, size_t> bound;  // voice id -> slot
    std::unordered_map<const AudioClip*, Buffer> buffers;
    bool warnedFull = false;
    bool warnedNoListener = false;

    Impl(Engine& e, Options o) : engine(e), options(o) {}
    ~Impl() { close(); }

    bool open();
    /// Opens the device and its context (either may stay null); false when loopback was asked for and
    /// this OpenAL has none.
    bool openDevice();
    void close();
    void frame();
    void gather(std::vector<Wanted>& wanted);
    ALuint bufferFor(const AudioClipPtr& clip);
    void start(Slot& slot, const Wanted& w);
    void update(Slot& slot, const Wanted& w);
    void release(Slot& slot);
    void sweepBuffers();
};

bool AudioSystem::Impl::openDevice() {
    if (!options.loopback) {
        device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, nullptr) : nullptr;
        return true;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !renderSamples)
        return false;
    device = openLoopback(nullptr);
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            options.loopbackRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    context = device ? alcCreateContext(device, attrs) : nullptr;
    return true;
}

bool AudioSystem::Impl::open() {
    // OpenAL Soft, and the system sound libraries it probes for a device, print straight to stderr: catch
    // those lines and keep them in our log as detail lines (printed with --verbose, when OpenAL Soft is
    // also asked for its full trace; a log level the player set stays theirs).
    if (Log::consoleDetail())
        ::setenv("ALSOFT_LOGLEVEL", "3", 0);
    StderrCapture capture;
    const bool hasLoopback = openDevice();
    for (const std::string& line : capture.finish())
        Log::detail("Audio: {}", line);
    if (!hasLoopback) {
        Log::warning("Audio: this OpenAL has no loopback rendering (ALC_SOFT_loopback); playing silently");
        return false;
    }
    // On a partial failure close() frees whichever of device and context exists. There are no
    // slots or buffers yet, so it makes no source or buffer call without a current context.
    if (!device || !context || !alcMakeContextCurrent(context)) {
        Log::warning(
            "Audio: no sound device could be opened; playing silently (sources still keep time). "
            "Start a sound server, or set ALSOFT_DRIVERS=null for a null device");
        close();
        return false;
    }
    alDistanceModel(AL_NONE);
    for (int i = 0; i < kVoices; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR)
            break;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        Slot slot;
        slot.source = s;
        slots.push_back(slot);
    }
    Log::info("Audio: {} with {} voices", alcGetString(device, ALC_DEVICE_SPECIFIER), slots.size());
    return true;
}

// Teardown runs from users to what they use: sources let go of their buffers before these are
// deleted, and the context is made non-current before it is destroyed, then the device closes. The
// pointers and lists are reset, so the destructor can call this again after open() failed.
void AudioSystem::Impl::close() {
    for (Slot& s : slots) {
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        alDeleteSources(1, &s.source);
    }
    slots.clear();
    bound.clear();
    for (auto& [clip, b] : buffers)
        alDeleteBuffers(1, &b.buffer);
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device)
        alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

ALuint AudioSystem::Impl::bufferFor(const AudioClipPtr& clip) {
    auto it = buffers.find(clip.get());
    // A freed clip's address may come back for a new clip: the weak pointer tells them apart.
    if (it != buffers.end() && it->second.clip.lock() == clip)
        return it->second.buffer;
    // The entry belongs to a dead clip that had the same address. No slot can still hold that
    // clip, so its buffer is free to go.
    if (it != buffers.end()) {
        alDeleteBuffers(1, &it->second.buffer);
        buffers.erase(it);
    }
    ALuint b = 0;
    alGenBuffers(1, &b);
    const std::vector<int16_t> pcm = clip->toPcm16();
    alBufferData(b, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), clip->sampleRate());
    buffers[clip.get()] = {clip, b};
    return b;
}

void AudioSystem::Impl::sweepBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

// Lists the voices that should be on the device now, including paused ones, and muted ones at gain
// 0, so that they keep their slots. Placement and rate are worked out once per source and shared
// by its voices.
void AudioSystem::Impl::gather(std::vector<Wanted>& wanted) {
    const Listener listener = currentListener(engine);
    for (AudioSource* source : AudioSource::enabledSources(engine)) {
        if (!source->isActiveAndEnabled())
            continue;
        const std::vector<AudioSource::Voice> voices = source->voices();
        if (voices.empty())
            continue;
        if (source->spatialBlend > 0.0f && !AudioListener::active(engine) && !warnedNoListener) {
            warnedNoListener = true;
            Log::warning(
                "Audio: a 3D source plays but no AudioListener is enabled; hearing from the origin. "
                "Add an AudioListener to the main camera");
        }
        const Placement p = place(*source, listener);
        const float gain = source->mute ? 0.0f : p.gain * groups[size_t(source->group)] * master;
        const float rate = source->playbackRate();
        // Volume times one-shot scale is capped at 1 before distance and group apply: 0.8 x 2
        // counts as 1, and with a distance gain of 0.5, a group at 0.5 and the master at 1 it ends
        // at 0.25.
        for (const AudioSource::Voice& v : voices)
            wanted.push_back({v, std::clamp(v.gain, 0.0f, 1.0f) * gain, rate, p.direction});
    }
}

void AudioSystem::Impl::start(Slot& slot, const Wanted& w) {
    slot.voice = w.voice.id;
    slot.clip = w.voice.clip;
    alSourcei(slot.source, AL_BUFFER, ALint(bufferFor(w.voice.clip)));
    alSourcei(slot.source, AL_LOOPING, w.voice.loop ? AL_TRUE : AL_FALSE);
    // A voice need not begin at 0: it may have waited for a slot, or its source may have been set
    // to a later time.
    alSourcef(slot.source, AL_SEC_OFFSET, w.voice.position);
    update(slot, w);
    alSourcePlay(slot.source);
    // Played first and then paused, because update() resumes only voices in the paused state; one
    // left unplayed would never sound.
    if (w.rate <= 0.0f)
        alSourcePause(slot.source);
}

void AudioSystem::Impl::update(Slot& slot, const Wanted& w) {
    alSourcef(slot.source, AL_GAIN, w.gain);
    alSource3f(slot.source, AL_POSITION, w.direction.x, w.direction.y, w.direction.z);
    alSourcei(slot.source, AL_LOOPING, w.voice.loop ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    // A paused source or a time scale of 0 gives rate 0, which is held by pausing rather than
    // passed on as a pitch.
    if (w.rate <= 0.0f) {
        if (state == AL_PLAYING)
            alSourcePause(slot.source);
        return;
    }
    alSourcef(slot.source, AL_PITCH, w.rate);
    if (state == AL_PAUSED)
        alSourcePlay(slot.source);
    if (state == AL_STOPPED || state == AL_INITIAL)
        return;  // set playing by start(), or ran to its end
    ALfloat offset = 0.0f;
    alGetSourcef(slot.source, AL_SEC_OFFSET, &offset);
    // The device runs on its own clock, and setTime() can move the source, so the two positions
    // may part. In a loop the shorter way round counts: in a 10 s loop, 9.99 against 0.02 is 0.03
    // apart, not 9.97, and needs no seek.
    float drift = std::abs(offset - w.voice.position);
    const float length = w.voice.clip->length();
    if (w.voice.loop && length > 0.0f)
        drift = std::min(drift, length - drift);
    if (drift > kMaxDrift)
        alSourcef(slot.source, AL_SEC_OFFSET, w.voice.position);
}

void AudioSystem::Impl::release(Slot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    bound.erase(slot.voice);
    slot.voice = 0;
    slot.clip.reset();
}

void AudioSystem::Impl::frame() {
    if (!context)
        return;
    if (engine.suspended()) {
        // The game is behind another activity: its sounds hold where they are until it comes back, when
        // update() plays the paused voices on.
        for (Slot& s : slots)
            if (s.voice != 0)
                alSourcePause(s.source);
        return;
    }
    std::vector<Wanted> wanted;
    gather(wanted);
    for (Slot& s : slots)
        s.seen = false;
    for (const Wanted& w : wanted) {
        auto it = bound.find(w.voice.id);
        if (it != bound.end()) {
            Slot& slot = slots[it->second];
            slot.seen = true;
            update(slot, w);
            continue;
        }
        // Slots are released only after this loop, so a restarted sound briefly needs a second
        // slot beside its old one.
        auto freeSlot = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return s.voice == 0; });
        if (freeSlot == slots.end()) {
            if (!warnedFull) {
                warnedFull = true;
                Log::warning("Audio: all {} voices are busy; further sounds wait for a free one",
                             slots.size());
            }
            // Left unbound, the voice is tried again next frame. Its source keeps time meanwhile,
            // so a sound that waits 0.2 s at pitch 1 starts 0.2 s in, and a one-shot that ends
            // while waiting is not heard.
            continue;
        }
        bound[w.voice.id] = size_t(freeSlot - slots.begin());
        freeSlot->seen = true;
        start(*freeSlot, w);
    }
    for (Slot& s : slots)
        if (s.voice != 0 && !s.seen)
            release(s);
    // Comes after the releases, since a slot's clip pointer would keep its entry from expiring.
    sweepBuffers();
}

// The result of open() is not needed: without a device the context stays null and frame() returns
// at once.
AudioSystem::AudioSystem(Engine& engine, Options options) : m_impl(std::make_unique<Impl>(engine, options)) {
    m_impl->open();
}

// Defined here because destroying m_impl needs the complete Impl.
AudioSystem::~AudioSystem() = default;

void AudioSystem::runPhase(FramePhase phase) {
    if (phase == FramePhase::Audio)
        m_impl->frame();
}

bool AudioSystem::hasDevice() const {
    return m_impl->context != nullptr;
}

void AudioSystem::setGroupVolume(AudioGroup group, float volume) {
    m_impl->groups[size_t(group)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::groupVolume(AudioGroup group) const {
    return m_impl->groups[size_t(group)];
}

void AudioSystem::setMasterVolume(float volume) {
    m_impl->master = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::masterVolume() const {
    return m_impl->master;
}

int AudioSystem::voicesInUse() const {
    return int(
        std::count_if(m_impl->slots.begin(), m_impl->slots.end(), [](const auto& s) { return s.voice; }));
}

std::vector<float> AudioSystem::renderLoopback(int frames) {
    if (!m_impl->renderSamples || !m_impl->device || frames <= 0)
        return {};
    // Two floats per frame, left and right interleaved: 480 frames give 960 values.
    std::vector<float> out(size_t(frames) * 2);
    m_impl->renderSamples(m_impl->device, out.data(), frames);
    return out;
}

// Keeps to one audio system per engine: a later call gets the existing one, and its options are
// ignored.
AudioSystem& startAudio(Engine& engine, AudioSystem::Options options) {
    if (AudioSystem* existing = engine.system<AudioSystem>())
        return *existing;
    return engine.addSystem<AudioSystem>(engine, options);
}

}  // namespace ww
