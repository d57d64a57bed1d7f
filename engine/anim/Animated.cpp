/*
 * Plays clips on an object and its descendants: evaluate advances them, applies the blended pose,
 * then sends the events that fired. sample feeds one clip state's tracks into the blender, which
 * evaluate applies afterwards. Tracks reach their targets by path through cached parts, each kept
 * with the rest pose it had when found.
 */
#include "engine/anim/Animated.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww {

void Animated::onEnable() {
    AnimationSystem::of(sceneObject().scene().engine()).add(*this);
}

void Animated::onDisable() {
    AnimationSystem::of(sceneObject().scene().engine()).remove(*this);
}

void Animated::evaluate(float dt) {
    std::vector<AnimationEvent> fired;
    advance(dt, fired);
    m_blender.apply();
    // After posing, and from a copy: a handler may change what this component plays.
    Ref<SceneObject> self(sceneObject());
    // A handler may destroy the object and this component with it, so the loop uses only locals
    // and drops the remaining events.
    for (const auto& e : fired) {
        if (!self || self->isDestroying())
            break;
        sendMessage(*self, e.operation, e.value, Receiver::Required);
    }
}

void Animated::sample(const ClipState& state, float weight) {
    const float t = state.sampleTime();
    const std::vector<AnimationTrack>& tracks = state.clip().tracks();
    const std::vector<Part*>& parts = partsOf(state.sharedClip());
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        // The object itself has no rest pose to return to: something else (an agent, a script) moves it.
        if (track.path.empty())
            m_blender.add(transform(), nullptr, track, t, weight);
        else if (Part* p = parts[i]->object ? parts[i] : part(track.path))
            m_blender.add(p->object->transform(), &p->rest, track, t, weight);
    }
}

// Entry i belongs to track i, null for a track on the object itself. The entries point into
// m_parts, so its elements must not move when others are added.
const std::vector<Animated::Part*>& Animated::partsOf(const std::shared_ptr<const AnimationClip>& clip) {
    auto known = std::find_if(m_clipParts.begin(), m_clipParts.end(),
                              [&](const ClipParts& c) { return c.clip == clip; });
    if (known == m_clipParts.end())
        known = m_clipParts.insert(m_clipParts.end(), {clip, {}});
    const std::vector<AnimationTrack>& tracks = clip->tracks();
    // Resumes after the entries already made: with 3 entries and 5 tracks, only tracks 3 and 4 are
    // added.
    for (size_t i = known->parts.size(); i < tracks.size(); ++i)
        known->parts.push_back(tracks[i].path.empty() ? nullptr : &m_parts[tracks[i].path]);
    return known->parts;
}

std::string Animated::describe() const {
    return typeName() + " on \"" + sceneObject().path() + "\"";
}

Animated::Part* Animated::part(const std::string& path) {
    Part& cached = m_parts[path];
    // An entry without an object is searched for again on each call, so a child added later is
    // still found; only the warning is limited to once per path.
    if (!cached.object) {
        cached.object = sceneObject().findChild(path);
        if (!cached.object) {
            if (m_reportedMissing.insert(path).second)
                Log::warning("{}: no part \"{}\"; give the clip's track the path of a descendant", describe(),
                             path);
            return nullptr;
        }
        const Transform& t = cached.object->transform();
        cached.rest = {t.localPosition(), t.localRotation(), t.localScale()};
    }
    return &cached;
}

}  // namespace ww
