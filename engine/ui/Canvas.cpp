/*
 * Canvases add themselves to their engine's live registry when enabled and leave it when disabled;
 * `all` reads that list.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Engine.h"

namespace ww {

const std::vector<Canvas*>& Canvas::all(Engine& engine) {
    return engine.live().of<Canvas>();
}

void Canvas::onEnable() {
    Engine::of(*this).live().add(*this);
}

void Canvas::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
