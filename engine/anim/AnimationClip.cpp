/*
 * Builds keyframed clips and reads values back out of them. The key and event adders find or
 * create what they need and insert in time order; sampling depends on that order for its binary
 * search, and event dispatch for its firing order. Sampling is static and works on the keys of one
 * channel, so whoever samples walks the tracks and must skip channels without keys.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace ww {

namespace {

template <class T>
void insertKey(std::vector<Keyframe<T>>& keys, float time, T value) {
    // Lands after keys with an equal time, so two keys at 1.0 make a step: the value heads for the
    // first one and jumps to the second at exactly 1.0.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<T>& k) { return t < k.time; });
    keys.insert(at, Keyframe<T>{time, value});
}

/// The pair of keys around `time` and the fraction between them; both indices equal at the ends.
template <class T>
void bracket(const std::vector<Keyframe<T>>& keys, float time, size_t& a, size_t& b, float& f) {
    assert(!keys.empty());
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    b = std::min<size_t>(next - keys.begin(), keys.size() - 1);
    // With keys at 0, 1 and 3 and time 2, next is index 2, so a = 1, b = 2 and f = 0.5. Before the
    // first key both indices are 0; past the last both are the last index, and the zero span gives
    // f = 0 instead of a division by zero.
    a = next == keys.begin() ? 0 : next - keys.begin() - 1;
    const float span = keys[b].time - keys[a].time;
    f = span > 0.0f ? std::clamp((time - keys[a].time) / span, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    // Kept above zero even where asserts are off: playback divides by it and loops over its passes.
    : m_name(std::move(name)), m_length(std::max(length, 1e-3f)), m_wrapMode(wrapMode) {
    assert(length > 0.0f);
}

AnimationTrack& AnimationClip::track(std::string_view path) {
    for (auto& t : m_tracks)
        if (t.path == path)
            return t;
    // The reference returned points into m_tracks, which a later new path may reallocate, so the
    // adders use it at once and don't keep it.
    m_tracks.push_back(AnimationTrack{std::string(path), {}, {}, {}});
    return m_tracks.back();
}

AnimationClip& AnimationClip::positionKey(std::string_view path, float time, glm::vec3 value) {
    insertKey(track(path).position, time, value);
    return *this;
}

AnimationClip& AnimationClip::rotationKey(std::string_view path, float time, glm::quat value) {
    // Slerp expects unit quaternions, so they are normalised once here and not at each sample.
    insertKey(track(path).rotation, time, glm::normalize(value));
    return *this;
}

AnimationClip& AnimationClip::rotationKeyEuler(std::string_view path, float time, glm::vec3 degrees) {
    return rotationKey(path, time, Transform::fromEuler(degrees));
}

AnimationClip& AnimationClip::scaleKey(std::string_view path, float time, glm::vec3 value) {
    insertKey(track(path).scale, time, value);
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, Value value) {
    assert(time >= 0.0f && time <= m_length);
    auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, AnimationEvent{time, std::move(operation), std::move(value)});
    return *this;
}

void AnimationClip::eventsBetween(float from, float to,
                                  const std::function<void(const AnimationEvent&)>& fire) const {
    assert(from <= to);
    // Open at the start and closed at the end, so back-to-back windows fire an event once: one at
    // 0.5 belongs to (0, 0.5] and not to (0.5, 1]. An event at 0 needs a `from` below 0.
    for (const auto& e : m_events)
        if (e.time > from && e.time <= to)
            fire(e);
}

glm::vec3 AnimationClip::sample(const std::vector<Keyframe<glm::vec3>>& keys, float time) {
    size_t a, b;
    float f;
    bracket(keys, time, a, b, f);
    return glm::mix(keys[a].value, keys[b].value, f);
}

glm::quat AnimationClip::sample(const std::vector<Keyframe<glm::quat>>& keys, float time) {
    size_t a, b;
    float f;
    bracket(keys, time, a, b, f);
    // Slerp takes the shorter arc, so a turn of more than 180 degrees needs keys in between.
    return glm::slerp(keys[a].value, keys[b].value, f);
}

}  // namespace ww
