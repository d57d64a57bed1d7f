#pragma once

#include "engine/core/Component.h"

/// An arrow or bolt in flight: pushed forward every frame by its rigid body; a hit on an animal takes
/// `damage` from it and the arrow vanishes; anything else stops it where it struck, and it stays.
class arrow : public ww::Component {
public:
    /// Forward push per frame, newtons.
    float speed = 100.0f;
    /// Hit points a hit takes.
    float damage = 20.0f;

    void onUpdate() override;
    void onContact(const ww::Contact& contact) override;

private:
    void strike(ww::SceneObject& other);

    bool m_stuck = false;
};
