#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace ww {

/// An axis-aligned rectangle in window pixels, origin at the top left, y downwards (pointer coordinates).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    /// Whether `p` lies inside, edges included.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    /// The point at fractions `f` of the rectangle (0,0 top left, 1,1 bottom right).
    glm::vec2 at(glm::vec2 f) const { return min + f * size(); }
};

}  // namespace ww
