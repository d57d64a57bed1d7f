/*
 * Keeps a mesh's arrays together with the boxes derived from them. The operations here that edit
 * the arrays end in markChanged, which rebuilds the boxes from scratch and raises the version, so
 * both follow the data. appendJoint builds on append and then labels the new vertices with their
 * joint.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/GpuObjects.h"

namespace ww {

void Bounds::grow(glm::vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Bounds Bounds::transformed(const glm::mat4& m) const {
    if (empty())
        return *this;
    // Centre and extents: the new half-size is the absolute matrix times the old one (Arvo's method).
    const glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    const glm::vec3 e = extents();
    glm::vec3 half(0.0f);
    // A quarter turn about Y takes extents (2, 1, 3) to (3, 1, 2).
    for (int col = 0; col < 3; ++col)
        half += glm::abs(glm::vec3(m[col])) * e[col];
    return {c - half, c + half};
}

float Bounds::distanceTo(glm::vec3 p) const {
    // On each axis at most one difference is positive, and none is inside the box. For a box from
    // 0 to 1, the point (4, 5, 0.5) gives (3, 4, 0), a distance of 5.
    return glm::length(glm::max(glm::max(min - p, p - max), glm::vec3(0.0f)));
}

Mesh::Mesh() = default;

Mesh::Mesh(std::vector<Vertex> v, std::vector<uint32_t> i) : vertices(std::move(v)), indices(std::move(i)) {
    markChanged();
}

// Defined here because deleting the GPU copy needs the full GpuMesh type.
Mesh::~Mesh() = default;

Mesh::Mesh(const Mesh& other) : vertices(other.vertices), indices(other.indices), joints(other.joints) {
    markChanged();
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        joints = other.joints;
        markChanged();
    }
    return *this;
}

void Mesh::markChanged() {
    m_bounds = Bounds{};
    for (const Vertex& v : vertices)
        m_bounds.grow(v.position);
    m_jointBounds.clear();
    for (size_t i = 0; i < joints.size() && i < vertices.size(); ++i) {
        const size_t joint = size_t(joints[i]);
        // Sized by the highest joint in use: joints 0 and 3 alone give four boxes, with 1 and 2
        // left empty.
        if (joint >= m_jointBounds.size())
            m_jointBounds.resize(joint + 1);
        m_jointBounds[joint].grow(vertices[i].position);
    }
    ++m_version;
}

void Mesh::append(const Mesh& other, const glm::mat4& transform, glm::vec4 tint) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; the
    // transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Taken before the vertices are added, to shift the incoming indices: with 4 vertices present,
    // index 2 becomes 6.
    const uint32_t base = uint32_t(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        v.color *= tint;
        vertices.push_back(v);
    }
    // A mirroring transform turns triangles inside out; swap two corners to keep them facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
    markChanged();
}

void Mesh::appendJoint(const Mesh& other, int joint, const glm::mat4& transform) {
    // Vertices from before without a joint of their own stay with the first.
    joints.resize(vertices.size(), 0.0f);
    append(other, transform);
    // Only the vertices just appended lack a joint, so the resize labels those alone.
    joints.resize(vertices.size(), float(joint));
    // append already ran this, but before the new joints were set, so the joint boxes must be
    // rebuilt.
    markChanged();
}

void Mesh::flatten() {
    std::vector<Vertex> flat;
    std::vector<float> flatJoints;
    flat.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(n);
        // A triangle with almost no area has no usable face normal, so it keeps its first corner's
        // instead of dividing by about zero.
        const glm::vec3 normal = len > 1e-12f ? n / len : a.normal;
        a.normal = b.normal = c.normal = normal;
        flat.push_back(a);
        flat.push_back(b);
        flat.push_back(c);
        if (!joints.empty())
            flatJoints.insert(flatJoints.end(),
                              {joints[indices[i]], joints[indices[i + 1]], joints[indices[i + 2]]});
    }
    vertices = std::move(flat);
    joints = std::move(flatJoints);
    // No corner is shared any more, so the indices simply count up: two triangles sharing an edge
    // go from 4 vertices to 6.
    indices.resize(vertices.size());
    for (uint32_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    markChanged();
}

void Mesh::setColor(glm::vec4 color) {
    for (Vertex& v : vertices)
        v.color = color;
    // The bounds stay the same, but the version must rise for the GPU copy to pick up the colours.
    markChanged();
}

void Mesh::setGpu(std::unique_ptr<GpuMesh> gpu) const {
    m_gpu = std::move(gpu);
}

}  // namespace ww
