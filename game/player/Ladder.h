#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A ladder: a trigger collider on the same object, with a bottom and a top point. While the hunter's
/// body is inside the trigger it is told it may climb, along which line and which way to face; leaving
/// the trigger ends the climb. The ladder's forward axis points away from what it leans on, towards
/// where a climber comes from.
class Ladder : public ww::Component {
public:
    /// The foot and the head of the ladder's axis.
    ww::Ref<ww::SceneObject> bottom, top;

    void onTriggerStay(ww::Collider& other) override;
    void onTriggerExit(ww::Collider& other) override;
};
