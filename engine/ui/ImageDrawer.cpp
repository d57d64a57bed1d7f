// Radial fills are one triangle fan from the centre, written straight into the draw list: ImGui's
// anti-aliased polygon fill would draw seams between separate triangles. Horizontal and vertical fills
// clip the whole shape, so a rounded bar keeps its rounded ends.
#include "engine/ui/ImageDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace ww {
namespace {

constexpr int kEllipseSegments = 48;

ImU32 toColor(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}
ImVec2 im(glm::vec2 v) {
    return {v.x, v.y};
}

/// Unit directions around a full turn in `n` even steps, made once: shapes are drawn every frame.
template <int n>
const std::array<glm::vec2, n>& turn() {
    static const std::array<glm::vec2, n> dirs = [] {
        std::array<glm::vec2, n> d{};
        for (int i = 0; i < n; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(n);
            d[size_t(i)] = {std::cos(a), std::sin(a)};
        }
        return d;
    }();
    return dirs;
}

std::vector<ImVec2> ellipsePoints(const UiRect& r, float grow = 0.0f) {
    std::vector<ImVec2> pts;
    pts.reserve(kEllipseSegments);
    const glm::vec2 c = r.center(), h = r.size() * 0.5f + grow;
    for (glm::vec2 d : turn<kEllipseSegments>())
        pts.push_back(im(c + h * d));
    return pts;
}

// Ten points, 36 degrees apart from the top, alternate between the full half-size and 0.45 of it:
// with a half-size of 50 the notches lie at 22.5.
std::vector<ImVec2> starPoints(const UiRect& r) {
    std::vector<ImVec2> pts;
    const glm::vec2 c = r.center(), h = r.size() * 0.5f;
    for (int i = 0; i < 10; ++i) {
        const float a = -glm::half_pi<float>() + glm::pi<float>() * float(i) / 5.0f;
        const float k = i % 2 == 0 ? 1.0f : 0.45f;
        pts.push_back(im(c + h * k * glm::vec2(std::cos(a), std::sin(a))));
    }
    return pts;
}

/// A fan around `center` through `rim`, without anti-aliasing; uvs map `uvRect` onto 0-1.
void fan(ImDrawList& list, glm::vec2 center, const std::vector<ImVec2>& rim, ImU32 col, const UiRect* uvRect,
         bool closed) {
    const int n = int(rim.size());
    if (n < 2)
        return;
    // A closed fan joins the last rim point to the first, an open one leaves that gap: 10 points
    // make 10 or 9 triangles.
    const int tris = closed ? n : n - 1;
    // The font texture's white pixel leaves the vertex colour unchanged, so an untextured fan
    // needs no texture switch.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    auto uv = [&](ImVec2 p) {
        if (!uvRect)
            return white;
        return ImVec2((p.x - uvRect->min.x) / uvRect->width(), (p.y - uvRect->min.y) / uvRect->height());
    };
    // The counts must match the writes below: the centre plus `n` rim vertices, and three indices
    // per triangle.
    list.PrimReserve(tris * 3, n + 1);
    // Read after `PrimReserve`, which can restart the vertex numbering for 16-bit indices, and
    // before the first write, which advances it.
    const ImDrawIdx base = ImDrawIdx(list._VtxCurrentIdx);
    list.PrimWriteVtx(im(center), uv(im(center)), col);
    for (const ImVec2& p : rim)
        list.PrimWriteVtx(p, uv(p), col);
    for (int i = 0; i < tris; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(ImDrawIdx(base + 1 + i));
        list.PrimWriteIdx(ImDrawIdx(base + 1 + (i + 1) % n));
    }
}

void fillShape(ImDrawList& list, Image::Shape shape, const UiRect& r, float radius, ImU32 col) {
    switch (shape) {
        case Image::Shape::RoundedRect:
            list.AddRectFilled(im(r.min), im(r.max), col, radius);
            break;
        case Image::Shape::Ellipse: {
            const auto pts = ellipsePoints(r);
            list.AddConvexPolyFilled(pts.data(), int(pts.size()), col);
            break;
        }
        case Image::Shape::Star: {
            // A star is concave, so the convex fill does not suit it; its whole rim can be seen
            // from the centre, which is what a fan needs.
            const auto pts = starPoints(r);
            fan(list, r.center(), pts, col, nullptr, true);
            // A thin line over the rim smooths the fan's hard edges.
            list.AddPolyline(pts.data(), int(pts.size()), col, ImDrawFlags_Closed, 1.0f);
            break;
        }
    }
}

/// Points around a rounded rectangle (`corner` segments per corner) or an ellipse, `grow` pixels larger than
/// `r`, always the same count for the same shape so two rings can be stitched together.
std::vector<ImVec2> outline(Image::Shape shape, const UiRect& r, float radius, float grow) {
    constexpr int kPerCorner = 6;
    if (shape == Image::Shape::Ellipse)
        return ellipsePoints(r, grow);
    std::vector<ImVec2> pts;
    pts.reserve(4 * (kPerCorner + 1));
    // Corners run from bottom right through bottom left and top left to top right, matching the
    // clockwise order of `dirs`, so each takes its own quarter turn.
    const glm::vec2 centres[4] = {{r.max.x - radius, r.max.y - radius},
                                  {r.min.x + radius, r.max.y - radius},
                                  {r.min.x + radius, r.min.y + radius},
                                  {r.max.x - radius, r.min.y + radius}};
    const auto& dirs = turn<4 * kPerCorner>();
    // Seven points per corner, both ends included, make 28; the straight sides are the gaps
    // between corners. The last index, 3 x 6 + 6 = 24, wraps to direction 0.
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= kPerCorner; ++k)
            pts.push_back(im(centres[corner] +
                             (radius + grow) * dirs[size_t((corner * kPerCorner + k) % (4 * kPerCorner))]));
    return pts;
}

/// A soft shadow in one piece: the shape at full shadow alpha, then a ring fading to nothing `spread` pixels
/// outside it (a gradient through vertex colours rather than stacked layers).
void drawShadow(ImDrawList& list, const Image& image, const UiRect& r, float radius, float scale,
                float alpha) {
    const float spread = image.shadowSize * scale;
    const glm::vec2 offset = image.shadowOffset * scale;
    glm::vec4 c = image.shadowColor;
    c.a *= alpha;
    const Image::Shape shape =
        image.shape == Image::Shape::Ellipse ? Image::Shape::Ellipse : Image::Shape::RoundedRect;
    // The solid part starts a little inside the shape so the fade begins under its edge.
    const UiRect base{r.min + offset + spread * 0.25f, r.max + offset - spread * 0.25f};
    // Shrinking the radius by the same inset keeps the corner centres in place while the radius is
    // the larger. With a spread of 8, the solid part starts 2 px inside the shape and the fade
    // ends 6 px outside it.
    const float inner = std::max(0.0f, radius - spread * 0.25f);
    const auto in = outline(shape, base, inner, 0.0f);
    const auto out = outline(shape, base, inner, spread);
    const int n = int(in.size());
    const ImU32 solid = toColor(c);
    // Same colour with alpha 0, so the blend across the ring changes only the opacity.
    const ImU32 clear = toColor({c.r, c.g, c.b, 0.0f});
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // The inner fan takes 3 indices per point and the ring 6, two triangles per quad; a rounded
    // rectangle's 28 points give 252 indices and 57 vertices.
    list.PrimReserve(n * 3 + n * 6, 1 + 2 * n);
    const auto base0 = ImDrawIdx(list._VtxCurrentIdx);
    list.PrimWriteVtx(im(base.center()), uv, solid);
    // Inner and outer points alternate, so point `i` has its inner vertex at `base0 + 1 + 2 * i`
    // and its outer one right after.
    for (int i = 0; i < n; ++i) {
        list.PrimWriteVtx(in[size_t(i)], uv, solid);
        list.PrimWriteVtx(out[size_t(i)], uv, clear);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const auto a = ImDrawIdx(base0 + 1 + 2 * i), b = ImDrawIdx(base0 + 1 + 2 * j);
        list.PrimWriteIdx(base0);
        list.PrimWriteIdx(a);
        list.PrimWriteIdx(b);
        for (ImDrawIdx idx : {a, ImDrawIdx(a + 1), ImDrawIdx(b + 1), a, ImDrawIdx(b + 1), b})
            list.PrimWriteIdx(idx);
    }
}

/// Angle (radians, screen coordinates: 0 right, pi/2 down) at which a radial fill starts.
float startAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Right:
            return 0.0f;
        case Image::FillOrigin::Bottom:
            return glm::half_pi<float>();
        case Image::FillOrigin::Left:
            return glm::pi<float>();
        case Image::FillOrigin::Top:
            break;
    }
    return -glm::half_pi<float>();
}

// Gives the edge point for `angle`. An ellipse stretches the unit direction by its half-sizes;
// otherwise the side reached first decides: with half-sizes 40 x 20 at 45 degrees, `t` is
// min(56.6, 28.3), which gives the offset (20, 20).
glm::vec2 rimPoint(const Image& image, const UiRect& r, float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    const glm::vec2 h = r.size() * 0.5f;
    if (image.shape == Image::Shape::Ellipse)
        return r.center() + d * h;
    // A direction along one axis never meets the sides parallel to it; the huge value leaves the
    // other pair to decide.
    const float t = std::min(std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e9f,
                             std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e9f);
    return r.center() + d * t;
}

void drawRadial(ImDrawList& list, const Image& image, const UiRect& r, ImU32 col, bool textured) {
    const float sweep = image.fillAmount() * glm::two_pi<float>() * (image.fillClockwise ? 1.0f : -1.0f);
    const float a0 = startAngle(image.fillOrigin);
    // Even steps, plus the rectangle's corners that fall inside the sweep, so no corner is cut off.
    std::vector<float> steps;
    // A quarter fill gets 17 points and a full one 65, about 5.6 degrees apart. The minimum of 2
    // keeps `n - 1` above 0 and gives the fan its one triangle.
    const int n = std::max(2, int(std::ceil(64.0f * image.fillAmount())) + 1);
    for (int i = 0; i < n; ++i)
        steps.push_back(sweep * float(i) / float(n - 1));
    if (image.shape != Image::Shape::Ellipse) {
        const glm::vec2 h = r.size() * 0.5f;
        for (glm::vec2 corner :
             {glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y), glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y)}) {
            // `rel` becomes the corner's angle from the start, measured in the fill direction. On
            // a square filling clockwise from the top, the bottom-right corner is at 45 - (-90) =
            // 135 degrees, so it joins once the fill passes 0.375.
            float rel = std::atan2(corner.y, corner.x) - a0;
            if (sweep < 0.0f)
                rel = -rel;
            // `fmod` keeps the sign of its argument, so whole turns are added first to land
            // between 0 and one turn.
            rel = std::fmod(rel + 4.0f * glm::two_pi<float>(), glm::two_pi<float>());
            if (rel < std::abs(sweep))
                steps.push_back(sweep < 0.0f ? -rel : rel);
        }
    }
    // The corners were appended at the end; the rim must follow the sweep or the fan would fold
    // over itself.
    std::sort(steps.begin(), steps.end(), [&](float a, float b) { return sweep < 0.0f ? a > b : a < b; });
    std::vector<ImVec2> rim;
    for (float s : steps)
        rim.push_back(im(rimPoint(image, r, a0 + s)));
    // Left open so that a part fill stays a wedge; at a full turn the last point already meets the
    // first.
    fan(list, r.center(), rim, col, textured ? &r : nullptr, false);
}

// Origins that do not fit the method fall back: horizontal starts at the left unless told Right,
// vertical at the bottom unless told Top. A 200 px bar filled to 0.25 from the left shows its
// first 50 px.
UiRect filledPart(const Image& image, const UiRect& r) {
    const float f = image.fillAmount();
    UiRect part = r;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == Image::FillOrigin::Right)
            part.min.x = r.max.x - r.width() * f;
        else
            part.max.x = r.min.x + r.width() * f;
    } else {
        if (image.fillOrigin == Image::FillOrigin::Top)
            part.max.y = r.min.y + r.height() * f;
        else
            part.min.y = r.max.y - r.height() * f;
    }
    return part;
}

void drawBody(ImDrawList& list, const Image& image, const UiRect& r, float radius, ImU32 col) {
    const unsigned tex = image.texture ? image.texture->glId() : 0;
    if (tex && image.shape == Image::Shape::RoundedRect) {
        list.AddImageRounded(ImTextureID(uintptr_t(tex)), im(r.min), im(r.max), {0, 0}, {1, 1}, col, radius);
    } else {
        fillShape(list, image.shape, r, radius, col);
    }
}

void drawFace(ImDrawList& list, const Image& image, const UiRect& r, float radius, float scale,
              glm::vec4 color) {
    const bool filled = image.fillMethod != Image::FillMethod::None;
    const ImU32 col = toColor(color);
    // Drawn before the face, which then covers all but its lower edge. Images with a fill method
    // skip it, since this copy is the whole shape and would show where the fill is missing.
    if (image.bevel > 0.0f && !filled) {
        const glm::vec2 down{0.0f, image.bevel * scale};
        fillShape(list, image.shape, {r.min + down, r.max + down}, radius,
                  toColor({color.r * 0.55f, color.g * 0.5f, color.b * 0.45f, color.a}));
    }
    if (image.fillMethod == Image::FillMethod::Radial360) {
        const unsigned tex = image.texture ? image.texture->glId() : 0;
        if (tex)
            list.PushTextureID(ImTextureID(uintptr_t(tex)));
        drawRadial(list, image, r, col, tex != 0);
        if (tex)
            list.PopTextureID();
    } else if (filled) {
        const UiRect part = filledPart(image, r);
        if (part.width() <= 0.0f || part.height() <= 0.0f)
            return;
        // `true` intersects with the clip already set, so a bar inside a clipped area cannot draw
        // outside it.
        list.PushClipRect(im(part.min), im(part.max), true);
        drawBody(list, image, r, radius, col);
        list.PopClipRect();
    } else {
        drawBody(list, image, r, radius, col);
    }
    // The band runs from 6% to 50% of the height, pulled in at each side by 0.3 of the radius; at
    // `highlight` 0.5 on an opaque image its alpha is 0.15.
    if (image.highlight > 0.0f && image.shape == Image::Shape::RoundedRect && !filled) {
        const UiRect top{r.min + glm::vec2(radius * 0.3f, r.height() * 0.06f),
                         {r.max.x - radius * 0.3f, r.min.y + r.height() * 0.5f}};
        list.AddRectFilled(im(top.min), im(top.max),
                           toColor({1.0f, 1.0f, 1.0f, 0.3f * image.highlight * color.a}), radius * 0.8f,
                           ImDrawFlags_RoundCornersTop);
    }
}

void drawOutline(ImDrawList& list, const Image& image, const UiRect& r, float radius, float scale,
                 float alpha) {
    const ImU32 oc = toColor(image.outlineColor * glm::vec4(1, 1, 1, alpha));
    const float w = image.outlineWidth * scale;
    if (image.shape == Image::Shape::RoundedRect) {
        // The stroke is centred on its path, so moving the path in by half the width keeps the
        // outline within `r`.
        list.AddRect(im(r.min + w * 0.5f), im(r.max - w * 0.5f), oc, radius, 0, w);
        return;
    }
    const UiRect inner{r.min + w * 0.5f, r.max - w * 0.5f};
    const auto pts = image.shape == Image::Shape::Ellipse ? ellipsePoints(inner) : starPoints(inner);
    list.AddPolyline(pts.data(), int(pts.size()), oc, ImDrawFlags_Closed, w);
}

}  // namespace

void ImageDrawer::draw(ImDrawList& list, const Image& image, const UiRect& r, float scale, glm::vec4 tint) {
    // Besides having nothing to show, an empty rectangle would make `fan` divide by zero for its
    // texture coordinates.
    if (r.width() <= 0.0f || r.height() <= 0.0f)
        return;
    // A radius of 40 on a 100 x 50 image becomes 25.
    const float radius = std::min(image.cornerRadius * scale, std::min(r.width(), r.height()) * 0.5f);
    const bool filled = image.fillMethod != Image::FillMethod::None;
    // Images with a fill method cast none, as the shadow follows the whole shape. It fades with
    // the tint alone, not with the image's own alpha.
    if (image.shadowSize > 0.0f && !filled)
        drawShadow(list, image, r, radius, scale, tint.a);
    const glm::vec4 color = image.color() * tint;
    // A see-through image may still draw its outline (frames around the 3D view).
    if (color.a > 0.0f)
        drawFace(list, image, r, radius, scale, color);
    if (image.outlineWidth > 0.0f)
        drawOutline(list, image, r, radius, scale, tint.a);
}

}  // namespace ww
