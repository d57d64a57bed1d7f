// Shapes are laid on tile by tile: a tile whose centre lies farther from the shape than its half diagonal
// (plus the rim and the anti-aliased edge) cannot touch it, since every shape's distance grows no faster than
// the true distance, so most of a picture is skipped for each small part.

#include "engine/procgen/ShapePainter.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>

#include "engine/render/Texture.h"

namespace ww {

namespace {

constexpr int kTile = 8;

void blend(glm::vec4& dst, glm::vec3 colour, float alpha) {
    if (alpha <= 0.0f)
        return;
    // A positive `alpha` makes `a` positive, so the division below is defined even over an empty
    // pixel. Laying 0.5 over 0.5 gives 0.75, with the new colour weighted 2/3 and the old 1/3.
    const float a = alpha + dst.a * (1.0f - alpha);
    const glm::vec3 c = (colour * alpha + glm::vec3(dst) * dst.a * (1.0f - alpha)) / a;
    dst = {c, a};
}

}  // namespace

ShapePainter::ShapePainter(int width, int height, float designWidth)
    : m_width(width),
      m_height(height),
      m_unit(designWidth / float(width)),
      m_pixels(size_t(width) * size_t(height), glm::vec4(0.0f)) {
    assert(width >= 1 && height >= 1 && designWidth > 0.0f);
}

glm::vec2 ShapePainter::designSize() const {
    return glm::vec2(float(m_width), float(m_height)) * m_unit;
}

void ShapePainter::setLight(float top, float bottom) {
    m_lightTop = top;
    m_lightBottom = bottom;
}

void ShapePainter::draw(const Shape& shape, const Ink& ink) {
    // Half a tile's diagonal is about 0.7071 of its side, rounded up to 0.71, and the extra pixel
    // covers the soft edge. With 0.78125 units to a pixel and a rim of 2.5, the reach is 2.5 +
    // 0.78125 * 6.68, about 7.72 units.
    const float reach = ink.rim + m_unit * (1.0f + float(kTile) * 0.71f);
    for (int ty = 0; ty < m_height; ty += kTile)
        for (int tx = 0; tx < m_width; tx += kTile) {
            if (shape((glm::vec2(float(tx), float(ty)) + float(kTile) * 0.5f) * m_unit) > reach)
                continue;
            for (int y = ty; y < std::min(ty + kTile, m_height); ++y)
                for (int x = tx; x < std::min(tx + kTile, m_width); ++x)
                    plot(x, y, shape(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) * m_unit), ink);
        }
}

void ShapePainter::plot(int x, int y, float d, const Ink& ink) {
    // Rim coverage reaches zero half a pixel beyond the rim, so this cut drops only pixels that
    // blending would leave unchanged.
    if (d > ink.rim + m_unit)
        return;
    glm::vec4& px = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    // The rim goes on first and under the whole shape, so an opaque fill then hides all but the
    // outline. With a translucent ink the rim colour also shows through the body.
    if (ink.rim > 0.0f)
        blend(px, ink.rimColour, ink.alpha * std::clamp(0.5f - (d - ink.rim) / m_unit, 0.0f, 1.0f));
    // A one-row picture takes the top light instead of dividing by zero.
    const float t = m_height > 1 ? float(y) / float(m_height - 1) : 0.0f;
    const float light = m_lightTop + (m_lightBottom - m_lightTop) * t;
    // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel outside.
    blend(px, glm::clamp(ink.colour * light, 0.0f, 1.0f),
          ink.alpha * std::clamp(0.5f - d / m_unit, 0.0f, 1.0f));
}

void ShapePainter::paintEach(const std::function<glm::vec4(glm::vec2, glm::vec4)>& paint) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            glm::vec4& px = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
            // The result replaces the pixel with no blending, light or clamping; values outside
            // 0-1 stay until `bitmap` clamps them.
            px = paint(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) * m_unit, px);
        }
}

glm::vec4 ShapePainter::at(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < m_width && y < m_height);
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

Bitmap ShapePainter::bitmap() const {
    Bitmap out{m_width, m_height, std::vector<uint8_t>(m_pixels.size() * 4)};
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    for (size_t i = 0; i < m_pixels.size(); ++i)
        for (int k = 0; k < 4; ++k)
            out.rgba[i * 4 + size_t(k)] = uint8_t(std::clamp(m_pixels[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
}

std::shared_ptr<Texture> ShapePainter::texture() const {
    return std::make_shared<Texture>(m_width, m_height, bitmap().rgba, Texture::Filter::Linear, false);
}

}  // namespace ww
