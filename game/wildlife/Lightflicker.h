#pragma once

#include "engine/core/Component.h"

namespace ww {
class Light;
}

/// Makes the light on its object (a lantern, a campfire) flicker smoothly between two intensities, driven
/// by two-dimensional Perlin noise of a per-light offset and the game time: lights that drew different
/// offsets flicker differently, and each changes smoothly.
class Lightflicker : public ww::Component {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    /// This light's offset into the noise, drawn from 0 to 6 when first enabled.
    float randomintensity = 0.0f;
    /// The light on the same object, looked up every frame.
    ww::Light* mylight = nullptr;

    void onEnable() override;
    void onUpdate() override;

    /// The intensity at game time `seconds` for noise offset `offset`.
    float intensityAt(float offset, double seconds) const;

private:
    bool m_drawn = false;
};
