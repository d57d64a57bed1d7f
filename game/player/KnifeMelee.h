#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The melee companion of the weapons: on "melee" it plays its "melee" clip (a knife swipe) and sends
/// "Damage" to what is right in front of the view, and to its parents, pushing it if it moves.
class KnifeMelee : public ww::Component {
public:
    /// The view the swipe follows.
    ww::Ref<ww::SceneObject> view;
    /// Metres the blade reaches, hit points it takes, push on a rigid body (newtons).
    float reach = 1.8f;
    float damage = 40.0f;
    float force = 300.0f;
    /// Layers the blade meets.
    uint32_t mask = 0xffffffffu;

    void melee();

    const ww::OperationTable* operations() const override;
};
