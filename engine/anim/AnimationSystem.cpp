/*
 * Keeps the enabled animated components in a list and evaluates them in the animation phase.
 * Removal only empties a slot, and the empty slots are dropped after the loop, so the list can
 * change while components are being evaluated.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animated.h"
#include "engine/scene/Engine.h"

namespace ww {

AnimationSystem& AnimationSystem::of(Engine& engine) {
    if (auto* s = engine.system<AnimationSystem>())
        return *s;
    return engine.addSystem<AnimationSystem>(engine);
}

void AnimationSystem::add(Animated& component) {
    m_components.emplace_back(component);
}

void AnimationSystem::remove(Animated& component) {
    // Erasing here would shift later entries under a running runPhase() loop and make it skip one.
    for (auto& r : m_components)
        if (r.get() == &component)
            r.reset();
}

void AnimationSystem::runPhase(FramePhase phase) {
    if (phase != FramePhase::Animation)
        return;
    const Time& time = m_engine.time();
    // By index: an event handler may enable another animated component, which appends to the list.
    for (size_t i = 0; i < m_components.size(); ++i) {
        // Fetched anew for each index, since an append during evaluate() may reallocate the list.
        Animated* a = m_components[i].get();
        if (!a || a->isDestroying() || !a->isActiveAndEnabled())
            continue;
        a->evaluate(a->unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
    // No index is in use any more, so the list can be compacted; the order of the rest is kept.
    std::erase_if(m_components, [](const Ref<Animated>& r) { return !r; });
}

}  // namespace ww
