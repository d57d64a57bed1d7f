#pragma once

#include <glm/vec3.hpp>

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// The built landmarks of the forests, each standing on level ground at `at` and turned `yaw` degrees
/// about the up axis. Every solid part has a collider marked for the navigation mesh and a surface tag for
/// the impact effects: planks and logs "wood", stones "concrete", the cabin's roof "metal", its window
/// "glass".
namespace ForestProps {

/// A plank footbridge 10 m long along its forward axis, its deck 0.2 m over `at`, with hand rails.
ww::SceneObject& footbridge(ww::Scene& scene, glm::vec3 at, float yaw);
/// A hunter's log cabin with its door on its front (-Z) side, a lantern that flickers beside the door, a
/// window in its side, a tin roof and a weather vane turning on the ridge.
ww::SceneObject& cabin(ww::Scene& scene, glm::vec3 at, float yaw);
/// A campfire: a ring of stones round burning logs, its light flickering; log benches round it.
ww::SceneObject& campfire(ww::Scene& scene, glm::vec3 at);
/// A fallen log `length` long and `radius` thick, lying from `from` towards `to` (both on the ground;
/// sunk by a third of its radius), under `parent` when given (which stands at the world's origin
/// unturned: the logs of a forest are gathered under one object and drawn as one mesh).
ww::SceneObject& fallenLog(ww::Scene& scene, glm::vec3 from, glm::vec3 to, float radius,
                           ww::SceneObject* parent = nullptr);

}  // namespace ForestProps
