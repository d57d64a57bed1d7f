/*
 * Bakes the eligible mesh renderers under a root into one mesh in the root's own space, then
 * replaces them with a single renderer on the root.
 */
#include "game/content/MergedParts.h"

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"

namespace {

/// Whether `part` is `moving` or hangs under it.
bool movesWith(const ww::SceneObject& part, const ww::SceneObject* moving) {
    // With no `moving` object the loop ends at once and nothing is held back.
    for (const ww::Transform* t = &part.transform(); moving && t; t = t->parent())
        if (&t->sceneObject() == moving)
            return true;
    return false;
}

/// A material the merged mesh can stand in for: its colour goes into the vertex colours.
bool plainlyLit(const ww::Material& m) {
    return m.lit && m.vertexColor && m.fog && !m.transparent && !m.doubleSided && !m.texture;
}

}  // namespace

void mergeDrawnParts(ww::SceneObject& root, const ww::SceneObject* moving) {
    const glm::mat4 toRoot = root.transform().worldToLocalMatrix();
    ww::Mesh merged;
    std::vector<ww::MeshRenderer*> taken;
    for (ww::MeshRenderer* part : root.getComponentsInChildren<ww::MeshRenderer>(true)) {
        // The replacement is one renderer with default settings, so parts with their own detail
        // levels or shadow choices must keep theirs.
        if (!part->mesh || !part->material || !plainlyLit(*part->material) || !part->lods.empty() ||
            !part->castShadows || !part->receiveShadows || movesWith(part->sceneObject(), moving))
            continue;
        merged.append(*part->mesh, toRoot * part->transform().localToWorldMatrix(), part->material->color);
        taken.push_back(part);
    }
    // Nothing has been changed yet, so a lone part simply keeps its renderer.
    if (taken.size() < 2)
        return;
    // Safe to remove only now that their geometry is copied into `merged`.
    for (ww::MeshRenderer* part : taken)
        ww::destroy(*part);
    merged.markChanged();
    root.addComponent<ww::MeshRenderer>(std::make_shared<ww::Mesh>(std::move(merged)),
                                        ww::Material::makeLit());
}
