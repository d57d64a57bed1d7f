// The scene's Bullet world and the bridge between it and the scene's components.
//
// Colliders join a build list when they are enabled and are made into Bullet objects lazily, at the next
// step or query, so a scene builder can add a collider and a rigid body in either order and set their
// fields first. Every collider owns its Bullet object: a btCollisionObject (static, or kinematic once
// moved), a btPairCachingGhostObject (trigger) or, for the first non-trigger collider of an object with a
// Rigidbody, a btRigidBody.
//
// Broadphase pairs are kept only where something can happen: a dynamic body with anything, or a trigger
// with a collider that moves. Static-static and kinematic-static pairs are never made, so a forest of
// trunks costs nothing per step while nothing moves among them. The character capsule needs no pairs: it
// moves by sweeps.

#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Contact.h"
#include "engine/physics/GroundQueries.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

/// Smooths contacts on the inner edges of meshes and heightfields, so bodies roll across them.
bool adjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                         const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    else if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    return true;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const BodyKind ka = kindOf(a), kb = kindOf(b);
    if (ka != BodyKind::Dynamic && kb != BodyKind::Dynamic) {
        const bool ta = ka == BodyKind::Trigger, tb = kb == BodyKind::Trigger;
        if (ta == tb)
            return false;
        if ((ta ? kb : ka) == BodyKind::Static)
            return false;
    }
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    return ca && cb && &ca->sceneObject() != &cb->sceneObject();
}

namespace {

/// Whether two objects touch or overlap, from Bullet's narrow phase.
struct TouchTest : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0.0f)
            touching = true;
        return 0;
    }
};

/// How many colliders built at once make the broadphase tree worth rebuilding.
constexpr size_t kRebuildTreeAfter = 64;
/// Steps after which Bullet's broadphase has moved objects that stay still into its tree of fixed ones.
constexpr int kStagingSteps = 3;
/// Leaves per branch below which a broadphase tree rebuild stops splitting and pairs them up instead.
constexpr int kSplitDownTo = 4;

/// The live, started components of `object`, gathered first since callbacks may add components.
std::vector<Component*> listeners(SceneObject& object) {
    std::vector<Component*> out;
    if (object.isDestroying() || !object.activeInHierarchy())
        return out;
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && c->hasStarted())
            out.push_back(c.get());
    return out;
}

bool usable(const Ref<Collider>& c) {
    return c && c->world() && !c->isDestroying();
}

}  // namespace

bool BySerial::operator()(const Collider* a, const Collider* b) const {
    return a->serial() < b->serial();
}

bool BySerial::operator()(const ColliderPair& a, const ColliderPair& b) const {
    if (a.first != b.first)
        return (*this)(a.first, b.first);
    return a.second != b.second && (*this)(a.second, b.second);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : m_scene(scene), m_impl(std::make_unique<Impl>()) {
    std::fill(std::begin(m_impl->masks), std::end(m_impl->masks), LayerMask::all);
    m_impl->world.setGravity(btVector3(0, -9.81f, 0));
    m_impl->world.setForceUpdateAllAabbs(false);
    m_impl->world.getPairCache()->setInternalGhostPairCallback(&m_impl->ghostPairs);
    m_impl->world.getPairCache()->setOverlapFilterCallback(&m_impl->filter);
    gContactAddedCallback = adjustInternalEdges;
}

PhysicsWorld::~PhysicsWorld() {
    for (Rigidbody* rb : m_impl->bodies) {
        rb->m_world = nullptr;
        rb->m_collider = nullptr;
    }
    for (Collider* c : m_colliders) {
        destroyBody(*c);
        c->m_world = nullptr;
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return m_impl->world;
}

glm::vec3 PhysicsWorld::gravity() const {
    return toGlm(m_impl->world.getGravity());
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    m_impl->world.setGravity(toBt(gravity));
}

void PhysicsWorld::setMaxSubSteps(int steps) {
    if (steps < 1) {
        Log::warning("PhysicsWorld: maxSubSteps {} is below 1; keeping {}", steps, m_maxSubSteps);
        return;
    }
    m_maxSubSteps = steps;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32);
    auto set = [&](int row, int col) {
        if (collide)
            m_impl->masks[row] |= LayerMask::of(col);
        else
            m_impl->masks[row] &= ~LayerMask::of(col);
    };
    const uint32_t maskA = m_impl->masks[a], maskB = m_impl->masks[b];
    set(a, b);
    set(b, a);
    if (m_impl->masks[a] == maskA && m_impl->masks[b] == maskB)
        return;
    // Built objects on either layer take the new mask in place: their shapes stay as they are, and a
    // fresh broadphase proxy drops the pairs the mask now rules out. Pending ones read it when built.
    size_t refiltered = 0;
    for (Collider* c : m_colliders) {
        ColliderState& st = *c->m_state;
        if (!st.object || !st.object->getBroadphaseHandle() || (st.builtLayer != a && st.builtLayer != b))
            continue;
        st.object->getBroadphaseHandle()->m_collisionFilterMask = int(m_impl->masks[st.builtLayer]);
        m_impl->world.refreshBroadphaseProxy(st.object.get());
        ++refiltered;
    }
    rebuildTreesAfter(refiltered);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32);
    return m_impl->masks[a] & LayerMask::of(b);
}

uint32_t PhysicsWorld::layerMask(int layer) const {
    assert(layer >= 0 && layer < 32);
    return m_impl->masks[layer];
}

// --- membership -------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    m_colliders.push_back(&collider);
    markObjectDirty(collider.sceneObject());
    markPending(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    // Leave the lists first, so that callbacks run below see the collider gone.
    std::erase(m_colliders, &collider);
    std::erase(m_impl->pending, &collider);
    collider.m_state->pending = false;
    collider.m_world = nullptr;
    std::erase_if(m_impl->contactPairs,
                  [&](const ColliderPair& p) { return p.first == &collider || p.second == &collider; });
    std::vector<Impl::TriggerEvent> exits;
    for (auto it = m_impl->triggerPairs.begin(); it != m_impl->triggerPairs.end();) {
        if (it->first == &collider || it->second == &collider) {
            exits.push_back({Ref<Collider>(it->first), Ref<Collider>(it->second), true});
            it = m_impl->triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    destroyBody(collider);
    markObjectDirty(collider.sceneObject());
    // Both sides hear the exit; the leaving side only if its object is still active (a destroyed or
    // deactivated object's components are already off and get nothing).
    for (auto& e : exits)
        sendTrigger(*e.trigger, *e.other, true);
}

void PhysicsWorld::addRigidbody(Rigidbody& body) {
    m_impl->bodies.push_back(&body);
    markObjectDirty(body.sceneObject());
}

void PhysicsWorld::removeRigidbody(Rigidbody& body) {
    std::erase(m_impl->bodies, &body);
    markObjectDirty(body.sceneObject());
    // The collider stays a Bullet body until it is rebuilt, but it no longer answers for this component,
    // which may be freed before then.
    if (body.m_collider)
        body.m_collider->m_state->rigidbody = nullptr;
    body.m_collider = nullptr;
    body.m_world = nullptr;
}

void PhysicsWorld::markPending(Collider& collider) {
    if (collider.m_state->pending || collider.m_world != this)
        return;
    collider.m_state->pending = true;
    m_impl->pending.push_back(&collider);
}

void PhysicsWorld::markObjectDirty(SceneObject& object) {
    for (Collider* c : object.getComponents<Collider>())
        if (c->m_world == this)
            markPending(*c);
}

// --- building ---------------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::bodyFor(const Collider& collider) const {
    if (collider.isTrigger)
        return nullptr;
    auto* rb = collider.sceneObject().getComponent<Rigidbody>();
    if (!rb || rb->m_world != this)
        return nullptr;
    for (Collider* c : collider.sceneObject().getComponents<Collider>())
        if (c->m_world == this && !c->isTrigger)
            return c == &collider ? rb : nullptr;
    return nullptr;
}

void PhysicsWorld::buildPending() {
    // Building may mark more (a body choosing its shape); take the list each round.
    size_t built = 0;
    while (!m_impl->pending.empty()) {
        auto list = std::move(m_impl->pending);
        m_impl->pending.clear();
        for (Collider* c : list) {
            c->m_state->pending = false;
            if (c->m_world == this)
                build(*c);
        }
        built += list.size();
    }
    rebuildTreesAfter(built);
}

/// A scene's worth of proxies inserted one by one makes a lopsided tree; rebuild it after `inserted` of
/// them so rays and sweeps through a forest stay cheap. Rebuilt once before the next step rather than at
/// once, so a load that builds its colliders batch by batch rebuilds the whole tree once and not after
/// every batch. Bullet moves resting objects into a second tree, one by one, over its next steps, so that
/// tree is rebuilt once they are all there.
void PhysicsWorld::rebuildTreesAfter(size_t inserted) {
    if (inserted >= kRebuildTreeAfter)
        m_impl->optimizeBeforeStep = true;
}

void PhysicsWorld::rebuildTrees() {
    // Split all the way down: Bullet's default pairs up the last 128 leaves of each branch by trying every
    // pair, which takes tens of milliseconds over a forest's thousands of colliders.
    for (btDbvt& tree : m_impl->broadphase.m_sets)
        tree.optimizeTopDown(kSplitDownTo);
}

void PhysicsWorld::destroyBody(Collider& collider) {
    ColliderState& st = *collider.m_state;
    if (st.object) {
        if (btRigidBody* rb = st.rigid())
            m_impl->world.removeRigidBody(rb);
        else
            m_impl->world.removeCollisionObject(st.object.get());
    }
    if (st.rigidbody && st.rigidbody->m_collider == &collider)
        st.rigidbody->m_collider = nullptr;
    st.rigidbody = nullptr;
    st.object.reset();
    st.compound.reset();
    st.shape.reset();
    st.cylinders = {};
    st.meshArray.reset();
    st.edgeInfo.reset();
    st.shapeOffset = glm::vec3(0.0f);
}

btTransform PhysicsWorld::objectPose(const Collider& c, bool withOffset) const {
    const ColliderState& st = *c.m_state;
    const glm::quat rot = c.alwaysKinematic() ? glm::quat(1, 0, 0, 0) : st.rotation;
    glm::vec3 pos = st.position;
    if (withOffset)
        pos += st.rotation * ((c.center + st.shapeOffset) * st.builtScale);
    return btTransform(toBt(rot), toBt(pos));
}

void PhysicsWorld::build(Collider& c) {
    ColliderState& st = *c.m_state;
    // A rebuilt body keeps its motion.
    glm::vec3 velocity(0.0f), spin(0.0f);
    if (btRigidBody* old = st.rigid()) {
        velocity = toGlm(old->getLinearVelocity());
        spin = toGlm(old->getAngularVelocity());
    }
    destroyBody(c);

    Transform& t = c.transform();
    st.teleported = true;
    st.position = t.position();
    st.rotation = t.rotation();
    st.builtScale = t.lossyScale();
    st.builtCenter = c.center;
    st.builtTrigger = c.isTrigger;
    st.builtLayer = c.sceneObject().layer();
    c.buildShape(st, st.builtScale);
    assert(st.shape && "Collider::buildShape must make a shape");

    const int group = int(LayerMask::of(st.builtLayer));
    const int mask = int(m_impl->masks[st.builtLayer]);
    Rigidbody* rb = bodyFor(c);
    if (rb) {
        buildRigidBody(c, *rb, group, mask);
        if (btRigidBody* body = st.rigid()) {
            body->setLinearVelocity(toBt(velocity));
            body->setAngularVelocity(toBt(spin));
        }
    } else if (c.isTrigger) {
        auto ghost = std::make_unique<btPairCachingGhostObject>();
        ghost->setCollisionShape(st.shape.get());
        ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        st.kind = BodyKind::Trigger;
        st.object = std::move(ghost);
    } else {
        st.object = std::make_unique<btCollisionObject>();
        st.object->setCollisionShape(st.shape.get());
        st.kind = c.alwaysKinematic() ? BodyKind::Kinematic : BodyKind::Static;
        int flags = st.kind == BodyKind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                   : btCollisionObject::CF_STATIC_OBJECT;
        if (st.edgeInfo)
            flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        st.object->setCollisionFlags(flags);
        // Asleep as Bullet keeps its static bodies, so the step leaves its bounds alone.
        if (st.kind == BodyKind::Static)
            st.object->setActivationState(ISLAND_SLEEPING);
    }
    st.object->setUserPointer(&c);
    st.object->setUserIndex(int(st.kind));
    if (!st.rigid()) {
        st.object->setWorldTransform(objectPose(c, true));
        m_impl->world.addCollisionObject(st.object.get(), group, mask);
    }
    if (st.shape->getShapeType() == TERRAIN_SHAPE_PROXYTYPE)
        m_impl->heightfields.push_back(&c);
    if (isGroundShape(*st.shape))
        m_impl->grounds.push_back(&c);
}

void PhysicsWorld::buildRigidBody(Collider& c, Rigidbody& rb, int group, int mask) {
    ColliderState& st = *c.m_state;
    bool kinematic = rb.isKinematic;
    if (c.concave() && !kinematic) {
        Log::warning(
            "Rigidbody on \"{}\": a {} cannot fall or tumble, so the body is kinematic; use a box, sphere, "
            "capsule or cylinder collider for a dynamic body",
            c.sceneObject().name(), c.typeName());
        kinematic = true;
    }
    btCollisionShape* shape = st.shape.get();
    const glm::vec3 offset = (c.center + st.shapeOffset) * st.builtScale;
    if (offset != glm::vec3(0.0f)) {
        st.compound = std::make_unique<btCompoundShape>(false, 1);
        st.compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(offset)), shape);
        shape = st.compound.get();
    }
    const float mass = kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic)
        shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = objectPose(c, false);
    info.m_friction = 0.6f;
    auto body = std::make_unique<btRigidBody>(info);
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Fast small bodies (arrows, grenades) would pass through thin trunks between two steps.
        btVector3 lo, hi;
        st.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        const float smallest = std::min({extent.x(), extent.y(), extent.z()});
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    if (st.edgeInfo)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    st.kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    st.rigidbody = &rb;
    rb.m_collider = &c;
    rb.m_builtMass = rb.mass;
    rb.m_builtKinematic = rb.isKinematic;
    body->setUserPointer(&c);
    body->setUserIndex(int(st.kind));
    btRigidBody* raw = body.get();
    st.object = std::move(body);
    m_impl->world.addRigidBody(raw, group, mask);
    applyBodySettings(rb, *raw);
}

void PhysicsWorld::applyBodySettings(Rigidbody& rb, btRigidBody& body) {
    // Bullet's damping is the fraction of speed lost per second; drag here loses drag x dt per step.
    auto damping = [](float drag) {
        return std::clamp(1.0f - std::pow(1.0f + drag * fixedStep, -1.0f / fixedStep), 0.0f, 1.0f);
    };
    body.setDamping(damping(std::max(rb.drag, 0.0f)), damping(std::max(rb.angularDrag, 0.0f)));
    const bool gravityOn = rb.useGravity;
    const bool wasOn = !(body.getFlags() & BT_DISABLE_WORLD_GRAVITY);
    if (gravityOn != wasOn) {
        body.setFlags(gravityOn ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.activate(true);
    }
    body.setGravity(gravityOn ? m_impl->world.getGravity() : btVector3(0, 0, 0));
}

bool PhysicsWorld::outdated(const Collider& c) const {
    return settingsOutdated(c) || c.transform().lossyScale() != c.m_state->builtScale;
}

bool PhysicsWorld::settingsOutdated(const Collider& c) const {
    const ColliderState& st = *c.m_state;
    if (c.shapeOutdated() || c.center != st.builtCenter || c.isTrigger != st.builtTrigger ||
        c.sceneObject().layer() != st.builtLayer)
        return true;
    return st.rigidbody && (st.rigidbody->mass != st.rigidbody->m_builtMass ||
                            st.rigidbody->isKinematic != st.rigidbody->m_builtKinematic);
}

// --- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::runPhase(FramePhase phase) {
    if (phase != FramePhase::Physics)
        return;
    m_accumulator += m_scene.engine().time().deltaTime();
    int steps = 0;
    // A hair of tolerance: sixtieths summed in floats fall just short of a whole step.
    while (m_accumulator >= fixedStep - 1e-6 && steps < m_maxSubSteps) {
        step(fixedStep);
        m_accumulator -= fixedStep;
        ++steps;
    }
    if (m_accumulator >= fixedStep)
        m_accumulator = 0.0;  // a backlog past the cap is dropped
    if (m_accumulator < 0.0)
        m_accumulator = 0.0;
}

void PhysicsWorld::pushPose(Collider& c) {
    ColliderState& st = *c.m_state;
    if (!st.object)
        return;
    st.object->setWorldTransform(objectPose(c, !st.rigid()));
    if (btRigidBody* rb = st.rigid()) {
        if (st.kind == BodyKind::Dynamic) {
            rb->setInterpolationWorldTransform(rb->getWorldTransform());
            rb->activate(true);
        }
    }
    m_impl->world.updateSingleAabb(st.object.get());
}

void PhysicsWorld::syncTransforms() {
    buildPending();
    for (Collider* c : m_colliders) {
        ColliderState& st = *c->m_state;
        if (settingsOutdated(*c)) {
            markPending(*c);
            continue;
        }
        // Most colliders (the trunks, the rocks, the ground) never move: their transforms say so without
        // their poses being read.
        const Transform& t = c->transform();
        const uint32_t version = t.poseVersion();
        if (version != 0 && version == st.poseVersion)
            continue;
        if (t.lossyScale() != st.builtScale) {
            markPending(*c);
            continue;
        }
        st.poseVersion = t.poseVersion();
        if (!st.object)
            continue;
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        if (p == st.position && q == st.rotation)
            continue;
        st.position = p;
        st.rotation = q;
        st.teleported = true;
        // A static collider moved by game code is kinematic from now on.
        if (st.kind == BodyKind::Static) {
            st.kind = BodyKind::Kinematic;
            st.object->setUserIndex(int(st.kind));
            st.object->setCollisionFlags(
                (st.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                btCollisionObject::CF_KINEMATIC_OBJECT);
            st.object->setActivationState(ACTIVE_TAG);
        }
        pushPose(*c);
    }
    // Those whose settings changed are built anew at their current poses.
    buildPending();
}

void PhysicsWorld::step(float seconds) {
    syncTransforms();
    // A scene still building adds more each frame: its trees are rebuilt once, when it is whole.
    if (m_impl->optimizeBeforeStep && !m_scene.isLoading()) {
        m_impl->optimizeBeforeStep = false;
        rebuildTrees();
        m_impl->optimizeAfterSteps = kStagingSteps;
    }
    for (Rigidbody* rb : m_impl->bodies) {
        btRigidBody* body = rb->m_collider ? rb->m_collider->m_state->rigid() : nullptr;
        if (!body)
            continue;
        applyBodySettings(*rb, *body);
        rb->m_preStepVelocity = toGlm(body->getLinearVelocity());
        if (rb->m_force != glm::vec3(0.0f) || rb->m_torque != glm::vec3(0.0f)) {
            body->applyCentralForce(toBt(rb->m_force));
            body->applyTorque(toBt(rb->m_torque));
            body->activate(true);
        }
        rb->m_force = rb->m_torque = glm::vec3(0.0f);
    }
    m_impl->world.stepSimulation(seconds, 0);
    if (m_impl->optimizeAfterSteps > 0 && --m_impl->optimizeAfterSteps == 0)
        rebuildTrees();
    ++m_stepCount;
    writeBack();
    dispatchEvents();
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* rb : m_impl->bodies) {
        Collider* c = rb->m_collider;
        if (!c || c->m_state->kind != BodyKind::Dynamic)
            continue;
        ColliderState& st = *c->m_state;
        const btTransform& pose = st.object->getWorldTransform();
        st.position = toGlm(pose.getOrigin());
        st.rotation = glm::normalize(toGlm(pose.getRotation()));
        c->transform().setPosition(st.position);
        c->transform().setRotation(st.rotation);
        // Read back what the transform holds, so float round-off is not taken for a teleport.
        st.position = c->transform().position();
        st.rotation = c->transform().rotation();
    }
}

// --- events -------------------------------------------------------------------------------------------

void PhysicsWorld::sendTrigger(Collider& trigger, Collider& other, bool exit) {
    auto call = [&](SceneObject& object, Collider& arg) {
        for (Component* comp : listeners(object)) {
            if (comp->isDestroying() || !comp->isActiveAndEnabled())
                continue;
            if (exit)
                comp->onTriggerExit(arg);
            else
                comp->onTriggerStay(arg);
        }
    };
    call(trigger.sceneObject(), other);
    call(other.sceneObject(), trigger);
}

void PhysicsWorld::dispatchEvents() {
    ColliderPairs now;
    for (Collider* c : m_colliders) {
        ColliderState& st = *c->m_state;
        if (st.kind != BodyKind::Trigger || !st.object)
            continue;
        auto* ghost = static_cast<btPairCachingGhostObject*>(st.object.get());
        for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
            btCollisionObject* other = ghost->getOverlappingObject(i);
            Collider* oc = colliderOf(other);
            if (!oc || kindOf(other) == BodyKind::Trigger)
                continue;
            // The ghost's list is only bounding-box overlap; the narrow phase confirms it.
            TouchTest test;
            m_impl->world.contactPairTest(ghost, other, test);
            if (test.touching)
                now.insert({c, oc});
        }
    }
    std::vector<Impl::TriggerEvent> triggers;
    for (const auto& p : m_impl->triggerPairs)
        if (!now.count(p))
            triggers.push_back({Ref<Collider>(p.first), Ref<Collider>(p.second), true});
    for (const auto& p : now)
        triggers.push_back({Ref<Collider>(p.first), Ref<Collider>(p.second), false});
    m_impl->triggerPairs = std::move(now);

    std::vector<Impl::ContactEvent> contacts;
    ColliderPairs touching;
    for (int i = 0; i < m_impl->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = m_impl->dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0)
            continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        if (kindOf(oa) == BodyKind::Trigger || kindOf(ob) == BodyKind::Trigger)
            continue;
        Collider* a = colliderOf(oa);
        Collider* b = colliderOf(ob);
        if (!a || !b)
            continue;
        const ColliderPair key = BySerial()(a, b) ? ColliderPair(a, b) : ColliderPair(b, a);
        touching.insert(key);
        if (m_impl->contactPairs.count(key))
            continue;
        int deepest = 0;
        for (int k = 1; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance())
                deepest = k;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        auto velocityOf = [](Collider* c) {
            Rigidbody* rb = c->attachedRigidbody();
            return rb ? rb->m_preStepVelocity : glm::vec3(0.0f);
        };
        contacts.push_back({Ref<Collider>(a), Ref<Collider>(b),
                            toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                            toGlm(pt.m_normalWorldOnB), velocityOf(a), velocityOf(b)});
    }
    m_impl->contactPairs = std::move(touching);
    // Manifolds come in Bullet's pair-cache order; the serials give one that does not depend on it. Each
    // contact is seen from the side with the lower serial first.
    for (auto& e : contacts) {
        if (e.a->serial() < e.b->serial())
            continue;
        std::swap(e.a, e.b);
        std::swap(e.velocityA, e.velocityB);
        e.normalOnB = -e.normalOnB;
    }
    std::sort(contacts.begin(), contacts.end(), [](const auto& x, const auto& y) {
        return BySerial()(ColliderPair(x.a.get(), x.b.get()), ColliderPair(y.a.get(), y.b.get()));
    });

    // Callbacks may deactivate or destroy colliders: every event checks that both sides are still here.
    for (auto& e : triggers) {
        if (!usable(e.trigger) || !usable(e.other))
            continue;
        if (!e.exit && !m_impl->triggerPairs.count({e.trigger.get(), e.other.get()}))
            continue;
        sendTrigger(*e.trigger, *e.other, e.exit);
    }
    for (auto& e : contacts) {
        if (!usable(e.a) || !usable(e.b))
            continue;
        sendContact(*e.a, *e.b, e.point, e.normalOnB, e.velocityA - e.velocityB);
        if (!usable(e.a) || !usable(e.b))
            continue;
        sendContact(*e.b, *e.a, e.point, -e.normalOnB, e.velocityB - e.velocityA);
    }
}

void PhysicsWorld::sendContact(Collider& self, Collider& other, glm::vec3 point, glm::vec3 normal,
                               glm::vec3 relativeVelocity) {
    Contact contact;
    contact.collider = &other;
    contact.thisCollider = &self;
    contact.point = point;
    contact.normal = normal;
    contact.relativeVelocity = relativeVelocity;
    for (Component* comp : listeners(self.sceneObject()))
        if (!comp->isDestroying() && comp->isActiveAndEnabled())
            comp->onContact(contact);
}

}  // namespace ww
