#pragma once

#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace ww {

/// Procedural meshes for the low-poly look: every builder gives normals and vertex colours, centred on the
/// origin unless stated. `segments` is the number of sides around the Y axis [Limit: >= 3]; shapes are
/// smooth-shaded until `Mesh::flatten()` is called on them (or `flat` is set).
class MeshBuilder {
public:
    /// A box of `size` metres centred on the origin (always faceted).
    static Mesh box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
    /// A UV sphere. [Limit: rings >= 2]
    static Mesh sphere(float radius, int segments, int rings, glm::vec4 color = glm::vec4(1.0f),
                       bool flat = false);
    /// An upright cylinder from y = 0 to y = height with radii at the bottom and top (a frustum when they
    /// differ), capped at both ends unless `caps` is false (trunks whose ends are hidden).
    static Mesh cylinder(float radiusBottom, float radiusTop, float height, int segments,
                         glm::vec4 color = glm::vec4(1.0f), bool flat = false, bool caps = true);
    /// An upright cone from a base of `radius` at y = 0 to its tip at y = height, with a base disc when
    /// `cap`.
    static Mesh cone(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f),
                     bool flat = true, bool cap = true);
    /// An upright capsule centred on the origin, `height` tall in total, ends included.
    /// [Limit: height >= 2 * radius]
    static Mesh capsule(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));
    /// A flat rectangle in the XZ plane facing +Y, `size` metres, cut into `cells` squares per side.
    static Mesh plane(glm::vec2 size, int cells = 1, glm::vec4 color = glm::vec4(1.0f));

    /// Height in metres at a point (x, z) of the terrain.
    using HeightFunction = std::function<float(float x, float z)>;
    /// Colour of the terrain at a point, from its height and its normal's upward part (1 flat, 0 a wall).
    using ColorFunction = std::function<glm::vec4(glm::vec3 position, float upness)>;
    /// A faceted terrain over [-size/2, size/2] in X and Z with `cells` squares per side. [Limit: cells >= 1]
    static Mesh terrain(const HeightFunction& height, glm::vec2 size, int cells, const ColorFunction& color);
    /// The same from a grid of (cells + 1)^2 heights, row by row along +X then +Z.
    static Mesh terrain(const std::vector<float>& heights, int cells, glm::vec2 size,
                        const ColorFunction& color);

    /// A square part of a terrain grid, for drawing a big terrain in pieces that are simpler far off.
    struct TerrainPatch {
        /// Its first cell (x, z) in the grid, and its side in grid cells. [Limit: inside the grid]
        glm::ivec2 first{0, 0};
        int cells = 1;
        /// Grid cells per side of each of its own cells: 1 keeps every height, 2 every other one, ...
        /// [Limit: >= 1, divides `cells`]
        int step = 1;
        /// Depth in metres of a strip hanging from its edge, so that patches of different steps side by side
        /// show no slit between them; 0 for none. It should reach below the farthest the patch's edge
        /// strays from its neighbour's.
        float skirt = 0.0f;
        /// Faces share their corners' vertices, each face's normal and colour on its last corner (about one
        /// vertex a face instead of three), for a Material with `flatFacets`.
        bool sharedCorners = false;
    };
    /// The faceted terrain of `terrain(heights, gridCells, size, color)`, only over `patch` and with its
    /// cells `patch.step` grid cells wide; in the same space as the whole grid's. At step 1 its triangles
    /// are the whole terrain's over the same cells.
    static Mesh terrainPatch(const std::vector<float>& heights, int gridCells, glm::vec2 size,
                             const TerrainPatch& patch, const ColorFunction& color);
};

}  // namespace ww
