#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// A static box of `size` centred on `at` (local to `parent` when given), drawn in `colour`, with a box
/// collider, tagged with the surface the impact effects tell apart ("wood", "metal", "glass", ...). Props
/// are built from these: planks, posts, walls, crates, targets.
ww::SceneObject& surfaceBlock(ww::Scene& scene, const char* name, ww::SceneObject* parent, glm::vec3 at,
                              glm::vec3 size, glm::vec4 colour, const char* surface);
