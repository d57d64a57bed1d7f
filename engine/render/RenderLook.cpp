#include "engine/render/RenderLook.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace ww {

glm::vec3 RenderLook::sunTravel(float elevation, float azimuth) {
    const float e = glm::radians(elevation), a = glm::radians(azimuth);
    return -glm::vec3(std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a));
}

}  // namespace ww
