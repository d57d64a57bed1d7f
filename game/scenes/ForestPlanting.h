#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

class ForestGround;
namespace ww {
class Mesh;
}

/// Where a forest's trees, rocks, bushes, grass and reeds grow, the same on every run: scattered with the
/// forest's seed in thickets and clearings, kept off the water, the paths, the landmarks and the level
/// points, each set on the lowest ground under its footprint so nothing floats on a slope.
namespace ForestPlanting {

/// One kind of tree a forest grows, as drawn and as its trunk collides.
struct Species {
    /// Near, far (also its shadow) and farther still (optional).
    std::shared_ptr<ww::Mesh> mesh, lod, far;
    /// The mesh's trunk radius, which the collider matches.
    float trunkRadius;
    /// How often it grows, relative to the forest's other species; and near the water (the marsh's snags).
    float weight, waterWeight;
};

/// One plant or stone: where its base stands, its size, bearing and colour.
struct Plant {
    glm::vec3 base;
    float scale;
    /// Degrees about the up axis.
    float yaw;
    glm::vec4 tint;
    /// Index into the forest's species (trees only).
    int species = 0;
    /// Trees inside the ridges have a trunk collider; the ones on the ridges are only seen.
    bool solid = true;
    /// Height over width, for crags that stand taller than the shared rock.
    float tall = 1.0f;
};

struct Log {
    glm::vec3 from, to;
    float radius;
};

struct Floor {
    std::vector<Plant> trees, rocks, bushes, grass, reeds;
    std::vector<Log> logs;
};

/// The largest a tree grows, times its species' mesh (the trees on the ridges; those inside grow to 1.35).
constexpr float kLargestTreeScale = 1.5f;

/// How many trees forest `envId` grows, inside the ridges and on them. [Limit: 1-3]
int treeCount(int envId);
/// The tree species of forest `envId`. [Limit: 1-3]
const std::vector<Species>& species(int envId);
/// The trees, rocks and logs of forest `envId`, clear of `keepClear` (x, z and a radius each: the level
/// points, the start points), into `floor`. [Limit: 1-3]
/// The woods are drawn as if nothing were to be kept clear and then thinned round `keepClear`, so moving a
/// point changes only what stood (or would stand) round it.
void plantWoods(int envId, const std::vector<glm::vec3>& keepClear, Floor& floor);
/// The bushes, grass and reeds of forest `envId` into `floor`: they have no colliders, so they need not
/// keep clear of the level's points. [Limit: 1-3]
void plantUndergrowth(int envId, Floor& floor);
/// The lowest ground under a footprint of `radius` round (x, z).
float restHeight(const ForestGround& ground, float x, float z, float radius);

}  // namespace ForestPlanting
