#pragma once

#include <glm/vec3.hpp>

namespace ww {
class Scene;
}
class ForestGround;

/// The birds of a forest: pheasants pecking and walking their rounds in front of the hunter's start, a
/// flock of crows crossing the sky to a far "Pos" mark where a "Desert" trigger takes them out of the
/// sky, and swallows circling low over the forest's water.
namespace ForestBirds {

/// Places the birds of `ground`'s forest round `start` (the hunter's start point, on the ground), the
/// pheasants in front of the hunter looking along `yaw` degrees (a Transform's euler y).
void place(ww::Scene& scene, const ForestGround& ground, glm::vec3 start, float yaw);

}  // namespace ForestBirds
