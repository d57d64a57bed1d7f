/*
 * Solves ray hits on simple shapes directly, in the shape's own space. Callers ask hasPrimitiveRay
 * first; rayPrimitive then picks the formula, building capsules and cylinders from a side test
 * combined with end spheres or flat ends. The helpers take a start o and the full, unnormalised
 * segment d, so each t is already a fraction and a hit beyond 1 is rejected.
 */
#include "engine/physics/PrimitiveRay.h"

#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace ww {

namespace {

using Hit = std::optional<PrimitiveRayHit>;

/// A ray starting this close to a surface counts as starting inside: a ray cast from a body's own
/// surface (a hunter's feet, a creature's eye on its skin) does not hit that body.
constexpr float kSurface = 1e-4f;

// Picks the earlier of two optional hits, so a shape made of several surfaces reports the one
// reached first.
Hit nearer(Hit a, Hit b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return a->fraction <= b->fraction ? a : b;
}

/// The entry of o + t d into the sphere at `centre`; none when o starts inside.
Hit sphere(glm::vec3 o, glm::vec3 d, glm::vec3 centre, float r) {
    const glm::vec3 m = o - centre;
    const float c = glm::dot(m, m) - r * r;
    // The limit is close to (r + kSurface)² - r², so it puts starts within kSurface of the surface
    // inside.
    if (c <= 2.0f * r * kSurface)
        return std::nullopt;
    const float a = glm::dot(d, d), b = glm::dot(m, d);
    const float disc = b * b - a * c;
    // A ray moving away has b at or above 0. A zero-length segment also has b = 0 and leaves here,
    // before the division by a.
    if (b >= 0.0f || disc < 0.0f)
        return std::nullopt;
    // The smaller root is the entry. From z = -3 along d = (0, 0, 10) with r = 1, a is 100, b is
    // -30 and c is 8, so disc is 100 and t is 0.2, which is z = -1.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t > 1.0f)
        return std::nullopt;
    return PrimitiveRayHit{t, glm::normalize(m + d * t)};
}

/// The entry through the side of the Y-axis cylinder of radius r between heights -h and h.
Hit side(glm::vec3 o, glm::vec3 d, float r, float h) {
    const float a = d.x * d.x + d.z * d.z;
    const float c = o.x * o.x + o.z * o.z - r * r;
    if (a < 1e-12f || c <= 2.0f * r * kSurface)
        return std::nullopt;
    const float b = o.x * d.x + o.z * d.z;
    const float disc = b * b - a * c;
    if (b >= 0.0f || disc < 0.0f)
        return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t > 1.0f)
        return std::nullopt;
    const glm::vec3 p = o + d * t;
    // Meeting the endless cylinder above or below the real side is no hit here; the end surfaces
    // cover that case.
    if (std::abs(p.y) > h)
        return std::nullopt;
    return PrimitiveRayHit{t, glm::vec3(p.x, 0.0f, p.z) / r};
}

/// The entry through a flat end of the same cylinder.
Hit caps(glm::vec3 o, glm::vec3 d, float r, float h) {
    // A start between the two end planes can only enter through the side, and a ray parallel to
    // the ends would divide by almost zero.
    if (std::abs(d.y) < 1e-12f || std::abs(o.y) <= h + kSurface)
        return std::nullopt;
    const float y = o.y > 0.0f ? h : -h;
    const float t = (y - o.y) / d.y;
    if (t < 0.0f || t > 1.0f)
        return std::nullopt;
    const glm::vec3 p = o + d * t;
    if (p.x * p.x + p.z * p.z > r * r)
        return std::nullopt;
    return PrimitiveRayHit{t, glm::vec3(0.0f, o.y > 0.0f ? 1.0f : -1.0f, 0.0f)};
}

// Finds where the ray has entered all three slabs. The slab entered last is the face struck, so
// its axis gives the normal, pointing against the ray. From x = -3 along d = (4, 0, 0) with a half
// size of 1, enter is 0.5 and the normal is -x.
Hit box(glm::vec3 o, glm::vec3 d, glm::vec3 half) {
    if (glm::all(glm::lessThanEqual(glm::abs(o), half + kSurface)))
        return std::nullopt;
    float enter = -INFINITY, exit = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i])
                return std::nullopt;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        if (a > b)
            std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        exit = std::min(exit, b);
    }
    // Starting inside (enter < 0) or missing the box.
    if (axis < 0 || enter < 0.0f || enter > exit || enter > 1.0f)
        return std::nullopt;
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return PrimitiveRayHit{enter, n};
}

// Tests the start against the whole shape. A capsule needs this because its end spheres reach into
// its middle: a ray starting between them would otherwise hit a sphere surface that lies inside
// the capsule.
bool inside(glm::vec3 o, float r, float h, bool capsule) {
    const float radial = o.x * o.x + o.z * o.z;
    if (std::abs(o.y) <= h + kSurface)
        return radial <= (r + kSurface) * (r + kSurface);
    if (!capsule)
        return false;
    const glm::vec3 c(0.0f, o.y > 0.0f ? h : -h, 0.0f);
    return glm::dot(o - c, o - c) <= (r + kSurface) * (r + kSurface);
}

}  // namespace

bool hasPrimitiveRay(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE:
            return true;
        case CYLINDER_SHAPE_PROXYTYPE:
            // The side and end formulas are written for a Y axis, so cylinders along X or Z are
            // left to Bullet.
            return static_cast<const btCylinderShape&>(shape).getUpAxis() == 1;
        default:
            return false;
    }
}

std::optional<PrimitiveRayHit> rayPrimitive(const btCollisionShape& shape, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return box(from, d, toGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return sphere(from, d, glm::vec3(0.0f), static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            assert(capsule.getUpAxis() == 1);
            // The half height covers only the straight part: with h = 0.6 and r = 0.3 the capsule
            // reaches from y = -0.9 to 0.9.
            const float r = capsule.getRadius(), h = capsule.getHalfHeight();
            if (inside(from, r, h, true))
                return std::nullopt;
            return nearer(side(from, d, r, h),
                          nearer(sphere(from, d, {0, h, 0}, r), sphere(from, d, {0, -h, 0}, r)));
        }
        case CYLINDER_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btCylinderShape&>(shape).getHalfExtentsWithMargin();
            const float r = half.x(), h = half.y();
            if (inside(from, r, h, false))
                return std::nullopt;
            return nearer(side(from, d, r, h), caps(from, d, r, h));
        }
        default:
            assert(false && "rayPrimitive: shape without a closed form; check hasPrimitiveRay first");
            return std::nullopt;
    }
}

}  // namespace ww
