#pragma once

#include "engine/core/Component.h"

/// Stands in for the HUD's fire, zoom and reload buttons on stages without the HUD: the desktop and
/// controller buttons set the level master's control flags. Holding "Aim" aims as well as the zoom toggle
/// does.
class RangeControls : public ww::Component {
public:
    void onUpdate() override;

private:
    bool m_zoomToggled = false;
};
