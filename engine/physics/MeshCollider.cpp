/*
 * Turns a triangle list into a Bullet BVH shape with inner-edge data. buildShape records the array
 * sizes, rejects bad indices, then fills the ColliderState buffers the shape reads in place;
 * shapeOutdated later compares those sizes to ask for a rebuild. localTriangles hands out the same
 * triangles without the scale.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderState.h"
#include "engine/platform/Log.h"

namespace ww {

namespace {
/// An empty shape for a mesh with nothing valid in it, so the collider still has a body.
std::unique_ptr<btCollisionShape> emptyShape() {
    return std::make_unique<btEmptyShape>();
}
}  // namespace

bool MeshCollider::valid() const {
    // Zero is a multiple of three, so the size test is what rejects an empty mesh.
    return indices.size() >= 3 && indices.size() % 3 == 0 &&
           std::all_of(indices.begin(), indices.end(),
                       [&](int i) { return i >= 0 && size_t(i) < vertices.size(); });
}

bool MeshCollider::shapeOutdated() const {
    return vertices.size() != m_builtVertices || indices.size() != m_builtIndices;
}

void MeshCollider::buildShape(ColliderState& state, glm::vec3 scale) {
    // Recorded even for a bad mesh, so it is reported once and not rebuilt at every sync.
    m_builtVertices = vertices.size();
    m_builtIndices = indices.size();
    if (!valid()) {
        Log::error(
            "MeshCollider on \"{}\": {} indices into {} vertices do not make triangles; give three valid "
            "indices per triangle",
            sceneObject().name(), indices.size(), vertices.size());
        state.shape = emptyShape();
        return;
    }
    state.meshVertices.clear();
    for (glm::vec3 v : vertices) {
        const glm::vec3 s = v * scale;
        state.meshVertices.insert(state.meshVertices.end(), {s.x, s.y, s.z});
    }
    state.meshIndices = indices;
    // Bullet keeps these pointers, so both buffers must stay in place while the shape lives.
    state.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        int(indices.size() / 3), state.meshIndices.data(), int(3 * sizeof(int)), int(vertices.size()),
        state.meshVertices.data(), int(3 * sizeof(btScalar)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(state.meshArray.get(), true);
    state.edgeInfo = std::make_unique<btTriangleInfoMap>();
    // Also gives the map to the mesh, so the state must hold both together.
    btGenerateInternalEdgeInfo(mesh.get(), state.edgeInfo.get());
    state.shape = std::move(mesh);
}

void MeshCollider::localTriangles(std::vector<glm::vec3>& outVertices, std::vector<int>& outIndices) const {
    if (!valid())
        return;
    // Shifts indices past the caller's vertices: with 4 already there, index 2 becomes 6.
    const int base = int(outVertices.size());
    outVertices.insert(outVertices.end(), vertices.begin(), vertices.end());
    for (int i : indices)
        outIndices.push_back(base + i);
}

}  // namespace ww
