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

}  // namespace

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
