/*
 * Welds vertices that share a position: a hash map gives each distinct corner one output index,
 * and the index list is rewritten through it with triangle order and winding kept.
 */
#include "engine/procgen/ShadowCaster.h"

#include <cstring>
#include <unordered_map>

namespace ww {

namespace {

/// A corner's position, bit for bit: faces that meet there were made from the same numbers.
struct Corner {
    glm::vec3 p;
    // Zero and minus zero differ here; the hash reads the same bits, so equal corners hash alike.
    bool operator==(const Corner& o) const { return std::memcmp(&p, &o.p, sizeof p) == 0; }
};

struct CornerHash {
    size_t operator()(const Corner& c) const {
        uint32_t bits[3];
        std::memcpy(bits, &c.p, sizeof bits);
        return (size_t(bits[0]) * 73856093u) ^ (size_t(bits[1]) * 19349663u) ^ (size_t(bits[2]) * 83492791u);
    }
};

}  // namespace

Mesh shadowCaster(const Mesh& mesh) {
    Mesh out;
    std::unordered_map<Corner, uint32_t, CornerHash> seen;
    out.indices.reserve(mesh.indices.size());
    for (uint32_t i : mesh.indices) {
        const Vertex& v = mesh.vertices[i];
        // The size is read before the push below, so a new corner's number is the slot its vertex
        // lands in. Two triangles of a quad with six separate vertices come out with four.
        const auto [it, added] = seen.try_emplace(Corner{v.position}, uint32_t(out.vertices.size()));
        if (added)
            out.vertices.push_back(v);
        out.indices.push_back(it->second);
    }
    out.markChanged();
    return out;
}

}  // namespace ww
