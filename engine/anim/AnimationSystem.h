#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/FramePhase.h"

namespace ww {

class Animated;
class Engine;

/// Evaluates every enabled animated component once per frame in FramePhase::Animation, in the order
/// they were enabled. Process-wide, so objects kept across scene loads keep animating.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : m_engine(engine) {}

    /// The engine's animation system, added on first use.
    static AnimationSystem& of(Engine& engine);

    void add(Animated& component);
    void remove(Animated& component);
    void runPhase(FramePhase phase) override;

private:
    Engine& m_engine;
    std::vector<Ref<Animated>> m_components;
};

}  // namespace ww
