#include "game/scenes/ForestTerrain.h"

// The ground is drawn in patches of kPatchCells cells (20 m), each at the finest of kLodSteps (grid cells
// per facet) that its distance allows. A simpler version takes over only from where its facets look as wide
// as the near ones (kLodNear, so the ground keeps its look and its paths their width) and where its height
// errors stay under kLodTolerance of the view's angle (so hills keep their outline and trees their footing).
// The errors are judged by what the forest's fog leaves of them: one half faded into the haze shows half as
// much, so it may be twice as large (up to four times). An outline against the sky keeps the contrast
// between the fog and the sky's horizon, so the fog never fades an error below that. Skirts as deep as the
// worst error hide the slits between patches drawn at two steps. The finest version is always the collider's
// own surface.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/noise.hpp>
#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"
#include "game/content/ForestGround.h"
#include "game/content/Forests.h"

using namespace ww;

namespace {

constexpr int kPatchCells = 16;
constexpr int kLodSteps[] = {1, 2, 4, 8};
/// Where each version's facets look as wide as the near ones, in clear air (metres).
constexpr float kLodNear[] = {0.0f, 30.0f, 60.0f, 120.0f};
/// The most a simpler version's heights may stray, as a share of their distance: about a pixel at 720
/// lines in clear air.
constexpr float kLodTolerance = 0.0015f;
/// The shallowest skirt, metres.
constexpr float kSkirt = 0.3f;

constexpr float kTileSize = 2.0f * ForestGround::kHalf / ForestTerrain::kTiles;

glm::vec3 tileCentre(int tx, int tz) {
    return {-ForestGround::kHalf + kTileSize * (float(tx) + 0.5f), 0.0f,
            -ForestGround::kHalf + kTileSize * (float(tz) + 0.5f)};
}

/// How far (metres) a patch's cells `step` grid cells wide stray from the heights they leave out: the most
/// any grid height lies off the flat between its coarse cell's corners.
float patchError(const std::vector<float>& heights, const MeshBuilder::TerrainPatch& patch) {
    const int n = ForestTerrain::kTileCells + 1, step = patch.step;
    auto h = [&](int x, int z) { return heights[size_t(z) * n + x]; };
    float worst = 0.0f;
    for (int z = patch.first.y; z <= patch.first.y + patch.cells; ++z)
        for (int x = patch.first.x; x <= patch.first.x + patch.cells; ++x) {
            const int x0 = std::min(x / step * step, patch.first.x + patch.cells - step);
            const int z0 = std::min(z / step * step, patch.first.y + patch.cells - step);
            const float u = float(x - x0) / float(step), v = float(z - z0) / float(step);
            const float flat = glm::mix(glm::mix(h(x0, z0), h(x0 + step, z0), u),
                                        glm::mix(h(x0, z0 + step), h(x0 + step, z0 + step), u), v);
            worst = std::max(worst, std::abs(h(x, z) - flat));
        }
    return worst;
}

/// How the forest's fog judges the ground's versions: the look, and the least share of an error that shows.
struct Haze {
    const RenderLook& look;
    float least;
};

Haze hazeOf(const RenderLook& look) {
    // The ground faded wholly into the fog still stands out from the sky by the gap between the two colours
    // (twice the widest channel's gap, as unfaded ground and sky lie about half the range apart). And an
    // error is never taken for less than a quarter of itself, so a tree far off in the haze keeps its
    // footing.
    const glm::vec3 gap = glm::abs(look.fogColor - look.skyHorizon);
    return {look, look.fogMode == RenderLook::FogMode::None
                      ? 1.0f
                      : std::clamp(2.0f * std::max({gap.r, gap.g, gap.b}), 0.25f, 1.0f)};
}

/// The nearest distance (metres) from which a height error that passes the tolerance from `clear` metres in
/// clear air passes it in `haze`, what shows of it scaled by the contrast the fog leaves.
float fadedReach(const Haze& haze, float clear) {
    // What shows falls with distance, so halve the span between a distance that passes and one that fails.
    auto passes = [&](float d) { return clear * std::max(1.0f - haze.look.fogAt(d), haze.least) <= d; };
    float fails = 0.0f, passing = clear;
    for (int i = 0; i < 20; ++i) {
        const float mid = 0.5f * (fails + passing);
        (passes(mid) ? passing : fails) = mid;
    }
    return passing;
}

/// The patch at grid cell (px, pz) of a tile, in all its versions.
ForestTerrain::Patch patchAt(const std::vector<float>& heights, int px, int pz, const Haze& haze,
                             const MeshBuilder::ColorFunction& colour) {
    ForestTerrain::Patch patch;
    float skirt = kSkirt;
    for (size_t level = 1; level < std::size(kLodSteps); ++level) {
        const float error = patchError(heights, {{px, pz}, kPatchCells, kLodSteps[level], 0.0f});
        skirt = std::max(skirt, error + kSkirt);
        // A version never takes over nearer than the finer one before it.
        const float from = patch.lods.empty() ? 0.0f : patch.lods.back().distance;
        patch.lods.push_back(
            {std::max({kLodNear[level], fadedReach(haze, error / kLodTolerance), from}), nullptr});
    }
    auto build = [&](int step) {
        return std::make_shared<Mesh>(
            MeshBuilder::terrainPatch(heights, ForestTerrain::kTileCells, {kTileSize, kTileSize},
                                      {{px, pz}, kPatchCells, step, skirt, true}, colour));
    };
    patch.mesh = build(kLodSteps[0]);
    for (size_t i = 0; i < patch.lods.size(); ++i)
        patch.lods[i].mesh = build(kLodSteps[i + 1]);
    return patch;
}

}  // namespace

const ForestTerrain::Waters& ForestTerrain::watersOf(int envId) {
    assert(envId >= 1 && envId <= 3);
    static const Waters all[] = {{{0.26f, 0.44f, 0.5f, 1}, {0.52f, 0.42f, 0.3f}, {0.42f, 0.38f, 0.28f}},
                                 {{0.3f, 0.42f, 0.44f, 1}, {0.56f, 0.42f, 0.28f}, {0.46f, 0.38f, 0.24f}},
                                 {{0.16f, 0.2f, 0.16f, 1}, {0.3f, 0.26f, 0.2f}, {0.2f, 0.2f, 0.14f}}};
    return all[envId - 1];
}

ForestTerrain::ForestTerrain(int envId) : m_taken(kTiles) {
    for (int tz = 0; tz < kTiles; ++tz)
        m_rows.push_back(std::async(std::launch::async, [envId, tz] {
            std::vector<Tile> row;
            for (int tx = 0; tx < kTiles; ++tx)
                row.push_back(work(envId, tx, tz));
            return row;
        }));
}

ForestTerrain::~ForestTerrain() {
    for (auto& row : m_rows)
        if (row.valid())
            row.wait();
}

ForestTerrain::Tile ForestTerrain::work(int envId, int tx, int tz) {
    constexpr float cell = kTileSize / kTileCells;
    const ForestGround& ground = ForestGround::of(envId);
    const glm::vec3 centre = tileCentre(tx, tz);
    Tile tile;
    tile.heights.reserve(size_t(kTileCells + 1) * (kTileCells + 1));
    for (int z = 0; z <= kTileCells; ++z)
        for (int x = 0; x <= kTileCells; ++x)
            tile.heights.push_back(ground.height(centre.x + float(x) * cell - kTileSize * 0.5f,
                                                 centre.z + float(z) * cell - kTileSize * 0.5f));
    const Forest& forest = Forests::of(envId);
    const ForestPalette palette = forest.palette;
    const Haze haze = hazeOf(forest.look);
    const Waters waters = watersOf(envId);
    // Grass in patches, trodden either side of the paths, mud at the water and rock on the steep ridges.
    auto colour = [&ground, palette, waters, centre](glm::vec3 p, float up) {
        const glm::vec3 at = p + centre;
        const float patch = glm::clamp(0.5f + 0.8f * glm::perlin(glm::vec2(at.x, at.z) * 0.045f), 0.0f, 1.0f);
        glm::vec3 c = glm::mix(palette.grass, palette.grassPatch, 0.7f * patch);
        c = glm::mix(glm::mix(c, waters.dirt, 0.45f), c,
                     glm::smoothstep(0.6f, 2.6f, ground.pathDistance(at.x, at.z)));
        c = glm::mix(waters.mud, c, glm::smoothstep(0.0f, 2.5f, ground.waterDistance(at.x, at.z)));
        return glm::vec4(glm::mix(palette.rock, c, glm::smoothstep(0.72f, 0.86f, up)), 1.0f);
    };
    for (int pz = 0; pz < kTileCells; pz += kPatchCells)
        for (int px = 0; px < kTileCells; px += kPatchCells)
            tile.patches.push_back(patchAt(tile.heights, px, pz, haze, colour));
    return tile;
}

void ForestTerrain::buildTile(Scene& scene, int tx, int tz) {
    assert(tx >= 0 && tx < kTiles && tz >= 0 && tz < kTiles);
    std::vector<Tile>& row = m_taken[size_t(tz)];
    if (row.empty())
        row = m_rows[size_t(tz)].get();
    Tile& tile = row[size_t(tx)];
    assert(!tile.heights.empty() && "each tile is built once");
    SceneObject& terrain = scene.createObject("Terrain");
    terrain.transform().setPosition(tileCentre(tx, tz));
    auto& field = terrain.addComponent<HeightfieldCollider>();
    field.cells = kTileCells;
    field.size = {kTileSize, kTileSize};
    field.heights = std::move(tile.heights);
    field.navigationStatic = true;
    auto look = Material::makeLit();
    look->flatFacets = true;
    for (Patch& patch : tile.patches) {
        auto& drawn =
            scene.createObject("Ground", &terrain).addComponent<MeshRenderer>(std::move(patch.mesh), look);
        drawn.lods = std::move(patch.lods);
        // The ground takes the trees' shadows but casts none: its gentle hills would only shade themselves.
        drawn.castShadows = false;
    }
    tile.patches.clear();
}
