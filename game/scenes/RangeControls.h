#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Stands in for the HUD's fire, zoom and reload buttons on stages without the HUD: the desktop, controller
/// and touch buttons set the level master's control flags. Holding "Aim" aims as well as the zoom toggle
/// does. The stage's touch controls come up as the HUD's do: at the first finger, or from the start with
/// `--touch`.
class RangeControls : public ww::Component {
public:
    /// The stage's touch controls (stick, look pad, buttons), hidden until wanted; may be empty.
    ww::Ref<ww::SceneObject> touchControls;

    void onUpdate() override;

private:
    bool m_zoomToggled = false;
};
