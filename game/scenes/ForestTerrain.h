#pragma once

#include <future>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace ww {
class Mesh;
class Scene;
}  // namespace ww

/// A forest's ground as `ForestGround` shapes it: kTiles x kTiles tiles, each a heightfield collider and
/// its drawn patches, which are simpler far off. The heights and meshes are pure work on the forest's
/// shape, so they are worked out on worker threads from the moment the terrain is made, while the load's
/// other steps run; the scene's objects are made on the main thread from them.
class ForestTerrain {
public:
    /// Tiles per side, and ground cells per side of each (1.25 m cells over the 320 m square).
    static constexpr int kTiles = 4;
    static constexpr int kTileCells = 64;

    /// The colours of a forest's water and of its worn ground. [Limit: envId 1-3]
    struct Waters {
        glm::vec4 water;
        glm::vec3 dirt, mud;
    };
    static const Waters& watersOf(int envId);

    /// Starts working out forest `envId`'s ground. [Limit: 1-3]
    explicit ForestTerrain(int envId);
    /// Waits for the workers still running.
    ~ForestTerrain();
    ForestTerrain(const ForestTerrain&) = delete;
    ForestTerrain& operator=(const ForestTerrain&) = delete;

    /// Makes tile (tx, tz) in `scene`: an object "Terrain" at the tile's middle with the heightfield and,
    /// under it, the "Ground" patches; waits for the tile's worker if it is not done. Once per tile.
    void buildTile(ww::Scene& scene, int tx, int tz);

    /// One drawn patch: its finest mesh and the simpler ones with the distances they take over from.
    struct Patch {
        std::shared_ptr<ww::Mesh> mesh;
        std::vector<ww::MeshRenderer::Lod> lods;
    };
    /// The heights of one tile, (kTileCells + 1)^2 row by row along +X then +Z, and its patches.
    struct Tile {
        std::vector<float> heights;
        std::vector<Patch> patches;
    };
    /// Works out tile (tx, tz) of forest `envId` on the calling thread.
    static Tile work(int envId, int tx, int tz);

private:
    /// One worker per row of tiles (tz), and its tiles once taken.
    std::vector<std::future<std::vector<Tile>>> m_rows;
    std::vector<std::vector<Tile>> m_taken;
};
