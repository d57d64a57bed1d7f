#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ww {

namespace {
std::vector<MeshRenderer*>& enabledRenderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)), material(std::move(mat)) {}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return enabledRenderers();
}

void MeshRenderer::onEnable() {
    enabledRenderers().push_back(this);
}

void MeshRenderer::onDisable() {
    std::erase(enabledRenderers(), this);
}

}  // namespace ww
