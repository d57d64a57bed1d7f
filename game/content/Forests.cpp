/*
 * Holds the fixed catalogue of forests and answers lookups by number. Three builders set the sky,
 * fog and light for a time of day, and the table joins each with its ground colours, tree kinds,
 * seed and picture colours. The table is built on the first lookup and then stays put until the
 * program ends, so the span and the references handed out remain valid.
 */
#include "game/content/Forests.h"

#include <array>
#include <cassert>

namespace {

using ww::RenderLook;

RenderLook morning() {
    RenderLook l;
    l.skyTop = {0.36f, 0.58f, 0.86f};
    l.skyHorizon = {0.86f, 0.88f, 0.86f};
    l.skyBottom = {0.55f, 0.6f, 0.5f};
    l.fogMode = RenderLook::FogMode::Linear;
    l.fogColor = {0.8f, 0.85f, 0.86f};
    l.fogStart = 20.0f;
    l.fogEnd = 140.0f;
    l.ambientSky = {0.56f, 0.64f, 0.74f};
    l.ambientGround = {0.36f, 0.34f, 0.26f};
    l.sunDirection = RenderLook::sunTravel(32.0f, 45.0f);
    l.sunColor = {1.0f, 0.93f, 0.8f};
    l.sunIntensity = 1.05f;
    l.shadowStrength = 0.85f;
    return l;
}

RenderLook afternoon() {
    RenderLook l;
    l.skyTop = {0.24f, 0.46f, 0.82f};
    l.skyHorizon = {0.96f, 0.84f, 0.66f};
    l.skyBottom = {0.6f, 0.5f, 0.36f};
    l.fogMode = RenderLook::FogMode::Linear;
    l.fogColor = {0.92f, 0.8f, 0.64f};
    l.fogStart = 30.0f;
    l.fogEnd = 170.0f;
    l.ambientSky = {0.62f, 0.6f, 0.62f};
    l.ambientGround = {0.46f, 0.36f, 0.24f};
    l.sunDirection = RenderLook::sunTravel(38.0f, -60.0f);
    l.sunColor = {1.0f, 0.85f, 0.62f};
    l.sunIntensity = 1.1f;
    l.shadowStrength = 0.8f;
    return l;
}

// Low sun and thick ground mist: exponential fog closes the view in to some sixty metres.
RenderLook dusk() {
    RenderLook l;
    l.skyTop = {0.12f, 0.14f, 0.27f};
    l.skyHorizon = {0.58f, 0.42f, 0.44f};
    l.skyBottom = {0.16f, 0.16f, 0.19f};
    l.fogMode = RenderLook::FogMode::Exponential;
    l.fogColor = {0.34f, 0.32f, 0.38f};
    // Density alone sets the reach of this fog, so fogStart and fogEnd keep their defaults here,
    // unlike in the two linear looks.
    l.fogDensity = 0.028f;
    l.ambientSky = {0.36f, 0.38f, 0.52f};
    l.ambientGround = {0.15f, 0.14f, 0.14f};
    l.sunDirection = RenderLook::sunTravel(9.0f, 20.0f);
    l.sunColor = {1.0f, 0.56f, 0.36f};
    l.sunIntensity = 0.65f;
    l.shadowStrength = 0.6f;
    return l;
}

constexpr glm::vec3 kRock{0.5f, 0.48f, 0.44f};
// Forest keeps only a span over its tree list, so these arrays must outlive the table, which their
// place at namespace scope ensures. Their order counts: the most common kind comes first.
constexpr std::array kPinewoodTrees = {TreeKind::Pine};
constexpr std::array kBirchTrees = {TreeKind::Birch, TreeKind::Pine};
constexpr std::array kDuskTrees = {TreeKind::Spruce, TreeKind::Pine};

// Entries must stay in EnvID order, because lookups use the position and not the stored number.
// The values are matched to the fields of Forest by order alone, so a field added in the middle
// there needs its value at the same place in all three entries.
const std::array<Forest, 3>& table() {
    static const std::array<Forest, 3> forests = {{
        {1,
         "PINEWOOD DAWN",
         morning(),
         {{0.42f, 0.58f, 0.24f}, {0.56f, 0.64f, 0.3f}, kRock},
         kPinewoodTrees,
         1101,
         {{0.42f, 0.68f, 0.92f},
          {0.88f, 0.93f, 0.86f},
          {0.78f, 0.88f, 0.84f},
          {1.0f, 0.98f, 0.86f},
          {0.09f, 0.30f, 0.17f},
          {0.20f, 0.36f, 0.14f},
          {0.30f, 0.20f, 0.12f},
          {0.80f, 0.82f}}},
        {2,
         "BIRCH HOLLOW",
         afternoon(),
         {{0.44f, 0.52f, 0.23f}, {0.68f, 0.47f, 0.22f}, kRock},
         kBirchTrees,
         2202,
         {{0.36f, 0.56f, 0.82f},
          {0.98f, 0.82f, 0.58f},
          {0.96f, 0.74f, 0.50f},
          {1.0f, 0.93f, 0.70f},
          {0.80f, 0.36f, 0.10f},
          {0.42f, 0.26f, 0.10f},
          {0.93f, 0.90f, 0.84f},
          {0.72f, 0.30f}}},
        {3,
         "DUSKMIRE",
         dusk(),
         {{0.24f, 0.32f, 0.2f}, {0.3f, 0.35f, 0.22f}, kRock},
         kDuskTrees,
         3303,
         {{0.10f, 0.10f, 0.22f},
          {0.55f, 0.38f, 0.50f},
          {0.46f, 0.40f, 0.52f},
          {0.98f, 0.70f, 0.55f},
          {0.05f, 0.08f, 0.10f},
          {0.04f, 0.06f, 0.07f},
          {0.05f, 0.06f, 0.07f},
          {0.68f, 0.46f}}},
    }};
    return forests;
}

}  // namespace

namespace Forests {

std::span<const Forest> all() {
    return table();
}

const Forest& of(int envId) {
    // Numbers start at 1 and the array at 0, so 2 reads entry 1, the birches. The assert is gone
    // in builds with NDEBUG, which leaves the range to the caller.
    assert(envId >= 1 && envId <= int(table().size()));
    return table()[size_t(envId - 1)];
}

}  // namespace Forests
