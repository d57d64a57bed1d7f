#pragma once

// Internal to engine/physics: the internal-edge angles of a heightfield, built from its grid.

class btHeightfieldTerrainShape;
struct btTriangleInfoMap;

namespace ww {

/// Fills `map` with the angle and convexity of every edge the triangles of `field` share, the data
/// btAdjustInternalEdgeContacts reads to smooth contacts on inner edges, and hands the map to the field.
/// Bullet's generic pass finds each triangle's neighbours by querying the field around it; on a grid the
/// neighbours across each edge are known, so this takes one pass over the triangles. `cells` is the
/// field's squares per side. The map must outlive the field.
void buildGridEdgeInfo(btHeightfieldTerrainShape& field, int cells, btTriangleInfoMap& map);

}  // namespace ww
