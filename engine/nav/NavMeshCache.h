#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ww {

struct NavMeshSettings;

/// Baked navigation meshes kept on disk, so the second load of a forest reads its mesh in milliseconds
/// instead of baking it again. A file is named after the hash of everything the bake reads (the input
/// triangles and the bake settings) and holds a header (magic, format version, that hash, the size and a
/// checksum of the data) before the Detour tile data. Safe to use from any thread: it touches only files
/// and what it is given.
class NavMeshCache {
public:
    /// The format of the files; raise it whenever the tile data or the bake changes meaning, so old files
    /// read as stale.
    static constexpr uint32_t kVersion = 2;

    /// A 64-bit hash (FNV-1a) of the bake's input: the settings that shape the mesh and the triangles.
    static uint64_t hash(const NavMeshSettings& settings, const std::vector<float>& vertices,
                         const std::vector<int>& indices);
    /// The file for `hash` in `directory`.
    static std::string fileFor(const std::string& directory, uint64_t hash);

    enum class Read {
        Missing,   // no file: bake
        Loaded,    // `tile` holds the cached data
        Rejected,  // the file is damaged or stale (`problem` says how): bake and write it again
    };
    /// Reads the cached tile data for `hash` from `path`.
    static Read read(const std::string& path, uint64_t hash, std::vector<unsigned char>& tile,
                     std::string& problem);
    /// Writes `tile` for `hash` to `path` (creating its folder) with an atomic replace; false when it
    /// could not be written.
    static bool write(const std::string& path, uint64_t hash, const std::vector<unsigned char>& tile);
};

}  // namespace ww
