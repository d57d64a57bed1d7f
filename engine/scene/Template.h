#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace ww {

class Scene;
class SceneObject;

/// A named recipe for an object hierarchy (an arrow, an animal, an impact effect): the code equivalent of
/// a prefab. `build` makes the hierarchy in the scene it is given and returns its root.
struct Template {
    std::string name;
    std::function<SceneObject&(Scene&)> build;
};

/// Builds `tmpl` in the active scene at `position` / `rotation` (under `parent` when given, then the pose is
/// local to it). The new components get onCreate / onEnable after the whole hierarchy is built.
SceneObject& instantiate(const Template& tmpl, glm::vec3 position = glm::vec3(0.0f),
                         glm::quat rotation = glm::quat(1, 0, 0, 0), SceneObject* parent = nullptr);

}  // namespace ww
