#pragma once

// Internal to engine/physics: the Bullet side of a collider. Nothing outside this folder includes it.

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace ww {

class Collider;
class Rigidbody;

/// How a collider's Bullet object takes part; kept in the object's user index for the pair filter.
enum class BodyKind { Static = 0, Kinematic = 1, Dynamic = 2, Trigger = 3 };

/// The Bullet objects of one collider and the data its shape points into.
struct ColliderState {
    /// The shapes a group's compound points into; declared first, so it outlives the compound.
    std::vector<btCylinderShape> cylinders;
    std::unique_ptr<btCollisionShape> shape;
    /// Wraps `shape` at the centre offset when a rigid body moves the collider.
    std::unique_ptr<btCompoundShape> compound;
    /// A btCollisionObject, btPairCachingGhostObject (trigger) or btRigidBody.
    std::unique_ptr<btCollisionObject> object;
    BodyKind kind = BodyKind::Static;
    Rigidbody* rigidbody = nullptr;
    /// Where the shape's own origin sits from the collider's centre, object-local metres before scale.
    glm::vec3 shapeOffset{0.0f};

    std::vector<float> heights;
    /// Squares per side of a heightfield's grid.
    int gridCells = 0;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;

    glm::vec3 builtCenter{0.0f};
    glm::vec3 builtScale{1.0f};
    bool builtTrigger = false;
    int builtLayer = 0;
    /// The object's pose as last pushed into Bullet or written back from it.
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    /// Placed by game code or built anew since the character capsule last moved it.
    bool teleported = true;
    /// Waiting in the world's build list.
    bool pending = false;
    /// The transform's pose version when the pose was last compared with `position` and `rotation`; 0
    /// before the first time.
    uint32_t poseVersion = 0;

    btRigidBody* rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
};

inline btVector3 toBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Collider* colliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}
inline BodyKind kindOf(const btCollisionObject* o) {
    return BodyKind(o->getUserIndex());
}

}  // namespace ww
