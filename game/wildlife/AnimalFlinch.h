#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Animator;
}
class AnimalHitPoints;

/// Makes a shot animal flinch: in the frame after its hit points drop, it sets the controller's trigger
/// "hit", which plays the get-hit clip over whatever the animal was doing.
class AnimalFlinch : public ww::Component {
public:
    ww::Ref<AnimalHitPoints> hitPoints;
    ww::Ref<ww::Animator> animator;

    void onStart() override;
    void onUpdate() override;

private:
    float m_seen = 0.0f;  // hit points last frame
};
