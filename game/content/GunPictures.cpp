// Firearms built from rounded boxes and strokes, darkest parts behind so the lighter ones overlap them.
#include "game/content/GunPictures.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"
#include "game/content/ShopPalette.h"

namespace gunpictures {

using glm::vec2;
using glm::vec3;
using namespace shoppalette;
using namespace ww::shape;

// Boxes are given by centre and half size, so the main body at (182, 100) with (70, 17) spans x
// 112 to 252 and y 83 to 117. The stock, magazine and grip all reach into that area and are
// painted before it, which hides their joints; moving them after it would show their ends.
void paintMachineGun(ww::ShapePainter& p) {
    sticker(
        p,
        [](vec2 q) {
            return polygon(q, {{28, 96}, {118, 92}, {118, 116}, {36, 138}, {22, 132}});
        },
        kDarkSteel);
    // The barrel's left end at x = 250 disappears under the body and the fore-end, which are
    // painted later.
    sticker(
        p,
        [](vec2 q) {
            return segment(q, {250, 96}, {376, 96}, 4.5f);
        },
        kSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {372, 96}, {8, 7}, 2.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {210, 139}, {13, 34}, 4.0f, 14.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {140, 134}, {11, 26}, 4.0f, -16.0f);
        },
        kRubber);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {182, 100}, {70, 17}, 5.0f);
        },
        kSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {284, 100}, {36, 12}, 4.0f);
        },
        kDarkSteel);
    // The slots span x 258 to 302, inside the fore-end's 248 to 320, and have to follow it to be
    // seen.
    for (float x : {262.0f, 280.0f, 298.0f})
        sticker(
            p,
            [=](vec2 q) {
                return box(q, {x, 100}, {4, 7}, 1.5f);
            },
            kSteel, 1.0f);
    // The rail's lower edge at y = 84 dips one unit below the body's top at 83, so no gap opens
    // between them.
    sticker(
        p,
        [](vec2 q) {
            return box(q, {170, 78}, {42, 6}, 2.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {340, 84}, {3, 8}, 1.0f);
        },
        kDarkSteel);
}

void paintSpinningGun(ww::ShapePainter& p) {
    // Barrels 12 thick at a spacing of 14 leave gaps of 2. They start at x = 200, under the
    // housing that ends at 212. The exact comparison with 100 is sound because y comes straight
    // from the list, with no arithmetic on it.
    for (float y : {86.0f, 100.0f, 114.0f})
        sticker(
            p,
            [=](vec2 q) {
                return segment(q, {200, y}, {378, y}, 6.0f);
            },
            y == 100.0f ? kLightSteel : kSteel);
    // The clamps reach from y = 74 to 126, past the outer barrels' edges at 80 and 120, so they
    // seem to bind all three.
    for (float x : {262.0f, 344.0f})
        sticker(
            p,
            [=](vec2 q) {
                return box(q, {x, 100}, {7, 26}, 3.0f);
            },
            kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {150, 100}, {62, 36}, 8.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {150, 100}, {48, 22}, 5.0f);
        },
        kSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {138, 158}, {34, 22}, 4.0f);
        },
        kOlive);
    // The handle's feet end on the housing's top edge at y = 64, and the stroke's radius of 5
    // makes them overlap it.
    sticker(
        p,
        [](vec2 q) {
            return polyline(q, {{118, 64}, {130, 40}, {180, 40}, {190, 64}}, 5.0f);
        },
        kRubber);
    // Each cartridge moves 7 right and 7 down from the last, from (182, 142) to (217, 177), and is
    // turned 45 degrees to match that diagonal.
    for (int i = 0; i < 6; ++i)
        sticker(
            p,
            [=](vec2 q) {
                return box(q, {182.0f + 7.0f * float(i), 142.0f + 7.0f * float(i)}, {4, 7}, 1.5f, 45.0f);
            },
            kBrass, 1.2f);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {80, 112}, {14, 28}, 4.0f, -10.0f);
        },
        kRubber);
}

void paintPistol(ww::ShapePainter& p) {
    sticker(
        p,
        [](vec2 q) {
            return box(q, {172, 150}, {22, 46}, 7.0f, -14.0f);
        },
        kDarkWood);
    // The absolute value makes the filled ellipse a band 3.5 to each side of its outline. The top
    // of this trigger guard, near y = 104, is then covered by the frame, which reaches down to
    // 114.
    sticker(
        p,
        [](vec2 q) {
            return std::abs(ellipse(q, {210, 118}, {18, 14})) - 3.5f;
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {218, 98}, {86, 16}, 4.0f);
        },
        kDarkSteel);
    // The slide covers y 68 to 100 and the frame 82 to 114, so painting it second leaves a strip
    // of frame 14 high below it.
    sticker(
        p,
        [](vec2 q) {
            return box(q, {222, 84}, {90, 16}, 4.0f);
        },
        kSteel);
    for (int i = 0; i < 5; ++i)
        sticker(
            p,
            [=](vec2 q) {
                return box(q, {150.0f + 8.0f * float(i), 84}, {2, 10}, 1.0f);
            },
            kDarkSteel, 0.0f);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {306, 66}, {4, 4}, 1.0f);
        },
        kDarkSteel);
}

void paintShotgun(ww::ShapePainter& p) {
    sticker(
        p,
        [](vec2 q) {
            return polygon(q, {{24, 104}, {130, 92}, {134, 116}, {32, 148}, {16, 140}});
        },
        kWood);
    sticker(
        p,
        [](vec2 q) {
            return segment(q, {176, 112}, {344, 112}, 6.0f);
        },
        kDarkSteel);
    // The barrel's lower edge at y = 103 and the tube's upper edge at 106 leave a gap of 3, which
    // keeps the two apart to the eye.
    sticker(
        p,
        [](vec2 q) {
            return segment(q, {176, 96}, {380, 96}, 7.0f);
        },
        kSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {158, 102}, {36, 16}, 4.0f);
        },
        kDarkSteel);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {150, 126}, {6, 12}, 2.0f, 10.0f);
        },
        kDarkSteel);
    // Its top edge at y = 103 just meets the barrel's underside, so it wraps the tube and leaves
    // the barrel in view.
    sticker(
        p,
        [](vec2 q) {
            return box(q, {268, 113}, {38, 10}, 5.0f);
        },
        kDarkWood);
    // The grooves run from x = 240 to 295 and are 8 high each way, within the grip's 230 to 306
    // and its 10.
    for (int i = 0; i < 6; ++i)
        sticker(
            p,
            [=](vec2 q) {
                return box(q, {240.0f + 11.0f * float(i), 113}, {1.5f, 8}, 0.5f);
            },
            kWood, 0.0f);
    sticker(
        p,
        [](vec2 q) {
            return box(q, {374, 86}, {3, 5}, 1.0f);
        },
        kBrass);
}

}  // namespace gunpictures
