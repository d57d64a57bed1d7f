#include "engine/physics/GroundQueries.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ww {

namespace {

class Visitor : public btTriangleCallback {
public:
    Visitor(const btTransform& pose, const std::function<void(glm::vec3, glm::vec3, glm::vec3)>& visit)
        : m_pose(pose), m_visit(visit) {}
    void processTriangle(btVector3* t, int, int) override {
        m_visit(toGlm(m_pose * t[0]), toGlm(m_pose * t[1]), toGlm(m_pose * t[2]));
    }

private:
    const btTransform& m_pose;
    const std::function<void(glm::vec3, glm::vec3, glm::vec3)>& m_visit;
};

/// The centre height at which a sphere of radius r on the vertical line through (x, z) rests on a
/// feature, with the contact point.
struct Rest {
    float y;
    glm::vec3 point;
};

std::optional<Rest> higher(std::optional<Rest> a, std::optional<Rest> b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return a->y >= b->y ? a : b;
}

std::optional<Rest> restOnVertex(glm::vec3 v, float x, float z, float r) {
    const float d2 = (x - v.x) * (x - v.x) + (z - v.z) * (z - v.z);
    if (d2 > r * r)
        return std::nullopt;
    return Rest{v.y + std::sqrt(r * r - d2), v};
}

std::optional<Rest> restOnEdge(glm::vec3 a, glm::vec3 b, float x, float z, float r) {
    const glm::vec3 ab = b - a;
    const float len = glm::length(ab);
    if (len < 1e-6f)
        return std::nullopt;
    const glm::vec3 u = ab / len;
    // Points (x, y, z) at distance r from the line through a along u: a quadratic in y; the higher root.
    const glm::vec3 w(x - a.x, -a.y, z - a.z);
    const float wu = glm::dot(w, u);
    const float qa = 1.0f - u.y * u.y, qb = 2.0f * (w.y - wu * u.y), qc = glm::dot(w, w) - wu * wu - r * r;
    if (qa < 1e-8f)
        return std::nullopt;  // a vertical edge: its ends decide
    const float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f)
        return std::nullopt;
    const float y = (-qb + std::sqrt(disc)) / (2.0f * qa);
    const float s = (wu + y * u.y) / len;
    if (s < 0.0f || s > 1.0f)
        return std::nullopt;
    return Rest{y, a + ab * s};
}

std::optional<Rest> restOnFace(glm::vec3 a, glm::vec3 b, glm::vec3 c, float x, float z, float r) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (n.y < 0.0f)
        n = -n;
    const float len = glm::length(n);
    if (len < 1e-8f || n.y < 1e-6f * len)
        return std::nullopt;
    n /= len;
    // The centre sits r off the plane along its normal; the touching point is right under it.
    const float y = (glm::dot(n, a) + r - n.x * x - n.z * z) / n.y;
    const glm::vec3 q = glm::vec3(x, y, z) - n * r;
    auto side = [](glm::vec3 p0, glm::vec3 p1, glm::vec3 p) {
        return (p1.x - p0.x) * (p.z - p0.z) - (p1.z - p0.z) * (p.x - p0.x);
    };
    const float e0 = side(a, b, q), e1 = side(b, c, q), e2 = side(c, a, q);
    const bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
    if (!inside)
        return std::nullopt;
    return Rest{y, q};
}

std::optional<Rest> restOnTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, float x, float z, float r) {
    std::optional<Rest> best = restOnFace(a, b, c, x, z, r);
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        best = higher(best, restOnEdge(p, q, x, z, r));
    for (glm::vec3 v : {a, b, c})
        best = higher(best, restOnVertex(v, x, z, r));
    return best;
}

}  // namespace

bool isGroundShape(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == TERRAIN_SHAPE_PROXYTYPE || type == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

void forEachGroundTriangle(const btCollisionObject& object, glm::vec3 lo, glm::vec3 hi,
                           const std::function<void(glm::vec3, glm::vec3, glm::vec3)>& visit) {
    const btTransform& pose = object.getWorldTransform();
    // The world box in the shape's space, as the box around its eight corners.
    btVector3 localLo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), localHi = -localLo;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const btVector3 p = pose.invXform(toBt(corner));
        localLo.setMin(p);
        localHi.setMax(p);
    }
    Visitor visitor(pose, visit);
    static_cast<const btConcaveShape*>(object.getCollisionShape())
        ->processAllTriangles(&visitor, localLo, localHi);
}

float groundTop(const btCollisionObject& object, glm::vec3 lo, glm::vec3 hi) {
    float top = -INFINITY;
    forEachGroundTriangle(object, lo, hi, [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        top = std::max({top, a.y, b.y, c.y});
    });
    return top;
}

namespace {
/// A sphere moved vertically onto the ground; `sign` -1 moves it down, +1 up (computed as a drop in a
/// world mirrored top to bottom).
std::optional<SphereDrop> moveSphere(const btCollisionObject& object, glm::vec3 centre, float radius,
                                     float length, float tolerance, float sign) {
    const glm::vec3 reachLo = centre - glm::vec3(radius, sign < 0 ? length + radius : radius, radius);
    const glm::vec3 reachHi = centre + glm::vec3(radius, sign < 0 ? radius : length + radius, radius);
    auto flip = [sign](glm::vec3 v) { return glm::vec3(v.x, -sign * v.y, v.z); };
    // What the visit reads and writes, behind one pointer: a capture that small is kept inside the
    // std::function, so the query allocates nothing (the hunter and every animal ask several a frame).
    struct Search {
        glm::vec3 c;
        float radius, tolerance;
        std::optional<Rest> best;
    } search{flip(centre), radius, tolerance, std::nullopt};
    forEachGroundTriangle(
        object, reachLo, reachHi, [s = &search, flip](glm::vec3 a, glm::vec3 b, glm::vec3 t) {
            auto rest = restOnTriangle(flip(a), flip(b), flip(t), s->c.x, s->c.z, s->radius);
            if (rest && rest->y <= s->c.y + s->tolerance)
                s->best = higher(s->best, rest);
        });
    const glm::vec3 c = search.c;
    const std::optional<Rest>& best = search.best;
    if (!best || best->y < c.y - length)
        return std::nullopt;
    const glm::vec3 rest(c.x, best->y, c.z);
    return SphereDrop{std::max(c.y - best->y, 0.0f), flip(best->point),
                      flip(glm::normalize(rest - best->point))};
}
}  // namespace

std::optional<SphereDrop> dropSphere(const btCollisionObject& object, glm::vec3 centre, float radius,
                                     float maxDrop, float tolerance) {
    return moveSphere(object, centre, radius, maxDrop, tolerance, -1.0f);
}

std::optional<SphereDrop> raiseSphere(const btCollisionObject& object, glm::vec3 centre, float radius,
                                      float maxRise, float tolerance) {
    return moveSphere(object, centre, radius, maxRise, tolerance, 1.0f);
}

}  // namespace ww
