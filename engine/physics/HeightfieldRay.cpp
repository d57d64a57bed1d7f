#include "engine/physics/HeightfieldRay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ww {

namespace {

/// Ray parameter where the ray o + t d meets triangle (a, b, c) from either side, if it does.
std::optional<float> hitTriangle(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    const float u = glm::dot(s, p) * inv;
    if (u < -1e-6f || u > 1.0f + 1e-6f)
        return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < -1e-6f || u + v > 1.0f + 1e-6f)
        return std::nullopt;
    return glm::dot(e2, q) * inv;
}

struct Grid {
    const std::vector<float>& heights;
    int cells;
    glm::vec3 at(int x, int z) const { return {float(x), heights[size_t(z) * (cells + 1) + x], float(z)}; }
};

struct CellHit {
    float t;
    glm::vec3 normal;  // in grid space
};

/// The nearer hit on the two triangles of cell (x, z), split as the terrain mesh splits it. `lowest` is
/// the lowest height of the ray inside the cell: a ray above all four corners misses.
std::optional<CellHit> hitCell(const Grid& g, int x, int z, glm::vec3 o, glm::vec3 d, float lowest) {
    const glm::vec3 a = g.at(x, z), b = g.at(x, z + 1), c = g.at(x + 1, z + 1), e = g.at(x + 1, z);
    if (lowest > std::max({a.y, b.y, c.y, e.y}))
        return std::nullopt;
    const bool even = (x + z) % 2 == 0;
    const glm::vec3 tris[2][3] = {{a, b, even ? c : e}, {even ? a : b, c, e}};
    std::optional<CellHit> best;
    for (const auto& t : tris) {
        auto hit = hitTriangle(o, d, t[0], t[1], t[2]);
        if (hit && *hit >= 0.0f && *hit <= 1.0f && (!best || *hit < best->t))
            best = CellHit{*hit, glm::cross(t[1] - t[0], t[2] - t[0])};
    }
    return best;
}

/// The highest centre height at which a sphere of radius r on the vertical line through (x, z) touches
/// the triangle (a, b, c), with the contact point; none when the line passes more than r from it.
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
    // Inside the triangle, judged in X and Z.
    auto edge = [](glm::vec3 p0, glm::vec3 p1, glm::vec3 p) {
        return (p1.x - p0.x) * (p.z - p0.z) - (p1.z - p0.z) * (p.x - p0.x);
    };
    const float e0 = edge(a, b, q), e1 = edge(b, c, q), e2 = edge(c, a, q);
    const bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
    if (!inside)
        return std::nullopt;
    return Rest{y, q};
}

std::optional<Rest> restOnTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, float x, float z, float r) {
    std::optional<Rest> best = restOnFace(a, b, c, x, z, r);
    best = higher(best, higher(restOnEdge(a, b, x, z, r),
                               higher(restOnEdge(b, c, x, z, r), restOnEdge(c, a, x, z, r))));
    return higher(
        best, higher(restOnVertex(a, x, z, r), higher(restOnVertex(b, x, z, r), restOnVertex(c, x, z, r))));
}

}  // namespace

bool dropSphereOnHeightfield(const btCollisionObject& object, const std::vector<float>& heights, int cells,
                             float mid, glm::vec3 centre, float radius, float maxDrop,
                             std::optional<SphereDrop>& out) {
    out.reset();
    const btTransform& pose = object.getWorldTransform();
    if (!(pose.getBasis() == btMatrix3x3::getIdentity()))
        return false;
    if (cells < 1 || heights.size() != size_t(cells + 1) * (cells + 1))
        return true;
    const glm::vec3 scale = toGlm(object.getCollisionShape()->getLocalScaling());
    const glm::vec3 origin = toGlm(pose.getOrigin());
    auto vertex = [&](int x, int z) {
        return origin + glm::vec3(float(x) - float(cells) * 0.5f, heights[size_t(z) * (cells + 1) + x] - mid,
                                  float(z) - float(cells) * 0.5f) *
                            scale;
    };
    auto column = [&](float w, int axis) { return (w - origin[axis]) / scale[axis] + float(cells) * 0.5f; };
    const int x0 = std::max(0, int(std::floor(column(centre.x - radius, 0))));
    const int x1 = std::min(cells - 1, int(std::floor(column(centre.x + radius, 0))));
    const int z0 = std::max(0, int(std::floor(column(centre.z - radius, 2))));
    const int z1 = std::min(cells - 1, int(std::floor(column(centre.z + radius, 2))));
    std::optional<Rest> best;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec3 a = vertex(x, z), b = vertex(x, z + 1), c = vertex(x + 1, z + 1),
                            e = vertex(x + 1, z);
            const bool even = (x + z) % 2 == 0;
            best = higher(best, restOnTriangle(a, b, even ? c : e, centre.x, centre.z, radius));
            best = higher(best, restOnTriangle(even ? a : b, c, e, centre.x, centre.z, radius));
        }
    if (!best || best->y < centre.y - maxDrop)
        return true;
    const glm::vec3 rest(centre.x, best->y, centre.z);
    out = SphereDrop{std::max(centre.y - best->y, 0.0f), best->point, glm::normalize(rest - best->point)};
    return true;
}

std::optional<float> heightfieldTop(const btCollisionObject& object, const std::vector<float>& heights,
                                    int cells, float mid, glm::vec2 lo, glm::vec2 hi) {
    const btTransform& pose = object.getWorldTransform();
    if (!(pose.getBasis() == btMatrix3x3::getIdentity()))
        return std::nullopt;
    const glm::vec3 scale = toGlm(object.getCollisionShape()->getLocalScaling());
    const glm::vec3 origin = toGlm(pose.getOrigin());
    // World X and Z to grid columns and rows, the grid's corner at column and row 0.
    auto column = [&](float w, int axis) { return (w - origin[axis]) / scale[axis] + float(cells) * 0.5f; };
    const int x0 = std::max(0, int(std::floor(column(lo.x, 0)))),
              x1 = std::min(cells, int(std::ceil(column(hi.x, 0))));
    const int z0 = std::max(0, int(std::floor(column(lo.y, 2)))),
              z1 = std::min(cells, int(std::ceil(column(hi.y, 2))));
    if (x0 > x1 || z0 > z1)
        return std::nullopt;
    float top = -INFINITY;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            top = std::max(top, heights[size_t(z) * (cells + 1) + x]);
    return origin.y + (top - mid) * scale.y;
}

std::optional<RayResult> rayHeightfield(const btCollisionObject& object, const std::vector<float>& heights,
                                        int cells, float mid, glm::vec3 from, glm::vec3 to) {
    if (cells < 1 || heights.size() != size_t(cells + 1) * (cells + 1))
        return std::nullopt;
    const btTransform& pose = object.getWorldTransform();
    const glm::vec3 scale = toGlm(object.getCollisionShape()->getLocalScaling());
    const glm::vec3 half(float(cells) * 0.5f, mid, float(cells) * 0.5f);
    // World to grid space: x and z in cells from the grid corner, y in height units.
    auto toGrid = [&](glm::vec3 w) { return toGlm(pose.invXform(toBt(w))) / scale + half; };
    const glm::vec3 o = toGrid(from);
    const glm::vec3 d = toGrid(to) - o;

    // Clip the ray to the grid's square, then walk the cells it crosses in order.
    float t0 = 0.0f, t1 = 1.0f;
    for (int axis : {0, 2}) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < 0.0f || o[axis] > float(cells))
                return std::nullopt;
            continue;
        }
        float a = (0.0f - o[axis]) / d[axis], b = (float(cells) - o[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1)
        return std::nullopt;
    const glm::vec3 start = o + d * t0;
    int x = std::clamp(int(std::floor(start.x)), 0, cells - 1);
    int z = std::clamp(int(std::floor(start.z)), 0, cells - 1);
    const int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
    auto nextBoundary = [&](int cell, int step, int axis) {
        if (std::abs(d[axis]) < 1e-12f)
            return INFINITY;
        return (float(cell + (step > 0 ? 1 : 0)) - o[axis]) / d[axis];
    };
    float tx = nextBoundary(x, stepX, 0), tz = nextBoundary(z, stepZ, 2);
    const float dtx = std::abs(d.x) < 1e-12f ? INFINITY : std::abs(1.0f / d.x);
    const float dtz = std::abs(d.z) < 1e-12f ? INFINITY : std::abs(1.0f / d.z);
    const Grid grid{heights, cells};
    float tEnter = t0;
    while (x >= 0 && x < cells && z >= 0 && z < cells) {
        const float tExit = std::min({tx, tz, t1});
        const float lowest = std::min(o.y + d.y * tEnter, o.y + d.y * tExit);
        if (auto hit = hitCell(grid, x, z, o, d, lowest)) {
            glm::vec3 n = glm::normalize(hit->normal / scale);  // normals scale inversely
            n = toGlm(pose.getBasis() * toBt(n));
            if (glm::dot(n, to - from) > 0.0f)
                n = -n;
            return RayResult{&object, from + (to - from) * hit->t, glm::normalize(n), hit->t};
        }
        if (std::min(tx, tz) > t1)
            break;
        if (tx < tz) {
            x += stepX;
            tx += dtx;
        } else {
            z += stepZ;
            tz += dtz;
        }
    }
    return std::nullopt;
}

}  // namespace ww
