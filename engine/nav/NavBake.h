#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/SurfaceGrid.h"

namespace ww {

/// One bake of a navigation mesh as it runs on a worker thread. It owns its input (copied out of the
/// scene on the main thread) and touches nothing else but the cache files, so it needs no locks; the
/// main thread takes the output over when it is ready.
class NavBake {
public:
    /// The flag of every walkable polygon, which the query filters include.
    static constexpr unsigned short kWalkFlag = 1;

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
        /// Detour tile data; empty when the bake failed (`error` says why).
        std::vector<unsigned char> tile;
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

private:
    /// Voxelises the triangles and builds Detour tile data; empty on failure with `error` set.
    static std::vector<unsigned char> buildTile(const Input& input, const std::atomic<bool>& cancel,
                                                std::string& error);
};

}  // namespace ww
