#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace ww {

/// One corner of a triangle: position and normal in the mesh's own space, a colour (0-1, multiplied with
/// the material's) and a texture coordinate.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

/// An axis-aligned box; empty while min > max.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    /// True until a point is added.
    bool empty() const { return min.x > max.x; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    /// Half the size along each axis.
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    /// Widens the box to take in `p`.
    void grow(glm::vec3 p);
    /// The box around this box after `m` (for culling).
    Bounds transformed(const glm::mat4& m) const;
    /// How far `p` lies outside the box, metres; 0 inside it.
    float distanceTo(glm::vec3 p) const;
};

struct GpuMesh;

/// Triangles with per-vertex colours, kept on the CPU always so headless runs build the same scenes. The GPU
/// copy is made lazily by the renderer on first draw and made again after `markChanged` or a lost context.
///
/// Edit `vertices` / `indices` directly, then call `markChanged()` (the builders do so).
class Mesh {
public:
    /// An empty mesh (draws nothing).
    Mesh();
    /// A mesh of these arrays, its bounds computed.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    ~Mesh();
    /// Copies the arrays; the copy gets a GPU upload of its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    /// Three indices per triangle, counter-clockwise seen from the front.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// For a mesh of a whole jointed model, drawn by a renderer with joints: per vertex, the index of the
    /// joint in whose space it lies. Empty for a mesh in its object's own space (every other mesh).
    std::vector<float> joints;

    /// Recomputes the bounds and schedules a new GPU upload. Call after editing the arrays.
    void markChanged();
    /// The box around every vertex, as of the last `markChanged`.
    const Bounds& bounds() const { return m_bounds; }
    /// For a jointed mesh, the box around each joint's vertices in that joint's space (empty boxes for
    /// joints without any), as of the last `markChanged`.
    const std::vector<Bounds>& jointBounds() const { return m_jointBounds; }
    /// Bumped by every `markChanged`; the GPU copy follows it.
    uint32_t version() const { return m_version; }
    /// Triangles in `indices`.
    size_t triangleCount() const { return indices.size() / 3; }

    /// Adds `other` transformed by `transform` with its colours multiplied by `tint`; normals follow the
    /// transform. Used to build trees, rocks and animals from parts.
    void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f),
                glm::vec4 tint = glm::vec4(1.0f));
    /// Adds `other` as the part of a jointed mesh that moves with joint `joint`, in that joint's space
    /// after `transform` (as `append`).
    void appendJoint(const Mesh& other, int joint, const glm::mat4& transform = glm::mat4(1.0f));
    /// Gives every triangle its own three vertices with the face normal: the faceted low-poly look.
    void flatten();
    /// Sets every vertex colour to `color`.
    void setColor(glm::vec4 color);

    /// The GPU copy (renderer use only); null until the renderer uploads it.
    GpuMesh* gpu() const { return m_gpu.get(); }
    /// Renderer use: replaces the GPU copy.
    void setGpu(std::unique_ptr<GpuMesh> gpu) const;

private:
    Bounds m_bounds;
    std::vector<Bounds> m_jointBounds;
    uint32_t m_version = 0;
    mutable std::unique_ptr<GpuMesh> m_gpu;
};

}  // namespace ww
