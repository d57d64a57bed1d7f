/*
 * Plays named clips side by side, each with its own cursor, weight and fade. The control calls
 * only change this per-clip state; advance() then moves the fades and cursors, hands each playing
 * clip's pose to the blend and retires clips that have ended or faded out. Calls that act on a
 * clip look it up through require(), which logs unknown names, while queries use find() and
 * quietly return false or 0.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Log.h"

namespace ww {

void AnimationPlayer::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    assert(clip);
    // The name has to be read before the clip pointer is moved into the state below.
    if (name.empty())
        name = clip->name();
    State s{name, ClipState(std::move(clip))};
    if (State* existing = find(name))
        *existing = std::move(s);
    else
        m_states.push_back(std::move(s));
}

bool AnimationPlayer::hasClip(std::string_view name) const {
    return find(name) != nullptr;
}

AnimationPlayer::State* AnimationPlayer::find(std::string_view name) {
    for (auto& s : m_states)
        if (s.name == name)
            return &s;
    return nullptr;
}

const AnimationPlayer::State* AnimationPlayer::find(std::string_view name) const {
    // The cast is sound because the non-const find() changes nothing; it only differs in the
    // pointer it returns.
    return const_cast<AnimationPlayer*>(this)->find(name);
}

AnimationPlayer::State* AnimationPlayer::require(std::string_view name) {
    if (State* s = find(name))
        return s;
    std::string names;
    for (const auto& s : m_states)
        names += (names.empty() ? "" : ", ") + s.name;
    Log::error("{}: no clip named \"{}\"; add it with addClip (clips here: {})", describe(), name,
               names.empty() ? "none" : names);
    return nullptr;
}

void AnimationPlayer::start(State& s) {
    // A playing clip keeps its time, which lets play() and crossFade() be called every frame
    // without restarting it.
    if (s.playing)
        return;
    s.cursor.rewind();
    s.playing = true;
}

bool AnimationPlayer::play(std::string_view name) {
    State* target = require(name);
    if (!target)
        return false;
    // The others are cut without a fade. Their stored weights stay as they were, but weight()
    // reports 0 for a stopped clip and crossFade() resets the weight when it starts one.
    for (auto& s : m_states)
        if (&s != target)
            s.playing = false;
    start(*target);
    target->weight = target->targetWeight = 1.0f;
    target->fadeRate = 0.0f;
    return true;
}

bool AnimationPlayer::crossFade(std::string_view name, float seconds) {
    assert(seconds >= 0.0f);
    if (seconds <= 0.0f)
        return play(name);
    State* target = require(name);
    if (!target)
        return false;
    // The rate is for a full 0 to 1 change, so a clip that is only partly in gets there sooner:
    // with 0.4 seconds the rate is 2.5, and a clip at weight 0.5 is out after 0.2 seconds.
    const float rate = 1.0f / seconds;
    for (auto& s : m_states) {
        if (&s == target || !s.playing)
            continue;
        s.targetWeight = 0.0f;
        s.fadeRate = rate;
    }
    // A target that still plays, perhaps while fading out, keeps its time and weight and turns
    // back towards 1 from there, which avoids a jump in the pose.
    if (!target->playing) {
        start(*target);
        target->weight = 0.0f;
    }
    target->targetWeight = 1.0f;
    target->fadeRate = rate;
    return true;
}

void AnimationPlayer::stop() {
    for (auto& s : m_states)
        s.playing = false;
}

void AnimationPlayer::stop(std::string_view name) {
    if (State* s = require(name))
        s->playing = false;
}

bool AnimationPlayer::isPlaying(std::string_view name) const {
    const State* s = find(name);
    return s && s->playing;
}

bool AnimationPlayer::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const State& s) { return s.playing; });
}

void AnimationPlayer::setSpeed(std::string_view name, float speed) {
    if (State* s = require(name))
        s->cursor.setSpeed(speed);
}

float AnimationPlayer::speed(std::string_view name) const {
    const State* s = find(name);
    return s ? s->cursor.speed() : 0.0f;
}

float AnimationPlayer::length(std::string_view name) const {
    const State* s = find(name);
    return s ? s->cursor.clip().length() : 0.0f;
}

void AnimationPlayer::setWrapMode(std::string_view name, WrapMode mode) {
    if (State* s = require(name))
        s->cursor.setWrapMode(mode);
}

float AnimationPlayer::weight(std::string_view name) const {
    const State* s = find(name);
    return s && s->playing ? s->weight : 0.0f;
}

float AnimationPlayer::time(std::string_view name) const {
    const State* s = find(name);
    return s ? s->cursor.sampleTime() : 0.0f;
}

void AnimationPlayer::setTime(std::string_view name, float seconds) {
    if (State* s = require(name))
        s->cursor.setTime(seconds);
}

void AnimationPlayer::onStart() {
    if (playAutomatically && !defaultClip.empty())
        play(defaultClip);
}

void AnimationPlayer::advance(float dt, std::vector<AnimationEvent>& fired) {
    for (auto& s : m_states) {
        if (!s.playing)
            continue;
        if (s.fadeRate > 0.0f) {
            const float step = s.fadeRate * dt;
            // Moves one step and stops at the target: from 0.9 with a step of 0.2 the weight
            // becomes 1, not 1.1.
            s.weight = s.targetWeight > s.weight ? std::min(s.weight + step, s.targetWeight)
                                                 : std::max(s.weight - step, s.targetWeight);
        }
        // A clip on its way out no longer triggers its events.
        s.cursor.advance(dt, s.targetWeight > 0.0f ? &fired : nullptr);
        // Sampled before the check below, so a clip that ends in this frame still contributes its
        // last pose.
        sample(s.cursor, s.weight);
        // Both weights are tested because a clip just starting to fade in may also be at weight 0,
        // but with a target of 1.
        if (s.cursor.finished() || (s.targetWeight == 0.0f && s.weight == 0.0f))
            s.playing = false;
    }
}

}  // namespace ww
