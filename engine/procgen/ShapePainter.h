#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace ww {

class Texture;

/// Paints pictures from 2D shapes (the shop's weapons and birds, the forest paintings): each shape is a
/// signed distance in design units (see engine/procgen/Shapes2D.h), laid over the picture in turn with a
/// one-pixel anti-aliased edge and an optional dark rim, so parts read apart like a sticker at any size.
/// The picture keeps straight-alpha colours and starts fully transparent.
///
///     ShapePainter p(512, 256, 400.0f);            // 400 x 200 design units, y down
///     p.draw([](glm::vec2 q) { return shape::circle(q, {200, 100}, 40); }, {{0.9f, 0.6f, 0.2f}, 2.5f});
///     auto texture = p.texture();
class ShapePainter {
public:
    /// Distance from a point (design units) to a shape's edge, negative inside.
    using Shape = std::function<float(glm::vec2)>;
    /// How a shape is laid on.
    struct Ink {
        glm::vec3 colour{1.0f};
        /// Design units of dark outline round the shape; 0 for none.
        float rim = 0.0f;
        glm::vec3 rimColour{0.06f, 0.05f, 0.04f};
        /// Opacity of the whole shape, 0 to 1.
        float alpha = 1.0f;
    };

    /// A transparent picture `width` x `height` pixels whose width spans `designWidth` design units.
    /// [Limit: width, height >= 1, designWidth > 0]
    ShapePainter(int width, int height, float designWidth);

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Design units of one pixel.
    float unit() const { return m_unit; }
    /// The picture's size in design units.
    glm::vec2 designSize() const;

    /// Lights shapes drawn from now on from above: colours are scaled by `top` at the first row and by
    /// `bottom` at the last, linearly between. (1, 1), the default, leaves them as they are.
    void setLight(float top, float bottom);
    /// Lays `shape` over the picture in `ink`.
    void draw(const Shape& shape, const Ink& ink);
    /// Sets every pixel to `paint(p, current)`, with `p` its centre in design units (skies, gradients,
    /// vignettes).
    void paintEach(const std::function<glm::vec4(glm::vec2 p, glm::vec4 current)>& paint);

    /// The colour at pixel (x, y), straight alpha, 0-1. [Limit: inside the picture]
    glm::vec4 at(int x, int y) const;
    /// The picture as 8-bit RGBA.
    Bitmap bitmap() const;
    /// The picture as a linearly filtered texture clamped at its edges (for the UI).
    std::shared_ptr<Texture> texture() const;

private:
    void plot(int x, int y, float distance, const Ink& ink);

    int m_width, m_height;
    float m_unit;
    float m_lightTop = 1.0f, m_lightBottom = 1.0f;
    std::vector<glm::vec4> m_pixels;
};

}  // namespace ww
