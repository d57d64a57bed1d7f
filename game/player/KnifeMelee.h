#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class raycastfire;

/// The melee companion of the weapons: on "melee" it plays its "melee" clip (a knife swipe) and sends
/// "Damage" to what is right in front of the view, and to its parents, pushing it if it moves; the blow
/// leaves its mark through `impacts` (a cut and blood in flesh, chips in wood, ...).
class KnifeMelee : public ww::Component {
public:
    /// The view the swipe follows.
    ww::Ref<ww::SceneObject> view;
    /// Metres the blade reaches, hit points it takes, push on a rigid body (newtons).
    float reach = 1.8f;
    float damage = 40.0f;
    float force = 300.0f;
    /// The firer whose surface effects the blow leaves; may be empty.
    ww::Ref<raycastfire> impacts;
    /// Layers the blade meets.
    uint32_t mask = 0xffffffffu;

    void melee();

    const ww::OperationTable* operations() const override;
};
