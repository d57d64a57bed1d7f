// PhysicsWorld's queries: rays, sphere casts, sphere overlaps, and the character capsule's ground queries.

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/Collider.h"
#include "engine/physics/GroundQueries.h"
#include "engine/physics/HeightfieldRay.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/PrimitiveRay.h"
#include "engine/physics/QueryFilter.h"
#include "engine/platform/Log.h"

namespace ww {

namespace {

// Tells terrain apart by its Bullet shape type, so that the Bullet ray paths below can skip it and
// leave it to rayHeightfield. It reads the object's own shape, so the proxy's client object must
// already have one.
bool isHeightfield(const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

// Packs a Bullet hit, already in world space, into a RayResult. The fraction stays relative to
// whatever segment was tested, and the caller scales it.
RayResult toResult(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float fraction) {
    return {object, toGlm(point), toGlm(normal), fraction};
}

/// The nearest hit of one ray, walking the broadphase's trees itself: boxes, spheres, capsules and
/// cylinders get closed-form tests (PrimitiveRay.h), other shapes Bullet's own. Heightfields are left to
/// rayHeightfield (see HeightfieldRay.h).
class NearestRay {
public:
    // Stores the inverse of each component of the segment for the box tests in enter. An axis
    // along which the ray hardly moves gets a huge finite number instead of infinity, because zero
    // times infinity would give NaN when the start lies exactly on a box face. With the finite
    // number, a start outside that slab still puts the entry far beyond 1, and a start inside it
    // leaves the other axes to decide.
    NearestRay(glm::vec3 from, glm::vec3 to, const QueryFilter& filter)
        : m_from(from), m_to(to), m_filter(filter) {
        const glm::vec3 d = to - from;
        for (int i = 0; i < 3; ++i)
            m_inverse[i] = std::abs(d[i]) < 1e-12f ? BT_LARGE_FLOAT : 1.0f / d[i];
    }

    /// Walks a broadphase tree nearest node first, never into a node beyond the nearest hit so far.
    void walk(const btDbvtNode* root) {
        // A broadphase tree with no objects has a null root.
        if (!root)
            return;
        struct Entry {
            const btDbvtNode* node;
            float enter;
        };
        // The stack keeps its memory between rays on the same thread, so a walk seldom allocates.
        // It has to be cleared first, and nothing called from process may start another walk,
        // since both would share it.
        thread_local std::vector<Entry> stack;
        stack.clear();
        if (float t = enter(root); t <= reach())
            stack.push_back({root, t});
        while (!stack.empty()) {
            const Entry e = stack.back();
            stack.pop_back();
            // The hit may have come nearer since this entry was pushed: a node entered at 0.6 is
            // dropped here once something has been hit at 0.3.
            if (e.enter > reach())
                continue;
            // Only leaves carry a proxy in data; inner nodes have two children instead, so this
            // check must come before childs is read.
            if (e.node->isleaf()) {
                process(static_cast<const btBroadphaseProxy*>(e.node->data));
                continue;
            }
            const float t0 = enter(e.node->childs[0]), t1 = enter(e.node->childs[1]);
            // The nearer child goes on top, to be visited first.
            const bool firstNear = t0 <= t1;
            const Entry nearChild{e.node->childs[firstNear ? 0 : 1], firstNear ? t0 : t1};
            const Entry farChild{e.node->childs[firstNear ? 1 : 0], firstNear ? t1 : t0};
            // A missed box reports 2, which is above any reach, so this one comparison drops both
            // misses and boxes behind the nearest hit.
            if (farChild.enter <= reach())
                stack.push_back(farChild);
            if (nearChild.enter <= reach())
                stack.push_back(nearChild);
        }
    }

    bool found() const { return m_found; }
    const RayResult& best() const { return m_best; }

private:
    /// The fraction of the ray at which it enters the node's box; above 1 when it misses.
    float enter(const btDbvtNode* node) const {
        const btVector3& lo = node->volume.Mins();
        const btVector3& hi = node->volume.Maxs();
        float t0 = 0.0f, t1 = 1.0f;
        for (int i = 0; i < 3; ++i) {
            float a = (lo[i] - m_from[i]) * m_inverse[i], b = (hi[i] - m_from[i]) * m_inverse[i];
            if (a > b)
                std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        return t0 <= t1 ? t0 : 2.0f;
    }

    // The limit for the rest of the search: the whole segment until something is hit, then the
    // nearest hit. It carries over from one walk to the next, so a hit in the first tree also
    // prunes the second.
    float reach() const { return m_found ? m_best.fraction : 1.0f; }

    // Tests the object behind a leaf. Parts of a compound are tested one level deep, and each hit
    // is recorded against the owning object, so that colliderOf works on the result whichever part
    // was struck.
    void process(const btBroadphaseProxy* proxy) {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!m_filter.accepts(o) || isHeightfield(proxy))
            return;
        const btCollisionShape& shape = *o->getCollisionShape();
        const btTransform& pose = o->getWorldTransform();
        if (shape.isCompound()) {
            // A group (trunks) or a body's shape moved off its centre: each part as an object of its own.
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                test(o, *compound.getChildShape(i), pose * compound.getChildTransform(i));
            return;
        }
        test(o, shape, pose);
    }

    /// The ray against one shape of object `o`, placed at `pose`.
    void test(const btCollisionObject* o, const btCollisionShape& shape, const btTransform& pose) {
        // The closed-form test runs in the shape's space. A rigid pose keeps proportions along the
        // segment, so its fraction can be compared with world-space ones and gives the world point
        // directly from m_from and m_to. The normal is only rotated, since a direction must not
        // pick up the pose's translation.
        if (hasPrimitiveRay(shape)) {
            auto hit =
                rayPrimitive(shape, toGlm(pose.invXform(toBt(m_from))), toGlm(pose.invXform(toBt(m_to))));
            if (hit && (!m_found || hit->fraction < m_best.fraction))
                keep({o, m_from + (m_to - m_from) * hit->fraction, toGlm(pose.getBasis() * toBt(hit->normal)),
                      hit->fraction});
            return;
        }
        btCollisionWorld::ClosestRayResultCallback cb(toBt(m_from), toBt(m_to));
        // The shape and pose are passed separately from the object, so a compound's child is
        // tested at its own place rather than the object's whole shape.
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), toBt(m_from)),
                                        btTransform(btQuaternion::getIdentity(), toBt(m_to)),
                                        const_cast<btCollisionObject*>(o), &shape, pose, cb);
        if (cb.hasHit() && (!m_found || cb.m_closestHitFraction < m_best.fraction))
            keep(toResult(o, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction));
    }

    void keep(const RayResult& r) {
        m_best = r;
        m_found = true;
    }

    glm::vec3 m_from, m_to;
    glm::vec3 m_inverse;
    QueryFilter m_filter;
    bool m_found = false;
    RayResult m_best;
};

// Collects hits along a ray through Bullet's own test. Heightfields are refused here because
// raycastAll adds them itself; accepting them would list a terrain twice.
struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    QueryFilter filter;
    AllRays(const btVector3& from, const btVector3& to, QueryFilter f)
        : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.accepts(proxy) && !isHeightfield(proxy);
    }
};

// Keeps the first contact of a moving shape. Unlike the ray callbacks it lets heightfields
// through, so Bullet's sweep is what finds terrain for sphereCast.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    QueryFilter filter;
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
};

// Gathers the colliders touching a probe object. One collider can produce several contact points;
// the set reduces them to one entry and keeps them in serial order.
struct OverlapCollect : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::set<Collider*, BySerial> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet can also report points where the surfaces are close but still apart. A positive
        // distance is such a gap; zero or less means touching or overlapping.
        if (cp.getDistance() > 0.0f)
            return 0;
        // The probe may come as either of the two objects, so the other one has to be picked by
        // comparison.
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        found.insert(colliderOf(other));
        return 0;
    }
};

/// Rays longer than this are cut to it: Bullet's broadphase misbehaves with infinite lengths.
constexpr float kLongestQuery = 100000.0f;

// Turns a fraction into metres: 0.25 of an 80 m ray is a distance of 20. The length must be that
// of the segment the fraction refers to, which is the shortened one when queryRay has cut it.
RaycastHit toHit(const RayResult& r, float length) {
    RaycastHit hit;
    hit.point = r.point;
    hit.normal = glm::normalize(r.normal);
    hit.distance = r.fraction * length;
    hit.collider = colliderOf(r.object);
    return hit;
}

/// A usable direction and length, or none with an error that says how to call the query.
std::optional<std::pair<glm::vec3, float>> queryRay(const char* what, glm::vec3 direction,
                                                    float maxDistance) {
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length fails too; infinite lengths are caught
    // by the second test.
    if (!(len > 1e-8f) || !std::isfinite(len)) {
        Log::error("PhysicsWorld::{}: the direction ({}, {}, {}) has no length; pass a non-zero direction",
                   what, direction.x, direction.y, direction.z);
        return std::nullopt;
    }
    // A zero, negative or NaN distance is an empty query rather than a mistake, so it finds
    // nothing and logs nothing.
    if (!(maxDistance > 0.0f))
        return std::nullopt;
    return std::make_pair(direction / len, std::min(maxDistance, kLongestQuery));
}
}  // namespace

// Finds the nearest hit on the segment, terrain included, and returns false with out untouched
// when there is none. It does not build pending colliders itself, so callers do that first, as
// raycast does.
bool PhysicsWorld::closestRay(glm::vec3 from, glm::vec3 to, const QueryFilter& filter, RayResult& out) {
    // Terrain first: it is usually hit soon, and the ray through everything else ends there.
    bool found = false;
    for (Collider* c : m_impl->heightfields) {
        const ColliderState& st = *c->m_state;
        if (!filter.accepts(st.object.get()))
            continue;
        auto hit = rayHeightfield(*st.object, st.heights, st.gridCells, st.shapeOffset.y, from, to);
        if (hit && (!found || hit->fraction < out.fraction)) {
            out = *hit;
            found = true;
        }
    }
    const float reach = found ? out.fraction : 1.0f;
    // The trees are searched only up to the terrain hit, so anything NearestRay finds is no
    // farther than the terrain and can replace it without a comparison.
    const glm::vec3 end = from + (to - from) * reach;
    NearestRay ray(from, end, filter);
    // Both of the broadphase's trees: objects that move and objects that rest.
    ray.walk(m_impl->broadphase.m_sets[0].m_root);
    ray.walk(m_impl->broadphase.m_sets[1].m_root);
    if (!ray.found())
        return found;
    out = ray.best();
    // The fraction refers to the shortened segment and must be scaled back to the full one. With
    // terrain at 0.4 and a trunk halfway to it, 0.5 becomes 0.2. The point is in world space and
    // needs no change.
    out.fraction *= reach;
    return true;
}

// Takes the highest result among the accepted heightfields and meshes; other shapes do not count
// as ground. The result stays at minus infinity when no ground is accepted, so callers must be
// ready for that.
float PhysicsWorld::groundTop(glm::vec3 lo, glm::vec3 hi, const QueryFilter& filter) const {
    float top = -INFINITY;
    for (Collider* c : m_impl->grounds) {
        const btCollisionObject& o = *c->m_state->object;
        if (filter.accepts(&o))
            top = std::max(top, ww::groundTop(o, lo, hi));
    }
    return top;
}

// Asks each accepted ground how far the sphere can move, down or up, and keeps the shortest move,
// which belongs to the first ground met. Returns none when no ground gives an answer.
std::optional<SphereDrop> PhysicsWorld::dropOnGround(glm::vec3 centre, float radius, float maxDrop,
                                                     float tolerance, const QueryFilter& filter,
                                                     bool up) const {
    std::optional<SphereDrop> best;
    for (Collider* c : m_impl->grounds) {
        const btCollisionObject& o = *c->m_state->object;
        if (!filter.accepts(&o))
            continue;
        auto drop = up ? raiseSphere(o, centre, radius, maxDrop, tolerance)
                       : dropSphere(o, centre, radius, maxDrop, tolerance);
        if (drop && (!best || drop->distance < best->distance))
            best = drop;
    }
    return best;
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
    auto ray = queryRay("raycast", direction, maxDistance);
    if (!ray)
        return std::nullopt;
    // Colliders still waiting to be built are not in the Bullet world yet, so the query would miss
    // them without this.
    buildPending();
    RayResult r;
    if (!closestRay(origin, origin + ray->first * ray->second,
                    {layerMask, triggers == QueryTriggers::Collide, nullptr}, r))
        return std::nullopt;
    return toHit(r, ray->second);
}

// Returns hits sorted by distance, from two sources: Bullet's ray test for everything but terrain,
// and rayHeightfield for each terrain. Both measure along the same segment, so their fractions
// convert with the same length.
std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    auto ray = queryRay("raycastAll", direction, maxDistance);
    if (!ray)
        return hits;
    buildPending();
    const glm::vec3 to = origin + ray->first * ray->second;
    const QueryFilter filter{layerMask, triggers == QueryTriggers::Collide, nullptr};
    AllRays cb(toBt(origin), toBt(to), filter);
    m_impl->world.rayTest(toBt(origin), toBt(to), cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i)
        hits.push_back(toHit(toResult(cb.m_collisionObjects[i], cb.m_hitPointWorld[i], cb.m_hitNormalWorld[i],
                                      cb.m_hitFractions[i]),
                             ray->second));
    // A terrain counts once, where the ray first meets it.
    for (Collider* c : m_impl->heightfields) {
        const ColliderState& st = *c->m_state;
        if (!filter.accepts(st.object.get()))
            continue;
        if (auto hit = rayHeightfield(*st.object, st.heights, st.gridCells, st.shapeOffset.y, origin, to))
            hits.push_back(toHit(*hit, ray->second));
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Sweeps a sphere and returns its first contact. The distance is how far the centre travels, not
// how far away the touched point is: a sphere of radius 0.5 cast straight at a wall 10 m away
// reports about 9.5.
std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    auto ray = queryRay("sphereCast", direction, maxDistance);
    if (!ray)
        return std::nullopt;
    if (!(radius > 0.0f)) {
        Log::error("PhysicsWorld::sphereCast: radius {} is not positive; use raycast for a thin ray", radius);
        return std::nullopt;
    }
    buildPending();
    btSphereShape sphere(radius);
    const btVector3 from = toBt(origin), to = toBt(origin + ray->first * ray->second);
    ClosestSweep cb(from, to, {layerMask, triggers == QueryTriggers::Collide, nullptr});
    m_impl->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
    if (!cb.hasHit())
        return std::nullopt;
    return toHit(
        toResult(cb.m_hitCollisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction),
        ray->second);
}

// Lists each touching collider once, in serial order. A radius that is not positive gives an empty
// list without an error.
std::vector<Collider*> PhysicsWorld::overlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    if (!(radius > 0.0f))
        return {};
    buildPending();
    btSphereShape sphere(radius);
    // The probe is never added to the world; it exists only for this contact test. It holds a
    // pointer to the sphere, so the sphere must outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollect cb;
    cb.filter = {layerMask, triggers == QueryTriggers::Collide, &probe};
    cb.probe = &probe;
    m_impl->world.contactTest(&probe, cb);
    return {cb.found.begin(), cb.found.end()};
}

}  // namespace ww
