/*
 * Builds one solid box whose drawn mesh and collider take the same size and both sit on the
 * object's origin, so what the player sees is what rays and bodies meet.
 */
#include "game/content/SurfaceBlock.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

ww::SceneObject& surfaceBlock(ww::Scene& scene, const char* name, ww::SceneObject* parent, glm::vec3 at,
                              glm::vec3 size, glm::vec4 colour, const char* surface) {
    ww::SceneObject& o = scene.createObject(name, parent);
    o.setTag(surface);
    o.transform().setLocalPosition(at);
    // The colour goes into the mesh, so the lit material is made without one.
    o.addComponent<ww::MeshRenderer>(std::make_shared<ww::Mesh>(ww::MeshBuilder::box(size, colour)),
                                     ww::Material::makeLit());
    o.addComponent<ww::BoxCollider>().size = size;
    return o;
}
