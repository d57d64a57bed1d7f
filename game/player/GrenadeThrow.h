#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
struct Template;
}
class weaponselector;

/// The grenade-throw companion of the weapons: on "throwstuff" it plays its "throwstuff" clip (the arm
/// swinging over) and throws a grenade from the view along the view, taking one from the selector's count.
class GrenadeThrow : public ww::Component {
public:
    /// The grenade thrown.
    const ww::Template* grenade = nullptr;
    /// Where it leaves from and which way (the view camera).
    ww::Ref<ww::SceneObject> view;
    ww::Ref<weaponselector> inventory;
    /// Speed of the throw, m/s, and how much it is lobbed upwards (fraction of the speed).
    float throwSpeed = 11.0f;
    float lob = 0.25f;

    void throwstuff();

    const ww::OperationTable* operations() const override;
};
