/*
 * Computes signed distances from a point to simple shapes, with no state between calls. Boxes and
 * ellipses first bring the point into their own unturned frame, polylines take the nearest of
 * their segments, and polygons find the distance and the inside test in one pass over the edges.
 */
#include "engine/procgen/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ww::shape {

namespace {

glm::vec2 unturn(glm::vec2 p, glm::vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 q = p - centre;
    return {q.x * std::cos(a) + q.y * std::sin(a), -q.x * std::sin(a) + q.y * std::cos(a)};
}

}  // namespace

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The floor keeps a segment of zero length from dividing by zero: `h` becomes 0 and the shape
    // is a disc round `a`.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float polyline(glm::vec2 p, const std::vector<glm::vec2>& points, float radius) {
    // With fewer than two points this huge distance is returned, so nothing is drawn.
    float d = 1e9f;
    for (size_t i = 1; i < points.size(); ++i)
        d = std::min(d, segment(p, points[i - 1], points[i], radius));
    return d;
}

float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round, float degrees) {
    // Shrinking the box by `round` here and subtracting it again below rounds the corners without
    // changing the overall size.
    const glm::vec2 q = glm::abs(unturn(p, centre, degrees)) - half + round;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float degrees) {
    const glm::vec2 q = unturn(p, centre, degrees) / radii;
    // Scaling by the smaller radius keeps this a lower bound outside: for radii 4 and 2, a point 6
    // along the long axis gives (1.5 - 1) * 2 = 1, while the true distance is 2.
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

float circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners) {
    const glm::vec2* v = corners.begin();  // read in place: this runs for every pixel
    // Distances stay squared until the end, so one square root serves all edges.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // An edge crossing the point's row on one side flips the sign. Pairing >= with < counts a
        // corner exactly on that row once, not twice.
        const bool up = p.y >= v[i].y;
        const bool down = p.y < v[j].y;
        const bool left = e.x * w.y > e.y * w.x;
        if ((up && down && left) || (!up && !down && !left))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace ww::shape
