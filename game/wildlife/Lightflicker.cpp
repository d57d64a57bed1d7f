/*
 * Samples smooth noise at a point fixed by the light's own offset and moved along by game time,
 * then scales it into the intensity range.
 */
#include "game/wildlife/Lightflicker.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"

void Lightflicker::onEnable() {
    // Enabling the light again keeps its offset, so its flicker pattern stays the same.
    if (m_drawn)
        return;
    m_drawn = true;
    randomintensity = ww::Random::range(0.0f, 6.0f);
}

void Lightflicker::onUpdate() {
    mylight = getComponent<ww::Light>();
    if (mylight)
        mylight->intensity = intensityAt(randomintensity, ww::Engine::current().time().time());
}

float Lightflicker::intensityAt(float offset, double seconds) const {
    // glm's Perlin noise lies in about -1..1; the flicker wants about 0..1.
    const float noise = 0.5f + 0.5f * glm::perlin(glm::vec2(offset, float(seconds)));
    // With the defaults, raw noise of 0 becomes 0.5 and gives 0.5 + 2 * 0.5 = 1.5.
    return minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) * std::clamp(noise, 0.0f, 1.0f);
}
