/*
 * Runs GameMaster through a level's life: spawning, the clock, the end decisions, achievements and
 * the layouts it reads. The LevelMaster fixture builds ground, hunter and a HUD whose event
 * handlers only count, and makeMaster() adds the level master last, once DataCentre holds forest
 * and level. Tests then run frames, alter the master's or hunter's public fields, and read the
 * counters, labels, tags and log. Forest, level and the control flags are static state, so they
 * must be set before the master's first frame.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/menus/MenuManager.h"
#include "game/player/playercontroller.h"
#include "game/services/GPGManager.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// A HUD that counts the level master's events instead of switching screens.
class CountingHud : public HUDMenuController {
public:
    int completed = 0, failed = 0, timeOuts = 0;
    void OnLevelComplete() override { ++completed; }
    void OnLevelFailed() override { ++failed; }
    void OnFreeTimeWatchVideo() override { ++timeOuts; }
};

/// A template of a bare object named `name` and tagged `tag`.
Template tagged(std::string name, std::string tag) {
    // The builder runs long after this function has returned, so it holds its own copies of both
    // strings.
    return {name, [name, tag](Scene& s) -> SceneObject& {
                SceneObject& o = s.createObject(name);
                o.setTag(tag);
                return o;
            }};
}

LevelPoint at(float x, float z, float yaw = 0.0f) {
    return {{x, 0.0f, z}, yaw};
}

/// Forest 1, level index 0 (4 animals, 60 s), with the hunter on flat ground and a counting HUD.
class LevelMaster : public test::ProfileFixture {
protected:
    LevelMaster() {
        DataCentre::EnvID = 1;
        DataCentre::CurrentLevel = 0;
        // The box is one unit thick and sits half a unit low, which puts its top at y 0, the
        // height at() gives to each point.
        world.make("Ground").addComponent<BoxCollider>().size = {200, 1, 200};
        world.scene().find("Ground")->transform().setPosition({0, -0.5f, 0});
        hunter = &world.make("Player");
        hunter->setTag("Player");
        hunter->addComponent<CharacterCapsule>();
        body = &hunter->addComponent<playercontroller>();
        hud = &world.make("HUD").addComponent<CountingHud>();
        hud->TimeLabel = &world.make("Time", &hud->sceneObject()).addComponent<Text>();
        hud->BeastsLabel = &world.make("Beasts", &hud->sceneObject()).addComponent<Text>();
    }
    ~LevelMaster() override { Engine::current().time().setTimeScale(1.0f); }

    /// A level master with enough points for 10 animals and the test templates.
    GameMaster& makeMaster() {
        SceneObject& o = world.make("GameMaster");
        master = &o.addComponent<GameMaster>();
        // Ten points of each kind lie 3 units apart along x, hunted animals at z -20 turned by 90
        // degrees and protected ones at z 20. A position therefore tells which list and which
        // entry was used.
        for (int i = 0; i < 10; ++i) {
            master->spawnPoints.push_back(at(float(i) * 3.0f, -20.0f, 90.0f));
            master->innocentPoints.push_back(at(float(i) * 3.0f, 20.0f));
        }
        // The master gets the addresses of the fixture's own templates, which have to outlive its
        // spawning.
        master->animals = {&deer};
        master->innocentanimals = {&doe, &fawn};
        return *master;
    }
    void killAnimals() {
        // Goes by the exact tag, so objects tagged "InnocentAnimal" stay in the scene.
        for (SceneObject* a : findAllWithTag("Animal"))
            destroy(*a);
    }

    const Template deer = tagged("Deer", "Animal");
    const Template doe = tagged("Doe", "InnocentAnimal");
    const Template fawn = tagged("Fawn", "InnocentAnimal");
    SceneObject* hunter;
    playercontroller* body;
    CountingHud* hud;
    GameMaster* master = nullptr;
};

TEST_F(LevelMaster, SpawnsTheLevelsAnimalsAtItsPointsAndStartsTheClock) {
    makeMaster();
    world.step(2);
    EXPECT_EQ(master->totalAnimals, 4);
    EXPECT_FLOAT_EQ(master->totalGameTime, 60.0f);
    EXPECT_EQ(findAllWithTag("Animal").size(), 4u);
    EXPECT_EQ(findAllWithTag("InnocentAnimal").size(), 4u);
    // The first animal takes the first spawn point, at(0, -20, 90), position and yaw alike.
    const SceneObject* first = findAllWithTag("Animal").front();
    EXPECT_EQ(first->transform().position(), glm::vec3(0, 0, -20));
    EXPECT_NEAR(first->transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(hud->BeastsLabel->text(), "4 / 4");
    EXPECT_TRUE(Log::contains("currrrrrr 0"));
}

TEST_F(LevelMaster, PutsTheHunterAtTheLevelsStartPointWhenCreated) {
    DataCentre::CurrentLevel = 2;
    // As a scene builder does: the fields are set before the level master hears onCreate.
    const Template level{"Master", [this](Scene& s) -> SceneObject& {
                             SceneObject& root = s.createObject("Master");
                             auto& m = root.addComponent<GameMaster>();
                             m.player = *hunter;
                             m.playerPositions = {at(1, 1), at(2, 2), at(5, -7, 45.0f)};
                             return root;
                         }};
    // No frame is run: the placement has to be finished when instantiate returns. Index 2 picks
    // the third entry, (5, -7) with a yaw of 45.
    instantiate(level);
    EXPECT_EQ(hunter->transform().position(), glm::vec3(5, 0, -7));
    EXPECT_NEAR(hunter->transform().eulerAngles().y, 45.0f, 0.01f);
}

TEST_F(LevelMaster, OutsideTheThreeForestsSpawnsNothingAndKeepsTheScenesValues) {
    DataCentre::EnvID = 0;
    // Values as a scene could carry them. With no forest chosen the master must leave the total at
    // 42 instead of writing a level's time over it.
    makeMaster().totalGameTime = 42.0f;
    master->currentGameTime = 42.0f;
    world.step(1);
    EXPECT_EQ(master->totalAnimals, 0);
    EXPECT_FLOAT_EQ(master->totalGameTime, 42.0f);
    EXPECT_TRUE(findAllWithTag("InnocentAnimal").empty());
}

TEST_F(LevelMaster, ClearsTheControlFlagsAndSetsTheLevelsSwitchDelay) {
    auto& menus = world.make("Menus").addComponent<MenuManager>();
    // Raised before the master exists, because its start is what has to clear them.
    GameMaster::isFiring = GameMaster::isZooming = GameMaster::isReloading = true;
    makeMaster();
    world.step(1);
    EXPECT_FALSE(GameMaster::isFiring || GameMaster::isZooming || GameMaster::isReloading);
    EXPECT_FLOAT_EQ(menus.SwitchMenuDelay, 3.0f);
}

TEST_F(LevelMaster, CompletesOnceWhenTheLastAnimalFallsWithTimeLeft) {
    makeMaster();
    world.step(2);
    killAnimals();
    world.step(2);
    EXPECT_EQ(hud->completed, 1);
    EXPECT_TRUE(Log::contains("level complete panel"));
    // The level stays without animals for two more seconds, so a decision taken anew in each frame
    // would be counted again.
    world.stepSeconds(2.0);
    EXPECT_EQ(hud->completed, 1);
    EXPECT_EQ(hud->failed + hud->timeOuts, 0);
}

/// One situation of the level's end and what the level master raises in the next few seconds.
struct EndCase {
    const char* name;
    bool animalsLeft;
    // Copied to the hunter; 0.5 already counts as down, as the third case shows.
    float hitpoints;
    // Goes into the master's isGAmeOver flag.
    bool protectedKilled;
    float timeLeft;
    int completed, failed, timeOuts;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

// LevelMaster is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelEnd : public LevelMaster, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnd, RaisesEachDecisionOnceInItsOrder) {
    const EndCase& c = GetParam();
    makeMaster();
    // This frame spawns the animals and starts the clock. The situation is set up after it, since
    // there would be nothing to kill before and the level's 60 s could replace timeLeft.
    world.step(1);
    if (!c.animalsLeft)
        killAnimals();
    body->hitpoints = c.hitpoints;
    master->isGAmeOver = c.protectedKilled;
    master->currentGameTime = c.timeLeft;
    world.stepSeconds(1.0);
    EXPECT_EQ(hud->completed, c.completed);
    EXPECT_EQ(hud->failed, c.failed);
    EXPECT_EQ(hud->timeOuts, c.timeOuts);
}

// The combined cases fix which rule wins. A downed hunter fails the level even with no animal
// left, but with 0.2 s on the clock the time-out is raised and the failure is not. With neither
// animals nor time left, no event comes at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEnd,
    ::testing::Values(EndCase{"LastAnimalKilled", false, 1000, false, 30, 1, 0, 0},
                      EndCase{"HunterDownWithNoAnimalLeft", false, 0, false, 30, 0, 1, 0},
                      EndCase{"HunterDownWithAnimalsLeft", true, 0.5f, false, 30, 0, 1, 0},
                      EndCase{"ProtectedAnimalKilled", true, 1000, true, 30, 0, 1, 0},
                      EndCase{"TimeRunsOut", true, 1000, false, 0.2f, 0, 0, 1},
                      EndCase{"HunterDownWhileTimeOutPending", true, 0, false, 0.2f, 0, 0, 1},
                      EndCase{"NoAnimalAndNoTimeLeft", false, 1000, false, 0.0f, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMaster, RaisesTheTimeOutAgainAfterExtraTimeRunsOut) {
    makeMaster();
    world.step(1);
    // Two frames from 0.1 s are enough for the first time-out, and the second that follows must
    // not repeat it.
    master->currentGameTime = 0.1f;
    world.step(2);
    EXPECT_EQ(hud->timeOuts, 1);
    EXPECT_TRUE(Log::contains("Time Video Panel"));
    world.stepSeconds(1.0);
    EXPECT_EQ(hud->timeOuts, 1);
    // The extra-time reward.
    master->currentGameTime = 20.0f;
    // Set together with the fresh 20 s. After 19 s the count is still 1, and the time-out comes
    // again within the next second.
    master->watchVideoAb = 1;
    world.stepSeconds(19.0);
    EXPECT_EQ(hud->timeOuts, 1);
    world.stepSeconds(1.0);
    EXPECT_EQ(hud->timeOuts, 2);
}

struct TimeCase {
    float left;
    const char* shown;
};
class TimeLabel : public LevelMaster, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeLabel, ShowsWholeMinutesAndSeconds) {
    makeMaster();
    world.step(1);
    // The step takes one frame off the clock before the label is written, so that frame is added
    // first and the label shows exactly `left`.
    master->currentGameTime = GetParam().left + float(world.dt());
    world.step(1);
    EXPECT_EQ(hud->TimeLabel->text(), GetParam().shown);
}

// Seconds are cut, not rounded: 59.9 shows 00:59 and 0.5 shows 00:00. 125.5 splits into 2 minutes
// and 5 seconds.
INSTANTIATE_TEST_SUITE_P(Times, TimeLabel,
                         ::testing::Values(TimeCase{59.9f, "00:59"}, TimeCase{125.5f, "02:05"},
                                           TimeCase{600.0f, "10:00"}, TimeCase{0.5f, "00:00"}));

struct AchievementCase {
    int hunted;
    int entry;  // the achievement entry reported; -1: nothing
};
void PrintTo(const AchievementCase& c, std::ostream* os) {
    *os << c.hunted << " hunted";
}
class HuntAchievement : public LevelMaster, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(HuntAchievement, ReportsTheThresholdsEntryCompleteAboutOnceASecond) {
    // The platform is installed and signed in before the GPGManager is created, so the manager
    // meets it in that state from its first frame.
    test::FakeGameServices& platform = test::FakeGameServices::install(world.engine());
    platform.signedIn = true;
    GPGManager& services = world.make("Services").addComponent<GPGManager>();
    DataCentre::BirdHunted = GetParam().hunted;
    makeMaster();
    // The extra 0.05 s takes the run just past the report at 2 s and well short of a fourth.
    world.stepSeconds(2.05);
    if (GetParam().entry < 0) {
        EXPECT_TRUE(platform.progress.empty());
        return;
    }
    const std::pair<std::string, double> report(services.AchievementIDs[size_t(GetParam().entry)], 100.0);
    EXPECT_EQ(platform.progress, std::vector(3, report));  // at 0 s, 1 s and 2 s
}

// A total must hit a threshold exactly: 5 reports entry 0, while 6 reports nothing although it is
// past 5. A total of 0 is no threshold either.
INSTANTIATE_TEST_SUITE_P(Totals, HuntAchievement,
                         ::testing::Values(AchievementCase{5, 0}, AchievementCase{6, -1},
                                           AchievementCase{25, 2}, AchievementCase{1000, 6},
                                           AchievementCase{0, -1}));

TEST_F(LevelMaster, ReadsTheForestsLayoutsOntoTheGround) {
    DataCentre::CurrentLevel = 3;
    // Added without makeMaster(), whose points would mix with those read from the layouts.
    GameMaster& m = world.make("GameMaster").addComponent<GameMaster>();
    m.useLayouts(1, [](float x, float) { return x * 0.5f; });
    // Layouts are numbered from 1, so level index 3 is layout 4.
    const LoadedLevelLayout layout = LevelLayout::load(1, 4);
    ASSERT_TRUE(layout.layout);
    ASSERT_EQ(m.playerPositions.size(), 10u);
    const glm::vec3 start = layout.layout->start.position;
    // The ground height at the start point is added to the layout's own y. The slope passed in
    // gives half of x, so a start at x 10 would be raised by 5.
    EXPECT_FLOAT_EQ(m.playerPositions[3].position.y, start.y + start.x * 0.5f);
    // Spawn and way points come from the current level's layout alone, whereas start points,
    // animal numbers and times are kept per level and read at index 3.
    EXPECT_EQ(m.spawnPoints.size(), layout.layout->spawnPoints.size());
    EXPECT_EQ(m.wayPoints.size(), layout.layout->wayPoints.size());
    EXPECT_EQ(m.LevelAnimals[3], layout.layout->animals);
    EXPECT_EQ(m.GameTimeArray[3], layout.layout->timeLimit);
}

}  // namespace
