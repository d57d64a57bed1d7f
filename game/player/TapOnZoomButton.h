#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Shows the HUD's zoom button only for the weapons that use it: the bow (slot 0, which fires only while
/// aimed) and the spinning-barrel gun (slot 3, which the zoom spins up). Acts each time it is enabled, so
/// it sits on the weapon objects that the selector activates.
class TapOnZoomButton : public ww::Component {
public:
    /// The HUD's zoom button; taken from the in-level HUD when left empty.
    ww::Ref<ww::SceneObject> zoomButton;

    void onEnable() override;
};
