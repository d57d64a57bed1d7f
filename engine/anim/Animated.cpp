#include "engine/anim/Animated.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Messages.h"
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
    for (const auto& e : fired) {
        if (!self || self->isDestroying())
            break;
        sendMessage(*self, e.operation, e.value, Receiver::Required);
    }
}

void Animated::sample(const ClipState& state, float weight) {
    const float t = state.sampleTime();
    for (const auto& track : state.clip().tracks())
        if (Transform* target = part(track.path))
            m_blender.add(*target, track, t, weight);
}

std::string Animated::describe() const {
    return typeName() + " on \"" + sceneObject().path() + "\"";
}

Transform* Animated::part(const std::string& path) {
    if (path.empty())
        return &transform();
    auto& cached = m_parts[path];
    if (!cached)
        cached = sceneObject().findChild(path);
    if (!cached && m_reportedMissing.insert(path).second)
        Log::warning("{}: no part \"{}\"; give the clip's track the path of a descendant", describe(), path);
    return cached ? &cached->transform() : nullptr;
}

}  // namespace ww
