#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace ww {

/// What a clip does when its time reaches its length.
enum class WrapMode {
    Once,         ///< stops playing at the end (the last pose stays on the parts)
    Loop,         ///< starts over from 0
    ClampForever  ///< holds the last pose and keeps counting as playing
};

/// One key of a track: a time in seconds and a value.
template <class T>
struct Keyframe {
    float time;
    T value;
};

/// The keys of one part of a hierarchy. `path` is relative to the animated object ("" is the object
/// itself, "Body/Neck/Head" a descendant). A channel without keys leaves that property alone.
struct AnimationTrack {
    std::string path;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::quat>> rotation;
    std::vector<Keyframe<glm::vec3>> scale;
};

/// A named operation called on the animated object's components when playback passes `time`.
struct AnimationEvent {
    float time;
    std::string operation;
    Value value;
};

/// A keyframed animation of a part hierarchy: tracks of local position, rotation and scale keys
/// (positions and scales interpolated linearly, rotations spherically), a length, a wrap mode and events.
/// Clips are shared, immutable data once built; players keep their own time and speed.
class AnimationClip {
public:
    /// A clip named `name` that lasts `length` seconds. [Limit: length > 0]
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Loop);

    const std::string& name() const { return m_name; }
    /// Seconds of one pass at speed 1.
    float length() const { return m_length; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode) { m_wrapMode = mode; }

    /// Adds keys at `time` seconds to the track of `path`; keys may be added in any order.
    AnimationClip& positionKey(std::string_view path, float time, glm::vec3 value);
    AnimationClip& rotationKey(std::string_view path, float time, glm::quat value);
    /// The same with Euler angles in degrees (the Transform convention).
    AnimationClip& rotationKeyEuler(std::string_view path, float time, glm::vec3 degrees);
    AnimationClip& scaleKey(std::string_view path, float time, glm::vec3 value);
    /// Calls `operation` with `value` on the object's components when playback passes `time`.
    /// [Limit: 0 <= time <= length]
    AnimationClip& event(float time, std::string operation, Value value = {});

    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
    const std::vector<AnimationEvent>& events() const { return m_events; }

    /// Calls `fire` for each event with from < time <= to, in time order. [Limit: from <= to]
    void eventsBetween(float from, float to, const std::function<void(const AnimationEvent&)>& fire) const;

    /// The value of a channel at `time` seconds, clamped to its first and last keys. [Limit: keys not empty]
    static glm::vec3 sample(const std::vector<Keyframe<glm::vec3>>& keys, float time);
    static glm::quat sample(const std::vector<Keyframe<glm::quat>>& keys, float time);

private:
    AnimationTrack& track(std::string_view path);

    std::string m_name;
    float m_length;
    WrapMode m_wrapMode;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};

}  // namespace ww
