#include "engine/render/Light.h"

#include <algorithm>

namespace ww {

namespace {
std::vector<Light*>& enabledLights() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

const std::vector<Light*>& Light::all() {
    return enabledLights();
}

void Light::onEnable() {
    enabledLights().push_back(this);
}

void Light::onDisable() {
    std::erase(enabledLights(), this);
}

}  // namespace ww
