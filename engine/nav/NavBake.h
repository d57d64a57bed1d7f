#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/SurfaceGrid.h"

class dtNavMesh;

namespace ww {

/// One bake of a navigation mesh as it runs on a worker thread. It owns its input (copied out of the
/// scene on the main thread) and touches nothing else but the cache files, so it needs no locks; the
/// main thread takes the output over when it is ready.
///
/// The mesh is cut into square tiles of kTileCells cells that are baked side by side on a few threads of
/// their own (a 256 m forest bakes in a third of the time of one untiled mesh) and joined by Detour into
/// one mesh; paths and the crowd run across tile edges as across any polygon edge.
class NavBake {
public:
    /// The flag of every walkable polygon, which the query filters include.
    static constexpr unsigned short kWalkFlag = 1;
    /// Cells along a tile's side.
    static constexpr int kTileCells = 128;

    struct Input {
        NavMeshSettings settings;
        /// World-space triangles, three floats per vertex and three indices per triangle.
        std::vector<float> vertices;
        std::vector<int> indices;
        /// The folder of cached meshes; empty: no cache.
        std::string cacheDirectory;
        /// False to ignore a cached mesh (after Detour refused it) and bake afresh.
        bool readCache = true;
    };
    struct Output {
        /// The baked mesh (its tile grid and Detour's data of every tile), as cached; empty when the bake
        /// failed (`error` says why).
        std::vector<unsigned char> mesh;
        SurfaceGrid surface;
        std::string error;
        /// Problems with the cache, for the main thread to log.
        std::vector<std::string> warnings;
        bool fromCache = false;
        double seconds = 0.0;
    };

    /// Reads the mesh from the cache when a valid file is there, else bakes it and writes the file; then
    /// buckets the walkable triangles for the ground height. Stops early, failing, once `cancel` is set.
    static Output run(const Input& input, const std::atomic<bool>& cancel);

    /// Loads a baked `mesh` into `nav` (made with dtAllocNavMesh, not yet initialised); false when Detour
    /// refuses it or it is malformed.
    static bool load(const std::vector<unsigned char>& mesh, dtNavMesh& nav);

private:
    struct Grid;
    /// Bakes every tile of the grid on a few threads and packs the result; empty on failure with `error`.
    static std::vector<unsigned char> bakeTiles(const Input& input, const std::atomic<bool>& cancel,
                                                std::string& error);
    /// Voxelises the triangles over tile (tx, tz) and builds its Detour data; empty with no error for a
    /// tile with no walkable surface, empty with `error` set on failure.
    static std::vector<unsigned char> buildTile(const Input& input, const Grid& grid, int tx, int tz,
                                                const std::atomic<bool>& cancel, std::string& error);
};

}  // namespace ww
