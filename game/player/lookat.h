#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Keeps its object's forward axis pointed at the hunter (a sign, a watching bird).
class lookat : public ww::Component {
public:
    /// The object to face; the hunter's body when left empty (looked up again until found).
    ww::Ref<ww::SceneObject> _player;

    void onEnable() override;
    void onUpdate() override;

private:
    void face();
};
