#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ww {
namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return registry();
}

void Canvas::onEnable() {
    registry().push_back(this);
}

void Canvas::onDisable() {
    std::erase(registry(), this);
}

}  // namespace ww
