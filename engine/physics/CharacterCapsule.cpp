// Collide-and-slide for the character capsule, on Bullet's convex sweeps.
//
// A move has three passes. Up: when the capsule stood on the ground and walks, it first rises by the step
// offset (plus any upward part of the move), so a ledge lower than that passes under it. Side: the
// horizontal part is swept up to four times; each hit stops the capsule a skin width short and the rest
// of the move is projected onto the surface hit, flattened into a vertical wall, and from the second hit
// onto the crease of the two, so the capsule slides along walls and stops in corners. Down: the capsule
// sinks back by what it rose, plus the downward part of the move, plus (when it stood on the ground and
// is not rising) the step offset again to follow the ground down steps and slopes; it stops at the first
// hit without sliding, and it is grounded when that hit is walkable (no steeper than the slope limit).
// A step that ends on steep ground is taken back and the move redone without it: that is what stops the
// capsule on slopes steeper than its limit.

#include "engine/physics/CharacterCapsule.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/GroundQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/ShapeTriangles.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace ww {

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

bool isGround(const btCollisionObject* o) {
    return isGroundShape(*o->getCollisionShape());
}

/// Gathers what the broadphase holds near a move, as the capsule's filter accepts it.
struct NearCollector : btBroadphaseAabbCallback {
    QueryFilter filter;
    std::vector<const btCollisionObject*>& out;
    NearCollector(const QueryFilter& f, std::vector<const btCollisionObject*>& o) : filter(f), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (filter.accepts(proxy))
            out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    btVector3 direction;
    SweepCallback(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), direction((to - from).normalized()) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the capsule moves away from or along (touched from behind) do not stop it.
        if (n.dot(direction) >= 0.0f)
            return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct PushOutCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    bool statics;
    glm::vec3 push{0.0f};
    PushOutCallback(const QueryFilter& f, bool s) : filter(f), statics(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.accepts(proxy) &&
               (statics ||
                kindOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != BodyKind::Static);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() >= -1e-4f)
            return 0;
        // The normal points from the second object towards the first.
        const float side = w0->getCollisionObject() == filter.exclude ? 1.0f : -1.0f;
        const glm::vec3 out = toGlm(cp.m_normalWorldOnB) * (side * -cp.getDistance());
        if (glm::length(out) > glm::length(push))
            push = out;
        return 0;
    }
};

struct Hit {
    bool hit = false;
    float distance = 0.0f;
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 point{0.0f};
};

/// A ray through the world as the capsule's own filter sees it.
using RayCaster = std::function<bool(glm::vec3 from, glm::vec3 to, RayResult& out)>;
/// The highest ground vertex in a world box (see PhysicsWorld::groundTop).
using GroundTop = std::function<float(glm::vec3 lo, glm::vec3 hi)>;
/// A sphere dropped onto the ground (see PhysicsWorld::dropOnGround).
using GroundDrop =
    std::function<std::optional<SphereDrop>(glm::vec3 centre, float radius, float length, bool up)>;

/// One move's sweeps for one capsule.
class CapsuleMover {
public:
    struct Result {
        glm::vec3 position;
        bool grounded = false;
        bool steep = false;
    };

    /// `highestLedge` is the tallest ledge top (world height) the capsule may stand on after the move.
    CapsuleMover(btCollisionWorld& world, const btConvexShape& shape, btCollisionObject& self, uint32_t mask,
                 RayCaster ray, GroundTop groundTop, GroundDrop groundDrop, const CharacterCapsule& capsule,
                 float highestLedge)
        : m_world(world),
          m_shape(shape),
          m_self(self),
          m_filter{mask, false, &self},
          m_ray(std::move(ray)),
          m_groundTop(std::move(groundTop)),
          m_groundDrop(std::move(groundDrop)),
          m_skin(std::clamp(capsule.skinWidth, 0.001f, 0.1f)),
          m_cosLimit(std::cos(glm::radians(std::clamp(capsule.slopeLimit, 0.0f, 90.0f)))),
          m_highestLedge(highestLedge) {}

    /// Moves the capsule centre `p` by `d`, rising by `lift` first and following the ground down by
    /// `snap` at the end.
    Result move(glm::vec3 p, glm::vec3 d, float lift, float snap) const {
        const float up = lift + std::max(d.y, 0.0f);
        float risen = 0.0f;
        if (up > 0.0f) {
            const Hit h = vertical(p, up + m_skin, true);
            risen = h.hit ? std::clamp(h.distance - m_skin, 0.0f, up) : up;
            p.y += risen;
        }
        p = slide(p, glm::vec3(d.x, 0.0f, d.z));
        // `fall` must be made (the lift undone, the downward part of the move); `reach` may be, to follow
        // the ground down; the probe looks two skins further so a capsule resting a skin above the ground
        // counts as standing on it.
        const float fall = std::min(risen, lift) + std::max(-d.y, 0.0f);
        const float reach = fall + snap;
        Result r{p};
        const Hit h = vertical(p, reach + 2.0f * m_skin, false);
        const float gap = h.hit ? std::max(h.distance - m_skin, 0.0f) : INFINITY;
        // A rising capsule is never grounded: a jump leaves the ground even while it is still near it.
        const bool rising = d.y > 0.0f;
        if (!h.hit) {
            r.position.y -= fall;
        } else if (walkable(h.normal) || walkableBelow(h, p)) {
            r.position.y -= std::min(gap, std::max(reach, fall));
            r.grounded = !rising && gap - reach <= m_skin;
        } else {
            r.position.y -= std::min(gap, fall);
            r.steep = true;
        }
        return r;
    }

    /// Pushes the capsule centre `p` out of whatever it overlaps, deepest first. Static colliders are
    /// left out unless asked for: moves keep a skin away from them and they never move into the capsule,
    /// so only a teleport or a new shape can leave it inside one.
    glm::vec3 depenetrate(glm::vec3 p, bool statics) const {
        if (!statics && !m_movingNear)
            return p;
        for (int i = 0; i < 4; ++i) {
            m_self.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(p)));
            PushOutCallback cb(m_filter, statics);
            m_world.contactTest(&m_self, cb);
            if (cb.push == glm::vec3(0.0f))
                break;
            p += cb.push;
        }
        return p;
    }

    /// Collects the colliders within `reach` of the capsule at `centre`: every sweep of this move stays
    /// inside that box, so one broadphase query serves them all.
    void gatherNear(glm::vec3 centre, float reach) {
        btVector3 lo, hi;
        m_shape.getAabb(btTransform(btQuaternion::getIdentity(), toBt(centre)), lo, hi);
        const btVector3 margin(reach, reach, reach);
        NearCollector collect(m_filter, m_near);
        m_world.getBroadphase()->aabbTest(lo - margin, hi + margin, collect);
        m_movingNear = std::any_of(m_near.begin(), m_near.end(),
                                   [](const btCollisionObject* o) { return kindOf(o) != BodyKind::Static; });
        m_groundNear = std::any_of(m_near.begin(), m_near.end(), isGround);
    }

private:
    bool walkable(glm::vec3 n) const { return n.y >= m_cosLimit - 1e-4f; }

    /// Whether the surface under a sweep hit is walkable. Touching a ledge's edge with the capsule's
    /// round bottom gives a slanted normal; a short ray just beyond the edge, away from the capsule's
    /// axis, finds the ledge's top instead; it counts if it is no higher than a step. On a real slope the
    /// same ray finds the slope.
    bool walkableBelow(const Hit& h, glm::vec3 centre) const {
        glm::vec3 outward(h.point.x - centre.x, 0.0f, h.point.z - centre.z);
        const float len = glm::length(outward);
        outward = len > 1e-5f ? outward / len : glm::vec3(0.0f);
        const glm::vec3 from = h.point + outward * 0.02f + kUp * 0.1f;
        RayResult r;
        return m_ray(from, from - kUp * 0.25f, r) && walkable(r.normal) && r.point.y <= m_highestLedge;
    }

    /// The normal a side move slides along: the hit's, flattened into a vertical wall. The side pass
    /// stays level; slopes and ledges are climbed by the lift before it and the drop after it. (Sliding
    /// up the slanted normal that the capsule's round bottom meets on a ledge's edge would lift it onto
    /// ledges higher than its step offset.)
    static glm::vec3 wallNormal(glm::vec3 n) {
        const glm::vec3 flat(n.x, 0.0f, n.z);
        const float len = glm::length(flat);
        return len > 1e-4f ? flat / len : n;
    }

    /// Whether ground shapes can touch the capsule swept from `from` to `to`: not when every ground
    /// triangle under the swept capsule is lower than its bottom.
    bool groundInReach(glm::vec3 from, glm::vec3 to) const {
        btVector3 lo, hi;
        m_shape.getAabb(btTransform::getIdentity(), lo, hi);
        const glm::vec3 a = glm::min(from, to) + toGlm(lo), b = glm::max(from, to) + toGlm(hi);
        return m_groundTop(a, b) >= a.y - m_skin;
    }

    /// The first hit of the capsule moved straight down (or `up`) by `length`: its bottom (or top) sphere
    /// moved onto the ground shapes in closed form, everything else swept.
    Hit vertical(glm::vec3 p, float length, bool up) const {
        const auto& capsule = static_cast<const btCapsuleShape&>(m_shape);
        const glm::vec3 dir = up ? kUp : -kUp;
        std::optional<SphereDrop> ground;
        if (m_groundNear)
            ground = m_groundDrop(p + dir * capsule.getHalfHeight(), capsule.getRadius(), length, up);
        Hit h = sweep(p, p + dir * length, false);
        if (ground && (!h.hit || ground->distance < h.distance))
            h = {true, ground->distance, ground->normal, ground->point};
        return h;
    }

    /// The first hit of the capsule swept from `from` to `to`; ground shapes only when `ground` is set
    /// and they can be reached.
    Hit sweep(glm::vec3 from, glm::vec3 to, bool ground = true) const {
        const float len = glm::length(to - from);
        if (len < 1e-7f || m_near.empty())
            return {};
        const bool withGround = ground && m_groundNear && groundInReach(from, to);
        const btTransform a(btQuaternion::getIdentity(), toBt(from)),
            b(btQuaternion::getIdentity(), toBt(to));
        btVector3 lo, hi;
        m_shape.getAabb(a, lo, hi);
        btVector3 lo2, hi2;
        m_shape.getAabb(b, lo2, hi2);
        lo.setMin(lo2);
        hi.setMax(hi2);
        SweepCallback cb(a.getOrigin(), b.getOrigin());
        for (const btCollisionObject* o : m_near) {
            if (!withGround && isGround(o))
                continue;
            const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax))
                continue;
            auto* object = const_cast<btCollisionObject*>(o);
            const btCollisionShape* shape = o->getCollisionShape();
            if (!shape->isCompound()) {
                btCollisionWorld::objectQuerySingle(&m_shape, a, b, object, shape, o->getWorldTransform(), cb,
                                                    0.0f);
                continue;
            }
            // A group (trunks): only the parts near the sweep are swept against, each on its own.
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                const btCollisionShape* part = compound->getChildShape(i);
                const btTransform pose = o->getWorldTransform() * compound->getChildTransform(i);
                btVector3 partLo, partHi;
                part->getAabb(pose, partLo, partHi);
                if (TestAabbAgainstAabb2(lo, hi, partLo, partHi))
                    btCollisionWorld::objectQuerySingle(&m_shape, a, b, object, part, pose, cb, 0.0f);
            }
        }
        if (!cb.hasHit())
            return {};
        return {true, cb.m_closestHitFraction * len, glm::normalize(toGlm(cb.m_hitNormalWorld)),
                toGlm(cb.m_hitPointWorld)};
    }

    glm::vec3 slide(glm::vec3 p, glm::vec3 motion) const {
        glm::vec3 remaining = motion;
        glm::vec3 lastNormal(0.0f);
        for (int i = 0; i < 4; ++i) {
            const float len = glm::length(remaining);
            if (len < 1e-6f)
                break;
            const glm::vec3 dir = remaining / len;
            const Hit h = sweep(p, p + dir * (len + m_skin));
            if (!h.hit) {
                p += remaining;
                break;
            }
            const float advance = std::clamp(h.distance - m_skin, 0.0f, len);
            p += dir * advance;
            const glm::vec3 rest = dir * (len - advance);
            const glm::vec3 n = wallNormal(h.normal);
            const glm::vec3 crease = i > 0 ? glm::cross(lastNormal, n) : glm::vec3(0.0f);
            if (glm::length(crease) > 1e-3f) {
                const glm::vec3 c = glm::normalize(crease);
                remaining = c * glm::dot(rest, c);
            } else {
                remaining = rest - n * glm::dot(rest, n);
            }
            lastNormal = n;
            // Never slide back against the wanted direction: that is jitter in a corner.
            if (glm::dot(remaining, motion) <= 0.0f)
                break;
        }
        return p;
    }

    btCollisionWorld& m_world;
    const btConvexShape& m_shape;
    btCollisionObject& m_self;
    QueryFilter m_filter;
    RayCaster m_ray;
    GroundTop m_groundTop;
    GroundDrop m_groundDrop;
    /// What the broadphase holds near the move: one list per thread, kept between moves so a move
    /// allocates nothing once it has grown.
    std::vector<const btCollisionObject*>& m_near = nearList();

    static std::vector<const btCollisionObject*>& nearList() {
        thread_local std::vector<const btCollisionObject*> list;
        list.clear();
        return list;
    }
    bool m_movingNear = false;
    bool m_groundNear = false;
    float m_skin;
    float m_cosLimit;
    float m_highestLedge;
};

}  // namespace

CharacterCapsule::CharacterCapsule() {
    center = glm::vec3(0.0f, 1.0f, 0.0f);
}

void CharacterCapsule::buildShape(ColliderState& state, glm::vec3 scale) {
    m_builtRadius = radius;
    m_builtHeight = height;
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    const float h = height * std::abs(scale.y);
    state.shape = std::make_unique<btCapsuleShape>(r, std::max(h - 2.0f * r, 0.0f));
}

void CharacterCapsule::localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const float half = std::max(height * 0.5f, radius);
    ShapeTriangles::prism(radius, -half, half, 8, vertices, indices);
}

glm::vec3 CharacterCapsule::worldCenter() const {
    return transform().position() + transform().rotation() * (center * transform().lossyScale());
}

void CharacterCapsule::move(glm::vec3 displacement) {
    PhysicsWorld* w = world();
    if (!w) {
        Log::warning(
            "CharacterCapsule on \"{}\": move while disabled or inactive does nothing; enable it first",
            sceneObject().name());
        return;
    }
    w->buildPending();
    if (w->outdated(*this))
        refreshShape();
    ColliderState& st = *m_state;
    if (!st.object)
        return;

    Transform& t = transform();
    const glm::vec3 startFeet = t.position();
    const glm::vec3 offset = t.rotation() * (center * st.builtScale);
    const uint32_t mask = w->layerMask(sceneObject().layer());
    // The queries' state behind one pointer: captures that small are kept inside the std::functions, so
    // a move allocates nothing (the hunter and every animal move each frame).
    const struct {
        PhysicsWorld* w;
        QueryFilter filter;
        float skin;
    } query{w, {mask, false, st.object.get()}, std::clamp(skinWidth, 0.001f, 0.1f)};
    auto ray = [q = &query](glm::vec3 from, glm::vec3 to, RayResult& out) {
        return q->w->closestRay(from, to, q->filter, out);
    };
    btVector3 lo, hi;
    st.shape->getAabb(btTransform::getIdentity(), lo, hi);
    const float bottom = startFeet.y + offset.y + lo.y();
    auto groundTop = [q = &query](glm::vec3 lo, glm::vec3 hi) { return q->w->groundTop(lo, hi, q->filter); };
    auto groundDrop = [q = &query](glm::vec3 c, float r, float length, bool up) {
        return q->w->dropOnGround(c, r, length, q->skin, q->filter, up);
    };
    CapsuleMover mover(w->bullet(), static_cast<const btConvexShape&>(*st.shape), *st.object, mask, ray,
                       groundTop, groundDrop, *this,
                       bottom + std::max(stepOffset, 0.0f) + std::max(displacement.y, 0.0f) + skinWidth);
    const bool teleported = st.teleported || startFeet != st.position;
    mover.gatherNear(startFeet + offset, glm::length(displacement) + 2.0f * std::max(stepOffset, 0.0f) +
                                             4.0f * query.skin + 0.05f);
    const glm::vec3 start = mover.depenetrate(startFeet + offset, teleported);
    const bool walking = glm::length(glm::vec2(displacement.x, displacement.z)) > 1e-6f;
    const float lift = m_grounded && walking ? std::max(stepOffset, 0.0f) : 0.0f;
    const float snap = m_grounded && displacement.y <= 0.0f ? std::max(stepOffset, 0.0f) : 0.0f;
    CapsuleMover::Result r = mover.move(start, displacement, lift, snap);
    if (r.steep && lift > 0.0f)
        r = mover.move(start, displacement, 0.0f, snap);

    t.setPosition(r.position - offset);
    st.position = t.position();
    st.rotation = t.rotation();
    st.teleported = false;
    w->pushPose(*this);
    m_grounded = r.grounded;
    const float dt = sceneObject().scene().engine().time().deltaTime();
    m_velocity = dt > 0.0f ? (st.position - startFeet) / dt : glm::vec3(0.0f);
}

}  // namespace ww
