// Game birds side on: legs, tail, body, wing, neck and head, beak and eye, each kind with its own colours.
#include "game/content/BirdPictures.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"
#include "game/content/ShopPalette.h"

namespace birdpictures {

using glm::vec2;
using glm::vec3;
using namespace shoppalette;
using namespace ww::shape;

namespace {

// One kind's colours and sizes. The pose is shared by all kinds: paintBirdPicture fixes where each
// part sits, and a row here changes only colour, tail and beak length, and which optional parts
// appear.
struct BirdLook {
    const char* name;
    // `head` also colours the neck and the plume; `accent` is the patch on the face, under the
    // eye.
    vec3 body, wing, head, accent, beak;
    float tail;  // tail length, design units
    float beakLength;
    // `fanTail` picks an ellipse instead of a pointed triangle; the neck ring is white whatever
    // the row's colours.
    bool fanTail, neckRing, plume;
};

// The row's position is the kind number, so reordering rows renumbers the birds for both paint()
// and name(). A row left out would still compile and leave a zeroed entry with a null name.
const std::array<BirdLook, kKinds>& birdLooks() {
    static const std::array<BirdLook, kKinds> looks = {{
        {"PHEASANT",
         {0.74f, 0.38f, 0.14f},
         {0.52f, 0.27f, 0.10f},
         {0.10f, 0.36f, 0.26f},
         {0.86f, 0.16f, 0.12f},
         {0.90f, 0.80f, 0.55f},
         78,
         14,
         false,
         true,
         false},
        {"GROUSE",
         {0.46f, 0.37f, 0.29f},
         {0.32f, 0.25f, 0.19f},
         {0.40f, 0.32f, 0.25f},
         {0.86f, 0.20f, 0.14f},
         {0.30f, 0.26f, 0.22f},
         34,
         12,
         true,
         false,
         false},
        {"PARTRIDGE",
         {0.62f, 0.60f, 0.56f},
         {0.56f, 0.41f, 0.28f},
         {0.88f, 0.56f, 0.30f},
         {0.55f, 0.25f, 0.12f},
         {0.55f, 0.55f, 0.50f},
         26,
         12,
         false,
         false,
         false},
        {"WOODCOCK",
         {0.70f, 0.54f, 0.35f},
         {0.46f, 0.33f, 0.20f},
         {0.64f, 0.48f, 0.31f},
         {0.36f, 0.24f, 0.14f},
         {0.48f, 0.38f, 0.27f},
         22,
         40,
         false,
         false,
         false},
        {"QUAIL",
         {0.58f, 0.47f, 0.36f},
         {0.41f, 0.33f, 0.25f},
         {0.24f, 0.22f, 0.20f},
         {0.95f, 0.93f, 0.88f},
         {0.25f, 0.22f, 0.20f},
         20,
         11,
         false,
         false,
         true},
        {"MALLARD",
         {0.64f, 0.60f, 0.54f},
         {0.43f, 0.37f, 0.31f},
         {0.10f, 0.46f, 0.22f},
         {0.30f, 0.36f, 0.70f},
         {0.96f, 0.78f, 0.20f},
         24,
         20,
         false,
         true,
         false},
        {"WILD TURKEY",
         {0.30f, 0.23f, 0.19f},
         {0.44f, 0.33f, 0.23f},
         {0.58f, 0.68f, 0.80f},
         {0.88f, 0.18f, 0.16f},
         {0.80f, 0.72f, 0.55f},
         46,
         12,
         true,
         false,
         false},
    }};
    return looks;
}

// Paints from back to front, so the order of the stickers decides what covers what. The bird faces
// right and y grows downwards: the feet are at y 184, the head at y 74.
void paintBirdPicture(ww::ShapePainter& p, const BirdLook& b) {
    const vec2 bodyAt{96, 116}, headAt{146, 74};
    // The legs come first so that the body covers their upper ends.
    for (float x : {88.0f, 108.0f}) {
        sticker(
            p,
            [=](vec2 q) {
                return segment(q, {x, 146}, {x + 2.0f, 182}, 3.0f);
            },
            kBrass * 0.8f, 1.5f);
        sticker(
            p,
            [=](vec2 q) {
                // The foot reaches further forward than back: for x = 88 it runs from 82 to 100.
                return segment(q, {x - 6.0f, 184}, {x + 12.0f, 184}, 2.5f);
            },
            kBrass * 0.8f, 1.5f);
    }
    if (b.fanTail)
        sticker(
            p,
            [=](vec2 q) {
                return ellipse(q, {56, 86}, vec2(b.tail * 0.55f, b.tail), -25.0f);
            },
            b.wing);
    else
        sticker(
            p,
            [=](vec2 q) {
                // Only the tip moves with the tail length, back and up: a tail of 26 puts it at
                // (44, 82.9).
                return polygon(q, {{70, 104}, {70 - b.tail, 92 - b.tail * 0.35f}, {76, 126}});
            },
            b.wing);
    sticker(
        p,
        [=](vec2 q) {
            return ellipse(q, bodyAt, {54, 38}, -8.0f);
        },
        b.body);
    sticker(
        p,
        [=](vec2 q) {
            // A lighter belly low on the body. Body colour components above 0.8 would pass 1 here.
            return ellipse(q, bodyAt + vec2(6, 14), {34, 16}, -8.0f);
        },
        b.body * 1.25f, 0.0f);
    sticker(
        p,
        [=](vec2 q) {
            return ellipse(q, bodyAt + vec2(-8, -6), {40, 22}, -12.0f);
        },
        b.wing);
    sticker(
        p, [=](vec2 q) { return segment(q, bodyAt + vec2(22, -10), headAt, 15.0f); }, b.head);
    if (b.neckRing)
        sticker(
            p,
            [=](vec2 q) {
                return ellipse(q, headAt + vec2(-8, 26), {15, 5}, -40.0f);
            },
            kWhite, 1.5f);
    // The plume starts 20 above the head's centre, inside its radius of 22, so the head painted
    // next hides the root.
    if (b.plume)
        sticker(
            p, [=](vec2 q) { return segment(q, headAt + vec2(0, -20), headAt + vec2(8, -40), 4.0f); }, b.head,
            1.5f);
    sticker(
        p, [=](vec2 q) { return glm::length(q - headAt) - 22.0f; }, b.head);
    // Both base corners of the beak fall inside the head circle, so no gap shows. A length of 20
    // puts the tip at (184, 74).
    const vec2 beakRoot = headAt + vec2(18, -2);
    sticker(
        p,
        [=](vec2 q) {
            return polygon(q,
                           {beakRoot + vec2(0, -7), beakRoot + vec2(b.beakLength, 2), beakRoot + vec2(0, 8)});
        },
        b.beak, 1.8f);
    sticker(
        p,
        [=](vec2 q) {
            return ellipse(q, headAt + vec2(6, 4), {9, 7});
        },
        b.accent, 0.0f);
    sticker(
        p, [=](vec2 q) { return glm::length(q - (headAt + vec2(7, -4))) - 4.0f; }, vec3(0.02f), 1.0f);
    // The glint stays within the eye: its centre is about 2.1 from the eye's, plus its radius of
    // 1.3, against 4.
    sticker(
        p, [=](vec2 q) { return glm::length(q - (headAt + vec2(8.5f, -5.5f))) - 1.3f; }, kWhite, 0.0f);
}

}  // namespace

// The index is not checked, so the caller must keep to the range.
void paint(ww::ShapePainter& p, int kind) {
    paintBirdPicture(p, birdLooks()[size_t(kind)]);
}

// The text is a string literal: it lasts as long as the program and must not be freed.
const char* name(int kind) {
    return birdLooks()[size_t(kind)].name;
}

}  // namespace birdpictures
