// The sibling games' app icons: a rounded tile with a gradient of the game's colours and one bold emblem
// (a fish, a duck on the water, a target with an arrow, mountains on a trail), readable at thumb size.
#include "game/content/PromoPictures.h"

#include <array>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"

using glm::vec2;
using glm::vec3;
using namespace ww::shape;

namespace {

// Every shape below is given in a 100 by 100 square with y growing downwards, whatever the pixel
// size of the icon, so the emblems scale with it.
constexpr float kDesign = 100.0f;
const vec2 kMiddle{50.0f, 50.0f};

using Ink = ww::ShapePainter::Ink;

// Signed distance to the tile's outline, negative inside: a box reaching from 3 to 97 on both axes
// with corners of radius 22. The tile's fill and the final cut in paintPromoIcon both use it, so
// they keep the same edge.
float tileShape(vec2 q) {
    return box(q, kMiddle, {47, 47}, 22);
}

/// The tile: a rounded square shaded from `top` to `bottom`.
void tile(ww::ShapePainter& p, vec3 top, vec3 bottom) {
    // The flat fill sets the alpha, then the second pass replaces only the colour by height: y =
    // 50 gives the even mix of `top` and `bottom`. That pass recolours everything painted so far,
    // so an icon must call this before drawing its emblem.
    p.draw(tileShape, {top});
    p.paintEach([&](vec2 q, glm::vec4 c) {
        const vec3 shade = glm::mix(top, bottom, glm::clamp(q.y / kDesign, 0.0f, 1.0f));
        return glm::vec4(shade, c.a);
    });
}

void anglersLake(ww::ShapePainter& p) {
    tile(p, {0.16f, 0.55f, 0.80f}, {0.04f, 0.20f, 0.42f});
    for (float y : {70.0f, 82.0f})
        p.draw(
            [y](vec2 q) {
                return segment(q, {18, y}, {82, y}, 1.6f);
            },
            {{0.55f, 0.82f, 0.95f}, 0, {}, 0.6f});
    // Tail and fin come before the body, which spans x 26 to 78 and covers their inner ends; the
    // tail's point at x = 30 is hidden that way.
    p.draw(
        [](vec2 q) {
            return polygon(q, {{30, 46}, {14, 32}, {17, 46}, {14, 60}});
        },
        {{0.96f, 0.52f, 0.16f}, 2.0f});
    p.draw([](vec2 q) { return polygon(q, {{46, 34}, {58, 24}, {62, 36}}); }, {{0.90f, 0.40f, 0.10f}, 2.0f});
    p.draw([](vec2 q) { return ellipse(q, {52, 46}, {26, 15}); }, {{0.99f, 0.64f, 0.20f}, 2.0f});
    p.draw([](vec2 q) { return ellipse(q, {50, 52}, {18, 6}); }, {{1.0f, 0.86f, 0.56f}});
    p.draw([](vec2 q) { return circle(q, {67, 42}, 4.2f); }, {{1, 1, 1}, 1.2f});
    p.draw([](vec2 q) { return circle(q, {68, 42}, 2.0f); }, {{0.05f, 0.05f, 0.08f}});
}

void duckMarsh(ww::ShapePainter& p) {
    tile(p, {0.98f, 0.66f, 0.30f}, {0.62f, 0.24f, 0.22f});
    p.draw([](vec2 q) { return circle(q, {70, 34}, 11); }, {{1.0f, 0.90f, 0.60f}, 0, {}, 0.9f});
    // The water covers y 72 to 96. The reeds drawn next start at y 80, within it, and the body
    // reaches down to y 78, so the duck sits in the water instead of above it.
    p.draw([](vec2 q) { return box(q, {50, 84}, {44, 12}, 4); }, {{0.22f, 0.30f, 0.42f}});
    for (float x : {14.0f, 20.0f, 84.0f})
        p.draw([x](vec2 q) { return segment(q, {x, 80}, {x + 2, 44}, 1.8f); }, {{0.20f, 0.32f, 0.14f}});
    p.draw([](vec2 q) { return ellipse(q, {48, 66}, {24, 12}); }, {{0.52f, 0.36f, 0.22f}, 2.0f});
    p.draw([](vec2 q) { return ellipse(q, {44, 62}, {13, 6}, -10); }, {{0.40f, 0.26f, 0.16f}, 1.5f});
    p.draw([](vec2 q) { return segment(q, {62, 62}, {64, 48}, 5.0f); }, {{0.10f, 0.45f, 0.25f}, 2.0f});
    p.draw([](vec2 q) { return circle(q, {64, 44}, 8); }, {{0.10f, 0.50f, 0.28f}, 2.0f});
    p.draw([](vec2 q) { return polygon(q, {{70, 42}, {81, 45}, {70, 49}}); }, {{0.98f, 0.78f, 0.16f}, 1.5f});
    p.draw([](vec2 q) { return circle(q, {66, 42}, 1.6f); }, {{0.05f, 0.05f, 0.05f}});
}

void ridgeArchery(ww::ShapePainter& p) {
    tile(p, {0.28f, 0.56f, 0.28f}, {0.10f, 0.28f, 0.14f});
    const std::array<vec3, 4> rings = {vec3{0.92f, 0.94f, 0.90f}, vec3{0.84f, 0.18f, 0.16f},
                                       vec3{0.92f, 0.94f, 0.90f}, vec3{0.98f, 0.80f, 0.18f}};
    // Radii run 32, 24, 16, 8, largest first, because each disc covers the middle of the one
    // before and leaves only a ring of it showing.
    for (size_t i = 0; i < rings.size(); ++i)
        p.draw(
            [r = 32.0f - 8.0f * float(i)](vec2 q) {
                return circle(q, {46, 54}, r);
            },
            {rings[i], i == 0 ? 2.0f : 0.0f});
    // The shaft starts at the rings' shared centre and rises at 45 degrees, so the arrow appears
    // stuck in the middle. The feathers at its far end only just fit within the tile's rounded
    // corner, so a longer shaft would have them cut off.
    p.draw([](vec2 q) { return segment(q, {46, 54}, {84, 16}, 2.0f); }, {{0.45f, 0.28f, 0.12f}, 1.2f});
    p.draw([](vec2 q) { return polygon(q, {{78, 14}, {90, 10}, {86, 22}}); }, {{0.95f, 0.95f, 0.95f}, 1.2f});
    p.draw([](vec2 q) { return polygon(q, {{84, 16}, {92, 12}, {88, 20}}); }, {{0.84f, 0.18f, 0.16f}, 1.2f});
}

void trailRider(ww::ShapePainter& p) {
    tile(p, {0.50f, 0.78f, 0.96f}, {0.86f, 0.92f, 0.96f});
    p.draw([](vec2 q) { return circle(q, {74, 26}, 9); }, {{1.0f, 0.92f, 0.45f}});
    p.draw([](vec2 q) { return polygon(q, {{6, 80}, {36, 30}, {66, 80}}); }, {{0.42f, 0.46f, 0.56f}, 1.5f});
    // The snow cap shares the peak's tip, and its lower corners lie on the slopes: at y 43 the
    // left slope is at about x 28. Moving a mountain means moving its cap as well.
    p.draw(
        [](vec2 q) {
            return polygon(q, {{28, 43}, {36, 30}, {44, 43}, {36, 39}});
        },
        {{0.97f, 0.98f, 1.0f}});
    p.draw([](vec2 q) { return polygon(q, {{40, 84}, {66, 42}, {94, 84}}); }, {{0.32f, 0.36f, 0.46f}, 1.5f});
    p.draw(
        [](vec2 q) {
            return polygon(q, {{60, 52}, {66, 42}, {72, 52}, {66, 49}});
        },
        {{0.97f, 0.98f, 1.0f}});
    // Reaches y 98, one unit past the tile, as does the start of the trail; the cut in
    // paintPromoIcon trims both.
    p.draw([](vec2 q) { return box(q, {50, 88}, {46, 10}, 6); }, {{0.24f, 0.52f, 0.24f}});
    p.draw(
        [](vec2 q) {
            return polyline(q, {{24, 98}, {44, 86}, {60, 82}, {72, 76}}, 2.6f);
        },
        {{0.80f, 0.66f, 0.44f}});
}

}  // namespace

std::shared_ptr<ww::Texture> paintPromoIcon(PromoPicture game, int size) {
    static std::map<std::pair<PromoPicture, int>, std::shared_ptr<ww::Texture>> painted;
    // Looking up a new pair of game and size inserts an empty pointer, so empty means not painted
    // yet. The reference stays valid because std::map does not move its entries, and the finished
    // texture is stored through it below. The map has no lock, so calls must not overlap between
    // threads.
    std::shared_ptr<ww::Texture>& texture = painted[{game, size}];
    if (texture)
        return texture;
    ww::ShapePainter p(size, size, kDesign);
    switch (game) {
        case PromoPicture::AnglersLake:
            anglersLake(p);
            break;
        case PromoPicture::DuckMarsh:
            duckMarsh(p);
            break;
        case PromoPicture::RidgeArchery:
            ridgeArchery(p);
            break;
        case PromoPicture::TrailRider:
            trailRider(p);
            break;
    }
    // Emblems that reach the edge are cut to the tile's rounded corners.
    p.paintEach([unit = p.unit()](vec2 q, glm::vec4 c) {
        // The distance divided by `unit` gives a narrow soft edge: 0.5 on the outline, 1 from half
        // a unit inside, 0 from half a unit outside. Multiplying the existing alpha keeps clear
        // pixels clear.
        return glm::vec4(vec3(c), c.a * glm::clamp(0.5f - tileShape(q) / unit, 0.0f, 1.0f));
    });
    texture = p.texture();
    return texture;
}
