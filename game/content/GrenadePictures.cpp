// Grenades as olive eggs with their lever, pin and ring; the larger pack stands in a wooden crate.
#include "game/content/GrenadePictures.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"
#include "game/content/ShopPalette.h"

namespace grenadepictures {

using glm::vec2;
using glm::vec3;
using namespace shoppalette;
using namespace ww::shape;

namespace {

/// One grenade standing at `base` (bottom centre), `s` times the full size.
void grenade(ww::ShapePainter& p, vec2 base, float s) {
    // y grows downwards, so subtracting lifts the body's centre 34 s above the base. With the
    // body's half height of 32 s, its underside ends 2 s above the base.
    const vec2 c = base - vec2(0, 34) * s;
    sticker(
        p, [=](vec2 q) { return box(q, c - vec2(0, 36) * s, vec2(9, 8) * s, 2.0f * s); }, kSteel, 2.0f);
    // Taking the absolute distance to a circle of radius 7 s and subtracting 2 s turns a disc into
    // a ring, solid from 5 s to 9 s.
    sticker(
        p, [=](vec2 q) { return std::abs(glm::length(q - (c + vec2(-16, -44) * s)) - 7.0f * s) - 2.0f * s; },
        kLightSteel, 1.5f);
    // The lever goes in before the body, which then covers its lower part so that it seems to come
    // from behind.
    sticker(
        p, [=](vec2 q) { return box(q, c + vec2(10, -20) * s, vec2(4, 20) * s, 2.0f * s, 12.0f); }, kSteel,
        1.5f);
    sticker(
        p, [=](vec2 q) { return ellipse(q, c, vec2(25, 32) * s); }, kOlive);
    for (float dy : {-12.0f, 2.0f, 16.0f})
        sticker(
            p, [=](vec2 q) { return box(q, c + vec2(0, dy) * s, vec2(22, 1.2f) * s, 0.5f); }, kOlive * 0.6f,
            0.0f);
    sticker(
        p, [=](vec2 q) { return ellipse(q, c + vec2(-9, -10) * s, vec2(6, 9) * s); }, kOlive * 1.5f, 0.0f);
}

}  // namespace

void paintGrenades(ww::ShapePainter& p, int count) {
    const bool crate = count > 5;
    if (crate) {
        sticker(
            p,
            [](vec2 q) {
                return box(q, {200, 158}, {150, 34}, 4.0f);
            },
            kWood);
        // The end posts are 32 high each way against the crate's 34, so they stay inside its
        // edges.
        for (float x : {80.0f, 320.0f})
            sticker(
                p,
                [=](vec2 q) {
                    return box(q, {x, 158}, {10, 32}, 2.0f);
                },
                kDarkWood);
        sticker(
            p,
            [](vec2 q) {
                return box(q, {200, 158}, {150, 4}, 1.0f);
            },
            kDarkWood, 0.0f);
    }
    // Back row first so the front row overlaps it.
    const float floor = crate ? 128.0f : 186.0f;
    // The front row takes what the back row leaves: 5 grenades split into 2 and 3, and 10 into 5
    // and 5. The total matches count from 2 upwards.
    const int back = crate ? 5 : 2, front = count - back;
    const float s = crate ? 0.8f : 1.05f;
    // Subtracting half of back - 1 centres the row on x = 200: five grenades get offsets of -2 to
    // 2 steps, each 62 * 0.8 = 49.6 wide.
    for (int i = 0; i < back; ++i)
        grenade(p, {200.0f + (float(i) - float(back - 1) / 2) * 62.0f * s, floor - 28.0f * s}, s * 0.92f);
    for (int i = 0; i < front; ++i)
        grenade(p, {200.0f + (float(i) - float(front - 1) / 2) * 66.0f * s, floor}, s);
}

}  // namespace grenadepictures
