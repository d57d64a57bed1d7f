#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "game/scenes/ForestPlanting.h"
#include "tests/support/TestEngine.h"

namespace {

bool samePlant(const ForestPlanting::Plant& a, const ForestPlanting::Plant& b) {
    return a.base == b.base && a.scale == b.scale && a.yaw == b.yaw && a.species == b.species;
}

/// `with` holds every plant of `without` except those standing within `reach` of `point`, and nothing else.
void expectThinnedOnlyRound(const std::vector<ForestPlanting::Plant>& without,
                            const std::vector<ForestPlanting::Plant>& with, glm::vec2 point, float reach) {
    size_t removed = 0;
    for (const auto& p : without) {
        const bool kept =
            std::any_of(with.begin(), with.end(), [&](const auto& q) { return samePlant(p, q); });
        if (!kept) {
            ++removed;
            EXPECT_LT(glm::distance(glm::vec2(p.base.x, p.base.z), point), reach)
                << "a plant at " << p.base.x << ", " << p.base.z << " went";
        }
    }
    EXPECT_EQ(with.size() + removed, without.size()) << "plants came that were not there before";
}

/// A level point added changes the woods round it and nowhere else, so one level's layout never moves
/// the trees, rocks or logs another level is played among.
TEST(ForestPlanting, APointThinsTheWoodsRoundItAndNowhereElse) {
    ww::test::TestEngine world;
    for (int forest = 1; forest <= 3; ++forest) {
        SCOPED_TRACE("forest " + std::to_string(forest));
        ForestPlanting::Floor open, thinned;
        ForestPlanting::plantWoods(forest, {}, open);
        // A point (x, z and the radius kept clear) where a tree of the open woods stands.
        const glm::vec3 point{open.trees[100].base.x, open.trees[100].base.z, 6.0f};
        ForestPlanting::plantWoods(forest, {point}, thinned);
        ASSERT_LT(thinned.trees.size(), open.trees.size()) << "the point should stand among trees";
        expectThinnedOnlyRound(open.trees, thinned.trees, {point.x, point.y}, point.z + 1.2f);
        expectThinnedOnlyRound(open.rocks, thinned.rocks, {point.x, point.y}, point.z + 1.5f);
        EXPECT_LE(thinned.logs.size(), open.logs.size());
    }
}

}  // namespace
