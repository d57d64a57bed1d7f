/*
 * Makes new shared materials that keep the defaults except for colour and, for makeUnlit, the
 * lighting flag.
 */
#include "engine/render/Material.h"

namespace ww {

std::shared_ptr<Material> Material::makeLit(glm::vec4 color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::makeUnlit(glm::vec4 color) {
    auto m = makeLit(color);
    m->lit = false;
    return m;
}

}  // namespace ww
