#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
struct Template;
}  // namespace ww

/// A bird roaming under `AttackScript` or `RunningScript`, high over the woods, and what a shot does to it.
/// The roaming scripts keep the bird's height, so a bird left to their dying state would hang in the air
/// where it was hit: a hit instead replaces it at once with `deadBody`, a dead bird that falls. A bird
/// under `RunningScript` takes fright when the hunter fires within `alarmRange` of it and flees from then
/// on (its state 1).
class RoamingBird : public ww::Component {
public:
    /// What a shot bird leaves where it was: a falling dead bird. Null leaves the bird to its script's own
    /// dying (where it is, gone 2.5 s later).
    const ww::Template* deadBody = nullptr;
    /// How near the hunter's shots scare it, metres.
    float alarmRange = 120.0f;

    /// The hit handler: the bird dies on the first hit, its script stopped.
    void Damage(float amount);

    void onUpdate() override;
    const ww::OperationTable* operations() const override;

private:
    bool m_dead = false;
    ww::Ref<ww::SceneObject> m_hunter;
};
