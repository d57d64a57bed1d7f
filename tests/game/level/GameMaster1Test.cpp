/*
 * Checks how GameMaster1 sets up a level, counts destroyed enemies and saves the profile. The
 * first suite asks the static enemy table directly. The others build a small scene through
 * master(), which writes forest and level into the shared DataCentre before it adds the component.
 * They then run frames with world.step() and, where needed, change the master's public fields in
 * between to stand in for wounds and kills.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/level/GameMaster1.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

struct TableCase {
    int envId;
    int level;
    int required;
};

// GoogleTest finds this through the type's namespace and prints the text for a failing case
// instead of raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << "forest " << c.envId << " level index " << c.level;
}

class RequiredEnemies : public ::testing::TestWithParam<TableCase> {};

TEST_P(RequiredEnemies, ComeFromTheTableByForestAndLevel) {
    const TableCase& c = GetParam();
    EXPECT_EQ(GameMaster1::RequiredEnemies(c.envId, c.level), c.required);
}

// In forest 1 the listed levels follow 10 + 5 x index: index 4 gives 30, index 9 gives 55. Places
// without an entry, such as forest 2 index 5, forest 5 or index -1, give 0.
INSTANTIATE_TEST_SUITE_P(Table, RequiredEnemies,
                         ::testing::Values(TableCase{1, 0, 10}, TableCase{1, 4, 30}, TableCase{1, 9, 55},
                                           TableCase{2, 0, 10}, TableCase{3, 4, 30}, TableCase{4, 4, 30},
                                           TableCase{2, 5, 0}, TableCase{4, 9, 0}, TableCase{0, 0, 0},
                                           TableCase{5, 1, 0}, TableCase{1, 10, 0}, TableCase{1, -1, 0}));

/// A stage with three start points (all off) and the hunter at the origin.
class SecondLevelMaster : public test::ProfileFixture {
protected:
    GameMaster1& master(int envId, int level) {
        DataCentre::EnvID = envId;
        DataCentre::CurrentLevel = level;
        hunter = &world.make("Player");
        auto& m = world.make("GameMaster1").addComponent<GameMaster1>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& start = world.make("Start" + std::to_string(i));
            start.transform().setPosition({10.0f * float(i), 0.0f, 5.0f});
            start.setActive(false);
            m.PlayerPosition.emplace_back(start);
        }
        m.player = *hunter;
        return m;
    }
    bool saved() const { return std::filesystem::exists(saveFile()); }

    SceneObject* hunter = nullptr;
};

TEST_F(SecondLevelMaster, StartsTheHunterAtTheLevelsPointWithFullHealth) {
    GameMaster1& m = master(1, 2);
    // These differ from the expected 100 and 0, so the checks below prove that the first frame
    // resets them.
    m.healthPlayer = 40.0f;
    m.TotalRobotsToSpawned = 7;
    world.step();
    EXPECT_TRUE(m.PlayerPosition[2]->activeSelf());
    EXPECT_FALSE(m.PlayerPosition[1]->activeSelf());
    EXPECT_EQ(hunter->transform().position(), glm::vec3(20.0f, 0.0f, 5.0f));
    EXPECT_EQ(m.healthPlayer, 100.0f);
    EXPECT_EQ(m.TotalRobotsToSpawned, 0);
    EXPECT_EQ(m.TotalRobotsToSpawn, 20);
}

TEST_F(SecondLevelMaster, LevelWithoutEnemiesSavesAfterTheFirstFrame) {
    GameMaster1& m = master(2, 7);
    world.step();
    EXPECT_EQ(m.TotalRobotsToSpawn, 0);
    EXPECT_EQ(m.abb, 2);
    EXPECT_TRUE(saved());
}

TEST_F(SecondLevelMaster, SavesOnceWhenTheLastRequiredEnemyIsDestroyed) {
    GameMaster1& m = master(1, 1);
    world.step();
    // Index 1 needs 15 enemies, so 14 is one short and three frames bring no save.
    m.TotalRobotsToDestoyed = 14;
    world.step(3);
    EXPECT_EQ(m.abb, 1);
    EXPECT_FALSE(saved());
    m.TotalRobotsToDestoyed = 15;
    world.step();
    EXPECT_EQ(m.abb, 2);
    ASSERT_TRUE(saved());
    // With the file gone, a second save would show up as a new file.
    std::filesystem::remove(saveFile());
    m.TotalRobotsToDestoyed = 16;
    world.step(3);
    EXPECT_FALSE(saved());
}

TEST_F(SecondLevelMaster, NotesThePlayersDeathOnceHealthIsBelowOne) {
    GameMaster1& m = master(1, 0);
    world.step();
    // Exactly 1 still counts as alive; death is noted only below it.
    m.healthPlayer = 1.0f;
    world.step();
    EXPECT_EQ(m.ad, 1);
    m.healthPlayer = 0.5f;
    world.step();
    EXPECT_EQ(m.ad, 2);
}

TEST_F(SecondLevelMaster, LevelWithoutAStartPointLeavesTheHunterWhereHeIs) {
    // Only indices 0 to 2 have a start point here, so index 5 moves nobody, yet its 35 enemies are
    // still set.
    GameMaster1& m = master(1, 5);
    hunter->transform().setPosition({3.0f, 0.0f, 3.0f});
    world.step();
    EXPECT_EQ(hunter->transform().position(), glm::vec3(3.0f, 0.0f, 3.0f));
    EXPECT_EQ(m.TotalRobotsToSpawn, 35);
}

}  // namespace
