#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <vector>

/// Signed distances in 2D for the shape painter: negative inside a shape, positive outside, in the units of
/// the point given (a picture's design units, y down). Each is exact or a bound that grows no faster than
/// the true distance, which is what lets the painter skip tiles far from a shape.
namespace ww::shape {

/// A segment from `a` to `b` thickened to a stroke of `radius`.
float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
/// A chain of segments through `points`, each thickened to `radius`. [Limit: at least 2 points]
float polyline(glm::vec2 p, const std::vector<glm::vec2>& points, float radius);
/// A box centred at `centre` with half size `half`, its corners rounded by `round`, turned `degrees`
/// clockwise on screen.
float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round = 0.0f, float degrees = 0.0f);
/// An ellipse with `radii` round `centre`, turned `degrees` clockwise on screen.
float ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float degrees = 0.0f);
/// A disc of `radius` round `centre`.
float circle(glm::vec2 p, glm::vec2 centre, float radius);
/// A closed polygon through `corners` in either winding. [Limit: at least 3 corners]
float polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners);
/// A ring: the outline of the shape at distance `d`, `halfWidth` to each side.
inline float ring(float d, float halfWidth) {
    return (d < 0.0f ? -d : d) - halfWidth;
}

}  // namespace ww::shape
