// Bows drawn as stickers: the limbs and string as strokes, the arrow's head and fletchings as polygons.
#include "game/content/BowPictures.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"
#include "game/content/ShopPalette.h"

namespace bowpictures {

using glm::vec2;
using glm::vec3;
using namespace shoppalette;
using namespace ww::shape;

namespace {

// The whole arrow is laid out from its two ends: `dir` runs along the shaft and `side` is `dir`
// turned a quarter, so it can point any way. `nock` and `tip` must differ, or the normalize
// divides by zero.
void arrow(ww::ShapePainter& p, vec2 nock, vec2 tip) {
    const vec2 dir = glm::normalize(tip - nock), side{-dir.y, dir.x};
    // The shaft ends 10 units short of `tip`, within the 22 units of the head, so its blunt end
    // does not blur the point.
    sticker(
        p, [=](vec2 q) { return segment(q, nock, tip - dir * 10.0f, 2.5f); }, kWood);
    sticker(
        p,
        [=](vec2 q) {
            return polygon(q, {tip, tip - dir * 22.0f + side * 8.0f, tip - dir * 22.0f - side * 8.0f});
        },
        kLightSteel);
    // `s` mirrors one vane across the shaft.
    for (float s : {1.0f, -1.0f})
        sticker(
            p,
            [=](vec2 q) {
                return polygon(q,
                               {nock + dir * 6.0f, nock + dir * 34.0f, nock + dir * 14.0f + side * s * 11.0f,
                                nock + dir * 2.0f + side * s * 11.0f});
            },
            kFletching, 1.5f);
}

}  // namespace

// Later stickers lie over earlier ones, so the order runs from the string at the back to the arrow
// in front.
void paintBow(ww::ShapePainter& p) {
    std::vector<vec2> limb;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24.0f;
        const float bend = std::sin(glm::pi<float>() * t);
        const float recurve = std::pow(std::abs(2.0f * t - 1.0f), 8.0f);  // the tips flick back
        // At t = 0 and 1 this gives x = 156, at t = 0.5 x = 236, where the grip is centred. The
        // eighth power keeps the flick near the tips: at t = 0.1 it takes off under 3 units.
        limb.push_back({172.0f + 64.0f * bend - 16.0f * recurve, 14.0f + 172.0f * t});
    }
    // The string joins the limb's first and last points, so it follows any change to the curve;
    // the arrow's nock at x = 160 does not.
    sticker(
        p, [&](vec2 q) { return segment(q, limb.front(), limb.back(), 1.2f); }, kString, 1.2f);
    sticker(
        p, [&](vec2 q) { return polyline(q, limb, 5.5f); }, kWood);
    sticker(
        p,
        [&](vec2 q) {
            return box(q, {236, 100}, {9, 24}, 6.0f);
        },
        kRubber);
    arrow(p, {160, 100}, {372, 100});
}

void paintCrossbow(ww::ShapePainter& p) {
    sticker(
        p,
        [](vec2 q) {
            return polygon(q, {{40, 96}, {150, 102}, {150, 124}, {48, 150}, {30, 140}});
        },
        kWood);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {215, 106}, {95, 11}, 4.0f);
        },
        kWood);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {150, 132}, {8, 18}, 4.0f, 12.0f);
        },
        kDarkSteel);
    // Each half runs from an end of the steel limb, y = 24 or 176, to the drawn point at (200,
    // 100), making a V.
    for (float s : {-1.0f, 1.0f})
        sticker(
            p,
            [=](vec2 q) {
                return segment(q, {292, 100 + s * 76.0f}, {200, 100}, 1.2f);
            },
            kString, 1.2f);
    // Its end points repeat the string's outer ends; move them together.
    sticker(
        p,
        [](vec2 q) {
            return polyline(q, {{292, 24}, {300, 60}, {304, 100}, {300, 140}, {292, 176}}, 6.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return ellipse(q, {320, 106}, {14, 18});
        },
        kDarkSteel);
    // The stirrup's opening is a smaller black ellipse painted over the steel one, so it must come
    // after it.
    sticker(
        p,
        [](vec2 q) {
            return ellipse(q, {320, 106}, {8, 12});
        },
        vec3(0.0f), 0.0f);
    arrow(p, {196, 92}, {356, 92});
}

}  // namespace bowpictures
