#pragma once

// Internal to engine/physics: the Bullet side of PhysicsWorld, shared by its source files.

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"

namespace ww {

using ColliderPair = std::pair<Collider*, Collider*>;

/// Orders colliders, and pairs of them, by serial number, so events and query results come in the same
/// order on every run (addresses differ from run to run).
struct BySerial {
    bool operator()(const Collider* a, const Collider* b) const;
    bool operator()(const ColliderPair& a, const ColliderPair& b) const;
};
using ColliderPairs = std::set<ColliderPair, BySerial>;

/// Keeps broadphase pairs only where a dynamic body or a trigger can be affected.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btGhostPairCallback ghostPairs;
    PairFilter filter;
    std::vector<Collider*> pending;
    std::vector<Collider*> heightfields;
    std::vector<Collider*> grounds;  // heightfields and meshes
    std::vector<Rigidbody*> bodies;
    ColliderPairs triggerPairs;  // (trigger, other)
    ColliderPairs contactPairs;  // (lower serial, higher serial)
    uint32_t masks[32];
    /// A large build since the last step: the broadphase trees are rebuilt before the next one.
    bool optimizeBeforeStep = false;
    /// Steps until the broadphase trees are rebuilt after a large build; 0 when none is due.
    int optimizeAfterSteps = 0;

    struct TriggerEvent {
        Ref<Collider> trigger, other;
        bool exit;
    };
    struct ContactEvent {
        Ref<Collider> a, b;
        glm::vec3 point, normalOnB, velocityA, velocityB;
    };
};

}  // namespace ww
