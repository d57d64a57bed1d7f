#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Mesh.h"

/// Low-poly meshes of plants and stones from a handful of numbers, vertex-coloured and faceted, standing
/// on the origin (y = 0 is the ground) and meant to be drawn instanced. The same numbers always give the
/// same mesh.
namespace ww::nature {

/// A cone-tiered tree (pine, spruce, fir).
struct ConiferShape {
    float trunkRadius = 0.2f;
    /// Height of the bare trunk below the lowest tier. [Limit: > 0]
    float trunkHeight = 1.6f;
    int tiers = 3;  ///< [Limit: >= 1]
    /// Radius of the lowest tier; each tier above is smaller by `taper`.
    float tierRadius = 1.7f;
    float taper = 0.36f;
    float tierHeight = 2.3f;
    /// Rise from one tier's base to the next.
    float tierStep = 1.25f;
    int sides = 7;  ///< [Limit: >= 3]
    glm::vec4 bark{0.45f, 0.3f, 0.2f, 1.0f};
    glm::vec4 needles{0.2f, 0.42f, 0.26f, 1.0f};
    /// Colour change from the lowest tier to the highest (multiplied in), for depth.
    float tierShade = 0.08f;
};

/// A tree with a crown of overlapping faceted blobs (birch, oak, aspen).
struct BroadleafShape {
    float trunkRadius = 0.14f;
    float trunkHeight = 4.6f;
    /// Centre height and radius of the crown's main blob; the other blobs cluster round it.
    float crownHeight = 3.9f;
    float crownRadius = 1.25f;
    int blobs = 3;  ///< [Limit: >= 1]
    int seed = 1;
    glm::vec4 bark{0.86f, 0.84f, 0.78f, 1.0f};
    glm::vec4 leaves{0.96f, 0.72f, 0.22f, 1.0f};
};

/// A low shrub of a few blobs sitting on the ground.
struct BushShape {
    float radius = 0.7f;
    float height = 0.8f;
    int blobs = 4;  ///< [Limit: >= 1]
    int seed = 1;
    glm::vec4 leaves{0.22f, 0.4f, 0.18f, 1.0f};
};

/// A stone: a faceted ball with its corners pushed in and out, flattened and sunk a little into the ground.
struct RockShape {
    float radius = 1.0f;
    /// Height over width. [Limit: > 0]
    float squash = 0.65f;
    /// How far corners are pushed, as a fraction of the radius. [Limit: 0 to 0.5]
    float roughness = 0.22f;
    int seed = 1;
    glm::vec4 colour{0.52f, 0.52f, 0.50f, 1.0f};
};

Mesh conifer(const ConiferShape& shape);
/// The far and shadow version of `conifer`: the trunk and one cone of the same outline, a few triangles.
Mesh coniferLod(const ConiferShape& shape);
/// The version of `conifer` for far off, where a tree is a few pixels wide and half lost in the haze: a
/// trunk tapering into a four-sided cone of the same outline (7 triangles).
Mesh coniferFar(const ConiferShape& shape);
Mesh broadleaf(const BroadleafShape& shape);
/// The far version of `broadleaf`: the trunk and one blob.
Mesh broadleafLod(const BroadleafShape& shape);
/// The version of `broadleaf` for far off: a trunk tapering into a crown of ten faces where the far
/// version's blob stands, as wide and as tall (13 triangles).
Mesh broadleafFar(const BroadleafShape& shape);
Mesh bush(const BushShape& shape);
/// The far and shadow version of `bush`: the same blobs without the faces under them (a quarter fewer).
Mesh bushLod(const BushShape& shape);
Mesh rock(const RockShape& shape);
/// Closed convex faceted shells (blobs, each already in place) as one mesh without the faces that lie
/// wholly inside another shell: no eye reaches them, and drawn they would only be painted over (a crown of
/// overlapping blobs loses about a third of its faces). The rest keep their order and colours.
Mesh joinShells(const std::vector<Mesh>& shells);

}  // namespace ww::nature
