#pragma once

#include "engine/render/Mesh.h"

namespace ww {

/// `mesh` as the sun's shadow map needs it: the same triangles over one vertex per distinct corner
/// position, for a `MeshRenderer::shadowMesh`. Depth needs no normals or colours, so a faceted mesh, which
/// repeats each corner for every face that meets there, casts the same shadow from a fraction of the
/// vertices. Normals and colours are those of the first face met at each corner.
Mesh shadowCaster(const Mesh& mesh);

}  // namespace ww
