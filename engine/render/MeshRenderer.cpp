/*
 * Lists a renderer in the engine's live set from onEnable to onDisable, which is where all() finds
 * it, and picks the mesh to draw for a camera distance.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"

namespace ww {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
    : mesh(std::move(m)), material(std::move(mat)) {}

const Mesh* MeshRenderer::meshAt(float distance) const {
    return lodAt(mesh.get(), lods, distance);
}

const Mesh* lodAt(const Mesh* mesh, const std::vector<MeshRenderer::Lod>& lods, float distance) {
    const Mesh* chosen = mesh;
    for (const MeshRenderer::Lod& lod : lods) {
        // Stopping at the first unreached entry relies on ascending distances: with lods at 20 and
        // 50, 20 and 49 both give the first.
        if (distance < lod.distance)
            break;
        chosen = lod.mesh.get();
    }
    return chosen;
}

const std::vector<MeshRenderer*>& MeshRenderer::all(Engine& engine) {
    return engine.live().of<MeshRenderer>();
}

void MeshRenderer::onEnable() {
    Engine::of(*this).live().add(*this);
}

void MeshRenderer::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
