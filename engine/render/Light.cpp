/*
 * Keeps enabled lights in the engine's live list, adding on enable and removing on disable; all()
 * returns it.
 */
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace ww {

const std::vector<Light*>& Light::all(Engine& engine) {
    return engine.live().of<Light>();
}

void Light::onEnable() {
    Engine::of(*this).live().add(*this);
}

void Light::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
