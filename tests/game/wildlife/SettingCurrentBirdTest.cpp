/*
 * Checks which card each of three carousels centres when a SettingCurrentBird becomes active. A
 * case first fills the static unlock flags and EnvID, then hands the three rows to the component,
 * and last switches its object off and on, so the activation under test finds everything in place.
 * The chosen forest's row must then show the expected card and the other two must stay at 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "game/wildlife/SettingCurrentBird.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

struct StartCase {
    int envId;
    int unlockedBirds;
    int centre;  // of that forest's carousel
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "EnvID " << c.envId << ", " << c.unlockedBirds << " unlocked";
}

/// Three bird carousels of seven cards, one per forest, and the component that centres them.
class BirdCarousels : public test::ProfileFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    Carousel& carousel(const std::string& name) {
        SceneObject& row = world.make(name);
        row.addComponent<RectTransform>();
        auto& c = row.addComponent<Carousel>();
        for (int i = 0; i < 7; ++i)
            world.make("Bird" + std::to_string(i), &row).addComponent<RectTransform>();
        return c;
    }
};

TEST_P(BirdCarousels, CentreOnTheLastUnlockedBirdOfTheChosenForest) {
    const StartCase& c = GetParam();
    Carousel* rows[] = {&carousel("Env01"), &carousel("Env02"), &carousel("Env03")};
    world.step();
    // EnvID 0 falls to the first array as well, so the case with no forest has five real unlocks
    // that must have no effect.
    auto& birds = c.envId == 2 ? DataCentre::UnlockBirdEnvironment2 : DataCentre::UnlockBirdEnvironment1;
    birds.fill(false);
    for (int i = 0; i < c.unlockedBirds; ++i)
        birds[size_t(i)] = true;
    DataCentre::EnvID = c.envId;

    SceneObject& screen = world.make("BirdSelection");
    auto& setter = screen.addComponent<SettingCurrentBird>();
    setter.BirdsEnv01 = rows[0];
    setter.BirdsEnv02 = rows[1];
    setter.BirdsEnv03 = rows[2];
    // The component was added to an active object before its rows were assigned; switching off and
    // on gives it an activation with the rows set.
    screen.setActive(false);
    screen.setActive(true);

    // currentInt holds the count, not the card's index: 4 unlocked gives 4 here but centre 3,
    // while 0 unlocked gives 0 for both.
    EXPECT_EQ(setter.currentInt, c.envId == 0 ? 0 : c.unlockedBirds);
    for (int env = 1; env <= 3; ++env)
        EXPECT_EQ(rows[env - 1]->centreIndex(), env == c.envId ? c.centre : 0) << "forest " << env;
}

INSTANTIATE_TEST_SUITE_P(Unlocked, BirdCarousels,
                         ::testing::Values(StartCase{1, 1, 0}, StartCase{1, 7, 6}, StartCase{2, 4, 3},
                                           // None unlocked: the first card, not an index before it.
                                           StartCase{2, 0, 0},
                                           // No forest chosen: nothing moves.
                                           StartCase{0, 5, 0}),
                         [](const auto& info) {
                             return "Forest" + std::to_string(info.param.envId) + "With" +
                                    std::to_string(info.param.unlockedBirds);
                         });

}  // namespace
