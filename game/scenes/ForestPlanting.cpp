#include "game/scenes/ForestPlanting.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>
#include <random>

#include "game/content/ForestFlora.h"
#include "game/content/ForestGround.h"
#include "game/content/ForestModels.h"

namespace ForestPlanting {

namespace {

constexpr int kTrees[] = {1800, 1300, 1600};
constexpr int kRidgeTrees = 700;
constexpr int kRocks = 45;
constexpr int kBushes = 650;
constexpr int kGrass = 9000;
constexpr int kReeds = 420;

/// A forest's random draws, from its seed.
class Draw {
public:
    explicit Draw(uint32_t seed) : m_rng(seed) {}
    float operator()(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_rng);
    }
    glm::vec2 inside(float half) { return {(*this)(-half, half), (*this)(-half, half)}; }

private:
    std::mt19937 m_rng;
};

/// How thickly trees grow at (x, z): noise makes thickets and clearings.
float thicket(const ForestGround& ground, glm::vec2 p) {
    return std::clamp(0.5f + 0.9f * glm::perlin(p * 0.018f + glm::vec2(float(ground.plan().seed % 13))), 0.0f,
                      1.0f);
}

/// Whether something of `clearance` may stand at `p`: open ground away from the landmarks.
bool clearAt(const ForestGround& ground, glm::vec2 p, float clearance) {
    if (!ground.isOpenGround(p.x, p.y, clearance))
        return false;
    const auto& plan = ground.plan();
    if (glm::distance(p, plan.stand) < 5.0f + clearance ||
        glm::distance(p, plan.landmark) < 10.0f + clearance)
        return false;
    for (glm::vec2 rock : plan.outcrops)
        if (glm::distance(p, rock) < 7.0f)
            return false;
    return true;
}

/// Whether something of `clearance` at `p` would stand on one of the levels' points (x, z, radius).
bool onAPoint(glm::vec2 p, float clearance, const std::vector<glm::vec3>& keepClear) {
    return std::any_of(keepClear.begin(), keepClear.end(), [&](const glm::vec3& k) {
        return glm::distance(p, glm::vec2(k.x, k.y)) < k.z + clearance;
    });
}

int pickSpecies(const std::vector<Species>& kinds, float roll, bool nearWater) {
    float total = 0.0f;
    for (const Species& s : kinds)
        total += nearWater ? s.waterWeight : s.weight;
    roll *= total;
    for (size_t i = 0; i < kinds.size(); ++i) {
        roll -= nearWater ? kinds[i].waterWeight : kinds[i].weight;
        if (roll <= 0.0f)
            return int(i);
    }
    return int(kinds.size()) - 1;
}

/// Trees inside the ridges (with trunks that block) and on them (only seen).
void plantTrees(int envId, const ForestGround& ground, Draw& draw, const std::vector<glm::vec3>& keepClear,
                Floor& floor) {
    const auto& kinds = species(envId);
    const int wanted = kTrees[envId - 1];
    for (int drawn = 0; drawn < wanted;) {
        // Every draw of a candidate is made before it is judged, so one turned away shifts no other.
        const glm::vec2 p = draw.inside(ForestGround::kOpen);
        const float dense = draw(0.0f, 1.0f), roll = draw(0.0f, 1.0f), scale = draw(0.8f, 1.35f),
                    shade = draw(0.82f, 1.08f), yaw = draw(0.0f, 360.0f);
        if (dense > 0.15f + 0.85f * thicket(ground, p) || !clearAt(ground, p, 1.2f))
            continue;
        ++drawn;
        // The woods are drawn as if no level had points, then thinned round them: a point moved changes
        // the trees round it and nowhere else.
        if (onAPoint(p, 1.2f, keepClear))
            continue;
        const int kind = pickSpecies(kinds, roll, ground.waterDistance(p.x, p.y) < 14.0f);
        const float y = restHeight(ground, p.x, p.y, kinds[size_t(kind)].trunkRadius * scale) - 0.15f;
        floor.trees.push_back({{p.x, y, p.y}, scale, yaw, {shade, shade, shade, 1}, kind, true});
    }
    for (int i = 0; i < kRidgeTrees;) {
        const glm::vec2 p = draw.inside(ForestGround::kHalf - 3.0f);
        if (std::max(std::abs(p.x), std::abs(p.y)) < ForestGround::kOpen + 7.0f)
            continue;
        ++i;
        const int kind = pickSpecies(kinds, draw(0.0f, 1.0f), false);
        const float scale = draw(0.9f, kLargestTreeScale);
        // The ridges are steep: sink the trunk deeper so its downhill side never shows a gap.
        const float y = restHeight(ground, p.x, p.y, 0.5f * scale) - 0.4f;
        floor.trees.push_back({{p.x, y, p.y}, scale, draw(0.0f, 360.0f), {0.9f, 0.9f, 0.9f, 1}, kind, false});
    }
}

/// Boulders heaped in the forest's outcrops, and a few lying alone.
void placeRocks(const ForestGround& ground, Draw& draw, const std::vector<glm::vec3>& keepClear,
                Floor& floor) {
    // A rock's looks are drawn whole before it is placed (or turned away), in a fixed order.
    struct Look {
        float scale, tall, shade, yaw;
    };
    auto look = [&](float smallest, float largest, float lowest, float tallest) {
        Look l{};
        l.scale = draw(smallest, largest);
        l.tall = lowest < tallest ? draw(lowest, tallest) : lowest;
        l.shade = draw(0.85f, 1.1f);
        l.yaw = draw(0.0f, 360.0f);
        return l;
    };
    auto place = [&](glm::vec2 p, const Look& l) {
        const float y = restHeight(ground, p.x, p.y, 0.9f * l.scale) - 0.12f * l.scale * l.tall;
        floor.rocks.push_back(
            {{p.x, y, p.y}, l.scale, l.yaw, {l.shade, l.shade, l.shade, 1}, 0, true, l.tall});
    };
    // An outcrop: a tall crag with smaller blocks heaped round it.
    for (glm::vec2 centre : ground.plan().outcrops) {
        place(centre, look(3.0f, 4.2f, 1.5f, 2.0f));
        for (int i = 0; i < 7; ++i) {
            const float a = draw(0.0f, 6.2831853f), r = draw(2.8f, 6.0f);
            const glm::vec2 p = centre + r * glm::vec2(std::cos(a), std::sin(a));
            const Look l = look(1.0f, 2.6f, 0.9f, 1.6f);
            if (ground.waterDistance(p.x, p.y) > 2.0f)
                place(p, l);
        }
    }
    for (int i = 0; i < kRocks;) {
        const glm::vec2 p = draw.inside(ForestGround::kOpen);
        const Look l = look(0.35f, 1.0f, 1.0f, 1.0f);
        if (!clearAt(ground, p, 1.5f))
            continue;
        ++i;
        if (!onAPoint(p, 1.5f, keepClear))
            place(p, l);
    }
}

/// Bushes, grass tufts and the reeds at the water's edge: no colliders, so they may stand near points.
void placeUndergrowth(const ForestGround& ground, Draw& draw, Floor& floor) {
    while (int(floor.bushes.size()) < kBushes) {
        const glm::vec2 p = draw.inside(ForestGround::kOpen + 4.0f);
        if (!ground.isOpenGround(p.x, p.y, 0.5f) &&
            std::max(std::abs(p.x), std::abs(p.y)) < ForestGround::kOpen)
            continue;
        if (ground.waterDistance(p.x, p.y) < 1.0f || ground.pathDistance(p.x, p.y) < 2.0f)
            continue;
        const float shade = draw(0.75f, 1.15f);
        // Set on the lowest ground under it, so no side of it floats on a slope.
        const float scale = draw(0.6f, 1.5f);
        floor.bushes.push_back({{p.x, restHeight(ground, p.x, p.y, 0.6f * scale) - 0.1f, p.y},
                                scale,
                                draw(0.0f, 360.0f),
                                {shade, shade * draw(0.9f, 1.1f), shade, 1}});
    }
    while (int(floor.grass.size()) < kGrass) {
        const glm::vec2 p = draw.inside(ForestGround::kOpen + 3.0f);
        if (ground.waterDistance(p.x, p.y) < 0.6f ||
            ground.pathDistance(p.x, p.y) < ForestGround::kPathWidth * 0.5f)
            continue;
        const float shade = draw(0.8f, 1.2f);
        floor.grass.push_back({{p.x, ground.height(p.x, p.y) - 0.05f, p.y},
                               draw(0.7f, 1.4f),
                               draw(0.0f, 360.0f),
                               {shade, shade, shade, 1}});
    }
    if (ground.plan().water.empty())
        return;
    for (int tries = 0; int(floor.reeds.size()) < kReeds && tries < 200000; ++tries) {
        const glm::vec2 p = draw.inside(ForestGround::kOpen);
        const float w = ground.waterDistance(p.x, p.y);
        if (w < -0.8f || w > 1.6f || ground.pathDistance(p.x, p.y) < 3.0f ||
            glm::distance(p, ground.plan().landmark) < 7.0f)
            continue;
        floor.reeds.push_back(
            {{p.x, std::max(ground.height(p.x, p.y), ground.waterLevel() - 0.3f) - 0.05f, p.y},
             draw(0.7f, 1.2f),
             draw(0.0f, 360.0f),
             {1, 1, 1, 1}});
    }
}

/// Fallen trunks lying about the clear ground.
void dropLogs(int envId, const ForestGround& ground, Draw& draw, const std::vector<glm::vec3>& keepClear,
              Floor& floor) {
    const int count = envId == 2 ? 14 : 6;
    for (int drawn = 0; drawn < count;) {
        const glm::vec2 a = draw.inside(ForestGround::kOpen - 8.0f);
        const float bearing = draw(0.0f, 6.2831853f), length = draw(4.0f, 8.0f), radius = draw(0.22f, 0.4f);
        const glm::vec2 b = a + length * glm::vec2(std::cos(bearing), std::sin(bearing));
        if (!clearAt(ground, a, 1.0f) || !clearAt(ground, b, 1.0f) || !clearAt(ground, (a + b) * 0.5f, 1.0f))
            continue;
        ++drawn;
        if (onAPoint(a, 1.0f, keepClear) || onAPoint(b, 1.0f, keepClear) ||
            onAPoint((a + b) * 0.5f, 1.0f, keepClear))
            continue;
        floor.logs.push_back({{a.x, restHeight(ground, a.x, a.y, radius), a.y},
                              {b.x, restHeight(ground, b.x, b.y, radius), b.y},
                              radius});
    }
}

}  // namespace

int treeCount(int envId) {
    return kTrees[envId - 1] + kRidgeTrees;
}

const std::vector<Species>& species(int envId) {
    static const std::vector<Species> pinewood = {
        {ForestModels::tree(TreeKind::Pine), ForestModels::treeLod(TreeKind::Pine),
         ForestModels::treeFar(TreeKind::Pine), 0.2f, 1.0f, 1.0f},
        {ForestModels::tree(TreeKind::Spruce), ForestModels::treeLod(TreeKind::Spruce),
         ForestModels::treeFar(TreeKind::Spruce), 0.18f, 0.12f, 0.3f}};
    static const std::vector<Species> birchHollow = {
        {ForestModels::tree(TreeKind::Birch), ForestModels::treeLod(TreeKind::Birch),
         ForestModels::treeFar(TreeKind::Birch), 0.14f, 0.5f, 0.6f},
        {ForestFlora::maple(), ForestFlora::mapleLod(), ForestFlora::mapleFar(), 0.2f, 0.38f, 0.3f},
        {ForestModels::tree(TreeKind::Pine), ForestModels::treeLod(TreeKind::Pine),
         ForestModels::treeFar(TreeKind::Pine), 0.2f, 0.12f, 0.1f}};
    static const std::vector<Species> duskmire = {
        {ForestModels::tree(TreeKind::Spruce), ForestModels::treeLod(TreeKind::Spruce),
         ForestModels::treeFar(TreeKind::Spruce), 0.18f, 0.62f, 0.15f},
        {ForestModels::tree(TreeKind::Pine), ForestModels::treeLod(TreeKind::Pine),
         ForestModels::treeFar(TreeKind::Pine), 0.2f, 0.3f, 0.1f},
        {ForestFlora::deadTree(), ForestFlora::deadTreeLod(), nullptr, 0.22f, 0.08f, 0.75f}};
    const std::vector<Species>* all[] = {&pinewood, &birchHollow, &duskmire};
    return *all[envId - 1];
}

void plantWoods(int envId, const std::vector<glm::vec3>& keepClear, Floor& floor) {
    const ForestGround& ground = ForestGround::of(envId);
    // A stream of draws each: the woods may change without moving a rock or a log.
    Draw trees(ground.plan().seed), rocks(ground.plan().seed + 2), logs(ground.plan().seed + 3);
    plantTrees(envId, ground, trees, keepClear, floor);
    placeRocks(ground, rocks, keepClear, floor);
    dropLogs(envId, ground, logs, keepClear, floor);
}

void plantUndergrowth(int envId, Floor& floor) {
    const ForestGround& ground = ForestGround::of(envId);
    Draw draw(ground.plan().seed + 1);
    placeUndergrowth(ground, draw, floor);
}

float restHeight(const ForestGround& ground, float x, float z, float radius) {
    float low = ground.height(x, z);
    for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
        low = std::min(low, ground.height(x + d.x * radius, z + d.y * radius));
    return low;
}

}  // namespace ForestPlanting
