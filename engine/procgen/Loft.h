#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace ww {

/// One cross-section of a loft: an ellipse round `centre`, `halfWidth` to each side and `halfHeight` up
/// and down, in the plane square to the loft's path there.
struct LoftRing {
    glm::vec3 centre;
    float halfWidth;
    float halfHeight;
};

/// How a loft's faces are shaded.
enum class LoftFacets {
    /// Every triangle flat in its own normal, three vertices of its own.
    Triangles,
    /// Each four-sided face between two rings flat in one normal, its two triangles sharing its four
    /// corners, and each end one flat polygon: the same shape from about half the vertices, which is what
    /// a software rasteriser pays for.
    Quads
};

/// Which ends of a loft are closed.
enum class LoftEnds {
    Both,
    /// The first ring is left open: it lies inside another part (a leg's top in the flank, a tine's root
    /// in the beam), where its end would never be seen.
    OpenStart
};

/// A faceted tube through `rings` (an animal's body, neck, head or leg, a branch), `sides` facets round,
/// closed at both ends unless `ends` says otherwise, in one colour. "Up" of each section is the part of +Y
/// square to the path (+Z where the path runs straight up or down). [Limit: rings.size() >= 2, sides >= 3]
Mesh loft(const std::vector<LoftRing>& rings, int sides, glm::vec4 colour,
          LoftFacets facets = LoftFacets::Triangles, LoftEnds ends = LoftEnds::Both);

}  // namespace ww
