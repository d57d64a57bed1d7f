#pragma once

#include <glm/vec3.hpp>

namespace ww {
class Scene;
}
class ForestGround;

/// The birds of a forest: pheasants pecking and walking their rounds in front of the hunter's start, a
/// flock of crows crossing the sky to a far "Pos" mark where a "Desert" trigger takes them out of the
/// sky, swallows circling low over the forest's water, and buzzards and ravens roaming high over it all.
namespace ForestBirds {

/// Places the birds of `ground`'s forest round `start` (the hunter's start point, on the ground), the
/// pheasants in front of the hunter looking along `yaw` degrees (a Transform's euler y).
void place(ww::Scene& scene, int envId, const ForestGround& ground, glm::vec3 start, float yaw);
/// The height the roaming birds of forest `envId` fly at over its `ground`, metres: clear of its tallest
/// tree standing on the highest ground of the whole terrain, ridges included, since they roam up to 400 m
/// round the hunter. [Limit: envId 1-3]
float roamingHeight(int envId, const ForestGround& ground);

}  // namespace ForestBirds
