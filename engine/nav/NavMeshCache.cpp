/*
 * Turns a bake's input into a 64-bit key, then stores and fetches tile bytes under that key. The
 * key goes into the file name and again into the header, so read can tell when a file holds the
 * result of some other input. write fills in each header field that read later compares, so the
 * two must change together. No state is kept between calls.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/nav/NavMesh.h"
#include "engine/platform/FileSystem.h"

namespace ww {

namespace {

constexpr char kMagic[4] = {'W', 'W', 'N', 'V'};

// Copied to and from disk as raw memory, so field order and sizes are the file format: 4 + 4 + 8 +
// 8 + 8 = 32 bytes, in the machine's own byte order.
struct Header {
    char magic[4];
    uint32_t version;
    uint64_t hash;
    uint64_t size;
    uint64_t checksum;
};

/// FNV-1a, 64 bits: fast, and stable from run to run and build to build.
class Fnv {
public:
    void add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            m_value = (m_value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the value's bytes in memory, so T must have no padding and no pointers.
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 14695981039346656037ull;
};

uint64_t checksum(const unsigned char* data, size_t size) {
    Fnv f;
    f.add(data, size);
    return f.value();
}

}  // namespace

uint64_t NavMeshCache::hash(const NavMeshSettings& s, const std::vector<float>& vertices,
                            const std::vector<int>& indices) {
    Fnv f;
    f.add(kVersion);
    // Field by field (maxAgents is the crowd's, not the bake's).
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentClimb, s.agentMaxSlope,
                    s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        f.add(v);
    f.add(s.regionMinSize);
    f.add(s.regionMergeSize);
    // The counts mark where each array ends; without them, bytes moved from the vertices to the
    // indices could give the same hash.
    f.add(vertices.size());
    f.add(vertices.data(), vertices.size() * sizeof(float));
    f.add(indices.size());
    f.add(indices.data(), indices.size() * sizeof(int));
    return f.value();
}

std::string NavMeshCache::fileFor(const std::string& directory, uint64_t hash) {
    // 16 hex digits, 8 characters of extension and the terminator take 25 of the 32 bytes. Zero
    // padding keeps names equally long: 0x2a becomes 000000000000002a.navmesh.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(hash));
    return FileSystem::join(directory, name);
}

NavMeshCache::Read NavMeshCache::read(const std::string& path, uint64_t hash,
                                      std::vector<unsigned char>& tile, std::string& problem) {
    // Cleared first, so tile stays empty unless the result is Loaded.
    tile.clear();
    // The cache is a file of the data directory, never a shipped asset, so it is read with the standard
    // library: SDL's file calls keep error text per thread, which a worker thread would leak.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Read::Missing;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that exists but cannot be opened ends here.
    if (!in.good() && !in.eof()) {
        problem = "it cannot be read";
        return Read::Rejected;
    }
    Header h{};
    if (bytes.size() < sizeof h) {
        problem = "it is shorter than its header";
        return Read::Rejected;
    }
    std::memcpy(&h, bytes.data(), sizeof h);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof h;
    const size_t size = bytes.size() - sizeof h;
    // The first mismatch gives the reason; the checksum comes last because it has to walk all the
    // data. problem must be empty on entry, since the test after this chain takes any text in it
    // as a rejection.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        problem = "it is not a navigation mesh file";
    else if (h.version != kVersion)
        problem = "it has format version " + std::to_string(h.version) + ", not " + std::to_string(kVersion);
    else if (h.hash != hash)
        problem = "it was baked from other geometry or settings";
    else if (h.size != size)
        problem = "it holds " + std::to_string(size) + " bytes of data, not " + std::to_string(h.size);
    else if (h.checksum != checksum(data, size))
        problem = "its data does not match its checksum";
    if (!problem.empty())
        return Read::Rejected;
    tile.assign(data, data + size);
    return Read::Loaded;
}

bool NavMeshCache::write(const std::string& path, uint64_t hash, const std::vector<unsigned char>& tile) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.hash = hash;
    h.size = tile.size();
    h.checksum = checksum(tile.data(), tile.size());
    std::string bytes(sizeof h + tile.size(), '\0');
    std::memcpy(bytes.data(), &h, sizeof h);
    std::memcpy(bytes.data() + sizeof h, tile.data(), tile.size());
    const std::string directory = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent folder, so there is nothing to create.
    return (directory.empty() || FileSystem::makeDirectories(directory)) &&
           FileSystem::writeTextAtomic(path, bytes);
}

}  // namespace ww
