/*
 * Builds a template's hierarchy, then poses its root, so the given pose replaces any the builder
 * set.
 */
#include "engine/scene/Template.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww {

SceneObject& instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation, SceneObject* parent) {
    Engine& engine = Engine::current();
    // Lives until the return, so the parent and pose are set before the batch closes.
    Engine::BuildBatch batch(engine);
    Scene& scene = parent ? parent->scene() : engine.scenes().activeScene();
    SceneObject& root = tmpl.build(scene);
    if (parent)
        root.transform().setParent(&parent->transform(), false);
    root.transform().setLocalPosition(position);
    root.transform().setLocalRotation(rotation);
    return root;
}

}  // namespace ww
