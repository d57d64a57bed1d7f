// The shop pictures are painted like the forest cards: every part of a weapon or bird is a signed-distance
// shape (segment, rounded box, ellipse, polygon) laid over the picture in turn, each with a dark rim one
// outline wide, so the parts read apart like a sticker at any size. A vertical gradient lights them from
// above. Parts are placed in a design space (400 x 200 for items, 200 x 200 for birds, y down) that is
// scaled to the texture.
#include "game/content/ShopPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using glm::vec2;
using glm::vec3;

constexpr vec3 kWood{0.60f, 0.36f, 0.17f};
constexpr vec3 kDarkWood{0.38f, 0.21f, 0.10f};
constexpr vec3 kSteel{0.36f, 0.39f, 0.43f};
constexpr vec3 kDarkSteel{0.18f, 0.19f, 0.21f};
constexpr vec3 kLightSteel{0.66f, 0.69f, 0.74f};
constexpr vec3 kOlive{0.36f, 0.43f, 0.20f};
constexpr vec3 kBrass{0.88f, 0.68f, 0.26f};
constexpr vec3 kString{0.94f, 0.92f, 0.84f};
constexpr vec3 kFletching{0.86f, 0.22f, 0.16f};
constexpr vec3 kRubber{0.14f, 0.12f, 0.11f};
constexpr vec3 kRim{0.06f, 0.05f, 0.04f};
constexpr vec3 kWhite{0.96f, 0.95f, 0.92f};

/// A picture being painted: straight-alpha colours and the design-space units of one pixel.
struct Picture {
    int width, height;
    float unit;
    std::vector<glm::vec4> pixels;
};

Picture blank(int width, int height, float designWidth) {
    return {width, height, designWidth / float(width),
            std::vector<glm::vec4>(size_t(width) * size_t(height))};
}

vec2 rotate(vec2 p, vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    const vec2 q = p - centre;
    return {q.x * std::cos(a) + q.y * std::sin(a), -q.x * std::sin(a) + q.y * std::cos(a)};
}

float segment(vec2 p, vec2 a, vec2 b, float radius) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

/// A rounded box centred at `centre`, `half` its half size, turned `degrees` clockwise on screen.
float box(vec2 p, vec2 centre, vec2 half, float round = 3.0f, float degrees = 0.0f) {
    const vec2 q = glm::abs(rotate(p, centre, degrees)) - half + round;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float ellipse(vec2 p, vec2 centre, vec2 radii, float degrees = 0.0f) {
    const vec2 q = rotate(p, centre, degrees) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

float polyline(vec2 p, const std::vector<vec2>& points, float radius) {
    float d = 1e9f;
    for (size_t i = 1; i < points.size(); ++i)
        d = std::min(d, segment(p, points[i - 1], points[i], radius));
    return d;
}

/// A closed polygon (any winding); negative inside.
float polygon(vec2 p, std::initializer_list<vec2> corners) {
    const vec2* v = corners.begin();  // read in place: this runs for every pixel
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool up = p.y >= v[i].y;
        const bool down = p.y < v[j].y;
        const bool left = e.x * w.y > e.y * w.x;
        if ((up && down && left) || (!up && !down && !left))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

void blend(glm::vec4& dst, vec3 colour, float alpha) {
    if (alpha <= 0.0f)
        return;
    const float a = alpha + dst.a * (1.0f - alpha);
    const vec3 c = (colour * alpha + vec3(dst) * dst.a * (1.0f - alpha)) / a;
    dst = {c, a};
}

/// Lays the shape `sdf` (design units, negative inside) over the picture in `colour`, rimmed by `rim`
/// design units of dark outline.
template <class Sdf>
void draw(Picture& pic, Sdf sdf, vec3 colour, float rim = 2.5f) {
    // Tiles whose centre lies farther from the shape than their half diagonal cannot touch it (every shape
    // is a distance bound that grows no faster than the true distance), so most of the picture is skipped.
    constexpr int kTile = 8;
    const float reach = rim + pic.unit * (1.0f + float(kTile) * 0.71f);
    for (int ty = 0; ty < pic.height; ty += kTile) {
        for (int tx = 0; tx < pic.width; tx += kTile) {
            if (sdf(vec2(float(tx), float(ty)) * pic.unit + float(kTile) * 0.5f * pic.unit) > reach)
                continue;
            for (int y = ty; y < std::min(ty + kTile, pic.height); ++y) {
                const float shade = 1.18f - 0.40f * float(y) / float(pic.height);
                for (int x = tx; x < std::min(tx + kTile, pic.width); ++x) {
                    const float d = sdf(vec2(float(x) + 0.5f, float(y) + 0.5f) * pic.unit);
                    if (d > rim + pic.unit)
                        continue;
                    glm::vec4& px = pic.pixels[size_t(y) * size_t(pic.width) + size_t(x)];
                    if (rim > 0.0f)
                        blend(px, kRim, std::clamp(0.5f - (d - rim) / pic.unit, 0.0f, 1.0f));
                    blend(px, glm::clamp(colour * shade, 0.0f, 1.0f),
                          std::clamp(0.5f - d / pic.unit, 0.0f, 1.0f));
                }
            }
        }
    }
}

std::shared_ptr<ww::Texture> toTexture(const Picture& pic) {
    std::vector<uint8_t> rgba(pic.pixels.size() * 4);
    for (size_t i = 0; i < pic.pixels.size(); ++i)
        for (int k = 0; k < 4; ++k)
            rgba[i * 4 + size_t(k)] = uint8_t(std::clamp(pic.pixels[i][k], 0.0f, 1.0f) * 255.0f + 0.5f);
    return std::make_shared<ww::Texture>(pic.width, pic.height, std::move(rgba), ww::Texture::Filter::Linear,
                                         false);
}

void arrow(Picture& p, vec2 nock, vec2 tip) {
    const vec2 dir = glm::normalize(tip - nock), side{-dir.y, dir.x};
    draw(
        p, [=](vec2 q) { return segment(q, nock, tip - dir * 10.0f, 2.5f); }, kWood);
    draw(
        p,
        [=](vec2 q) {
            return polygon(q, {tip, tip - dir * 22.0f + side * 8.0f, tip - dir * 22.0f - side * 8.0f});
        },
        kLightSteel);
    for (float s : {1.0f, -1.0f})
        draw(
            p,
            [=](vec2 q) {
                return polygon(q,
                               {nock + dir * 6.0f, nock + dir * 34.0f, nock + dir * 14.0f + side * s * 11.0f,
                                nock + dir * 2.0f + side * s * 11.0f});
            },
            kFletching, 1.5f);
}

void paintBow(Picture& p) {
    std::vector<vec2> limb;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24.0f;
        const float bend = std::sin(glm::pi<float>() * t);
        const float recurve = std::pow(std::abs(2.0f * t - 1.0f), 8.0f);  // the tips flick back
        limb.push_back({172.0f + 64.0f * bend - 16.0f * recurve, 14.0f + 172.0f * t});
    }
    draw(
        p, [&](vec2 q) { return segment(q, limb.front(), limb.back(), 1.2f); }, kString, 1.2f);
    draw(
        p, [&](vec2 q) { return polyline(q, limb, 5.5f); }, kWood);
    draw(
        p,
        [&](vec2 q) {
            return box(q, {236, 100}, {9, 24}, 6.0f);
        },
        kRubber);
    arrow(p, {160, 100}, {372, 100});
}

void paintCrossbow(Picture& p) {
    draw(
        p,
        [](vec2 q) {
            return polygon(q, {{40, 96}, {150, 102}, {150, 124}, {48, 150}, {30, 140}});
        },
        kWood);
    draw(
        p,
        [](vec2 q) {
            return box(q, {215, 106}, {95, 11}, 4.0f);
        },
        kWood);
    draw(
        p,
        [](vec2 q) {
            return box(q, {150, 132}, {8, 18}, 4.0f, 12.0f);
        },
        kDarkSteel);
    for (float s : {-1.0f, 1.0f})
        draw(
            p,
            [=](vec2 q) {
                return segment(q, {292, 100 + s * 76.0f}, {200, 100}, 1.2f);
            },
            kString, 1.2f);
    draw(
        p,
        [](vec2 q) {
            return polyline(q, {{292, 24}, {300, 60}, {304, 100}, {300, 140}, {292, 176}}, 6.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return ellipse(q, {320, 106}, {14, 18});
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return ellipse(q, {320, 106}, {8, 12});
        },
        vec3(0.0f), 0.0f);
    arrow(p, {196, 92}, {356, 92});
}

void paintMachineGun(Picture& p) {
    draw(
        p,
        [](vec2 q) {
            return polygon(q, {{28, 96}, {118, 92}, {118, 116}, {36, 138}, {22, 132}});
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return segment(q, {250, 96}, {376, 96}, 4.5f);
        },
        kSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {372, 96}, {8, 7}, 2.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {210, 139}, {13, 34}, 4.0f, 14.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {140, 134}, {11, 26}, 4.0f, -16.0f);
        },
        kRubber);
    draw(
        p,
        [](vec2 q) {
            return box(q, {182, 100}, {70, 17}, 5.0f);
        },
        kSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {284, 100}, {36, 12}, 4.0f);
        },
        kDarkSteel);
    for (float x : {262.0f, 280.0f, 298.0f})
        draw(
            p,
            [=](vec2 q) {
                return box(q, {x, 100}, {4, 7}, 1.5f);
            },
            kSteel, 1.0f);
    draw(
        p,
        [](vec2 q) {
            return box(q, {170, 78}, {42, 6}, 2.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {340, 84}, {3, 8}, 1.0f);
        },
        kDarkSteel);
}

void paintSpinningGun(Picture& p) {
    for (float y : {86.0f, 100.0f, 114.0f})
        draw(
            p,
            [=](vec2 q) {
                return segment(q, {200, y}, {378, y}, 6.0f);
            },
            y == 100.0f ? kLightSteel : kSteel);
    for (float x : {262.0f, 344.0f})
        draw(
            p,
            [=](vec2 q) {
                return box(q, {x, 100}, {7, 26}, 3.0f);
            },
            kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {150, 100}, {62, 36}, 8.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {150, 100}, {48, 22}, 5.0f);
        },
        kSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {138, 158}, {34, 22}, 4.0f);
        },
        kOlive);
    draw(
        p,
        [](vec2 q) {
            return polyline(q, {{118, 64}, {130, 40}, {180, 40}, {190, 64}}, 5.0f);
        },
        kRubber);
    for (int i = 0; i < 6; ++i)
        draw(
            p,
            [=](vec2 q) {
                return box(q, {182.0f + 7.0f * float(i), 142.0f + 7.0f * float(i)}, {4, 7}, 1.5f, 45.0f);
            },
            kBrass, 1.2f);
    draw(
        p,
        [](vec2 q) {
            return box(q, {80, 112}, {14, 28}, 4.0f, -10.0f);
        },
        kRubber);
}

void paintPistol(Picture& p) {
    draw(
        p,
        [](vec2 q) {
            return box(q, {172, 150}, {22, 46}, 7.0f, -14.0f);
        },
        kDarkWood);
    draw(
        p,
        [](vec2 q) {
            return std::abs(ellipse(q, {210, 118}, {18, 14})) - 3.5f;
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {218, 98}, {86, 16}, 4.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {222, 84}, {90, 16}, 4.0f);
        },
        kSteel);
    for (int i = 0; i < 5; ++i)
        draw(
            p,
            [=](vec2 q) {
                return box(q, {150.0f + 8.0f * float(i), 84}, {2, 10}, 1.0f);
            },
            kDarkSteel, 0.0f);
    draw(
        p,
        [](vec2 q) {
            return box(q, {306, 66}, {4, 4}, 1.0f);
        },
        kDarkSteel);
}

void paintShotgun(Picture& p) {
    draw(
        p,
        [](vec2 q) {
            return polygon(q, {{24, 104}, {130, 92}, {134, 116}, {32, 148}, {16, 140}});
        },
        kWood);
    draw(
        p,
        [](vec2 q) {
            return segment(q, {176, 112}, {344, 112}, 6.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return segment(q, {176, 96}, {380, 96}, 7.0f);
        },
        kSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {158, 102}, {36, 16}, 4.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {150, 126}, {6, 12}, 2.0f, 10.0f);
        },
        kDarkSteel);
    draw(
        p,
        [](vec2 q) {
            return box(q, {268, 113}, {38, 10}, 5.0f);
        },
        kDarkWood);
    for (int i = 0; i < 6; ++i)
        draw(
            p,
            [=](vec2 q) {
                return box(q, {240.0f + 11.0f * float(i), 113}, {1.5f, 8}, 0.5f);
            },
            kWood, 0.0f);
    draw(
        p,
        [](vec2 q) {
            return box(q, {374, 86}, {3, 5}, 1.0f);
        },
        kBrass);
}

/// One grenade standing at `base` (bottom centre), `s` times the full size.
void grenade(Picture& p, vec2 base, float s) {
    const vec2 c = base - vec2(0, 34) * s;
    draw(
        p, [=](vec2 q) { return box(q, c - vec2(0, 36) * s, vec2(9, 8) * s, 2.0f * s); }, kSteel, 2.0f);
    draw(
        p, [=](vec2 q) { return std::abs(glm::length(q - (c + vec2(-16, -44) * s)) - 7.0f * s) - 2.0f * s; },
        kLightSteel, 1.5f);
    draw(
        p, [=](vec2 q) { return box(q, c + vec2(10, -20) * s, vec2(4, 20) * s, 2.0f * s, 12.0f); }, kSteel,
        1.5f);
    draw(
        p, [=](vec2 q) { return ellipse(q, c, vec2(25, 32) * s); }, kOlive);
    for (float dy : {-12.0f, 2.0f, 16.0f})
        draw(
            p, [=](vec2 q) { return box(q, c + vec2(0, dy) * s, vec2(22, 1.2f) * s, 0.5f); }, kOlive * 0.6f,
            0.0f);
    draw(
        p, [=](vec2 q) { return ellipse(q, c + vec2(-9, -10) * s, vec2(6, 9) * s); }, kOlive * 1.5f, 0.0f);
}

void paintGrenades(Picture& p, int count) {
    const bool crate = count > 5;
    if (crate) {
        draw(
            p,
            [](vec2 q) {
                return box(q, {200, 158}, {150, 34}, 4.0f);
            },
            kWood);
        for (float x : {80.0f, 320.0f})
            draw(
                p,
                [=](vec2 q) {
                    return box(q, {x, 158}, {10, 32}, 2.0f);
                },
                kDarkWood);
        draw(
            p,
            [](vec2 q) {
                return box(q, {200, 158}, {150, 4}, 1.0f);
            },
            kDarkWood, 0.0f);
    }
    // Back row first so the front row overlaps it.
    const float floor = crate ? 128.0f : 186.0f;
    const int back = crate ? 5 : 2, front = count - back;
    const float s = crate ? 0.8f : 1.05f;
    for (int i = 0; i < back; ++i)
        grenade(p, {200.0f + (float(i) - float(back - 1) / 2) * 62.0f * s, floor - 28.0f * s}, s * 0.92f);
    for (int i = 0; i < front; ++i)
        grenade(p, {200.0f + (float(i) - float(front - 1) / 2) * 66.0f * s, floor}, s);
}

struct BirdLook {
    const char* name;
    vec3 body, wing, head, accent, beak;
    float tail;  // tail length, design units
    float beakLength;
    bool fanTail, neckRing, plume;
};

const std::array<BirdLook, kBirdKinds>& birdLooks() {
    static const std::array<BirdLook, kBirdKinds> looks = {{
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

void paintBirdPicture(Picture& p, const BirdLook& b) {
    const vec2 bodyAt{96, 116}, headAt{146, 74};
    for (float x : {88.0f, 108.0f}) {
        draw(
            p,
            [=](vec2 q) {
                return segment(q, {x, 146}, {x + 2.0f, 182}, 3.0f);
            },
            kBrass * 0.8f, 1.5f);
        draw(
            p,
            [=](vec2 q) {
                return segment(q, {x - 6.0f, 184}, {x + 12.0f, 184}, 2.5f);
            },
            kBrass * 0.8f, 1.5f);
    }
    if (b.fanTail)
        draw(
            p,
            [=](vec2 q) {
                return ellipse(q, {56, 86}, vec2(b.tail * 0.55f, b.tail), -25.0f);
            },
            b.wing);
    else
        draw(
            p,
            [=](vec2 q) {
                return polygon(q, {{70, 104}, {70 - b.tail, 92 - b.tail * 0.35f}, {76, 126}});
            },
            b.wing);
    draw(
        p,
        [=](vec2 q) {
            return ellipse(q, bodyAt, {54, 38}, -8.0f);
        },
        b.body);
    draw(
        p,
        [=](vec2 q) {
            return ellipse(q, bodyAt + vec2(6, 14), {34, 16}, -8.0f);
        },
        b.body * 1.25f, 0.0f);
    draw(
        p,
        [=](vec2 q) {
            return ellipse(q, bodyAt + vec2(-8, -6), {40, 22}, -12.0f);
        },
        b.wing);
    draw(
        p, [=](vec2 q) { return segment(q, bodyAt + vec2(22, -10), headAt, 15.0f); }, b.head);
    if (b.neckRing)
        draw(
            p,
            [=](vec2 q) {
                return ellipse(q, headAt + vec2(-8, 26), {15, 5}, -40.0f);
            },
            kWhite, 1.5f);
    if (b.plume)
        draw(
            p, [=](vec2 q) { return segment(q, headAt + vec2(0, -20), headAt + vec2(8, -40), 4.0f); }, b.head,
            1.5f);
    draw(
        p, [=](vec2 q) { return glm::length(q - headAt) - 22.0f; }, b.head);
    const vec2 beakRoot = headAt + vec2(18, -2);
    draw(
        p,
        [=](vec2 q) {
            return polygon(q,
                           {beakRoot + vec2(0, -7), beakRoot + vec2(b.beakLength, 2), beakRoot + vec2(0, 8)});
        },
        b.beak, 1.8f);
    draw(
        p,
        [=](vec2 q) {
            return ellipse(q, headAt + vec2(6, 4), {9, 7});
        },
        b.accent, 0.0f);
    draw(
        p, [=](vec2 q) { return glm::length(q - (headAt + vec2(7, -4))) - 4.0f; }, vec3(0.02f), 1.0f);
    draw(
        p, [=](vec2 q) { return glm::length(q - (headAt + vec2(8.5f, -5.5f))) - 1.3f; }, kWhite, 0.0f);
}

template <class Paint>
std::shared_ptr<ww::Texture> cached(std::pair<int, int> key, Paint paint) {
    // Painted once per process: the menu scene is built again every time the player comes back to it.
    static std::map<std::pair<int, int>, std::shared_ptr<ww::Texture>> painted;
    auto& slot = painted[key];
    if (!slot)
        slot = paint();
    return slot;
}

}  // namespace

std::shared_ptr<ww::Texture> paintShopItem(ShopPicture item, int width) {
    return cached({int(item), width}, [=] {
        Picture p = blank(width, width / 2, 400.0f);
        switch (item) {
            case ShopPicture::Bow:
                paintBow(p);
                break;
            case ShopPicture::Crossbow:
                paintCrossbow(p);
                break;
            case ShopPicture::MachineGun:
                paintMachineGun(p);
                break;
            case ShopPicture::SpinningGun:
                paintSpinningGun(p);
                break;
            case ShopPicture::Pistol:
                paintPistol(p);
                break;
            case ShopPicture::Shotgun:
                paintShotgun(p);
                break;
            case ShopPicture::GrenadePack5:
                paintGrenades(p, 5);
                break;
            case ShopPicture::GrenadePack10:
                paintGrenades(p, 10);
                break;
        }
        return toTexture(p);
    });
}

std::shared_ptr<ww::Texture> paintBird(int kind, int size) {
    const int k = ((kind % kBirdKinds) + kBirdKinds) % kBirdKinds;
    return cached({100 + k, size}, [=] {
        Picture p = blank(size, size, 200.0f);
        paintBirdPicture(p, birdLooks()[size_t(k)]);
        return toTexture(p);
    });
}

const char* birdName(int kind) {
    return birdLooks()[size_t(((kind % kBirdKinds) + kBirdKinds) % kBirdKinds)].name;
}
