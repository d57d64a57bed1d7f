#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

class Marker : public Component {};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = world.engine().scenes();
        scenes.add("First", [](Scene& s) { s.createObject("one").addComponent<Marker>(); });
        scenes.add("Second", [](Scene& s) { s.createObject("two").addComponent<Marker>(); });
        scenes.loadNow("First");
    }
    test::TestEngine world;
};

TEST_F(Scenes, LoadReplacesSceneAtFrameEnd) {
    world.engine().scenes().loadScene("Second");
    EXPECT_NE(findObject("one"), nullptr);
    world.step();
    EXPECT_EQ(findObject("one"), nullptr);
    EXPECT_NE(findObject("two"), nullptr);
    EXPECT_EQ(world.engine().scenes().activeScene().buildIndex(), 1);
}

TEST_F(Scenes, ObjectsKeptAcrossScenesSurviveTheLoad) {
    SceneObject& keeper = *findObject("one");
    SceneObject& child = world.scene().createObject("child", &keeper);
    SceneObject& other = world.scene().createObject("other");
    Ref<SceneObject> k(keeper), c(child), o(other);
    world.engine().scenes().keepAcrossScenes(child);  // takes the whole hierarchy from its root
    world.engine().scenes().loadScene(1);
    world.step();
    EXPECT_TRUE(k);
    EXPECT_TRUE(c);
    EXPECT_FALSE(o);
    EXPECT_EQ(findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(Scenes, AsyncLoadReportsDone) {
    auto load = world.engine().scenes().loadSceneAsync("Second");
    EXPECT_FALSE(load->isDone());
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->succeeded());
}

TEST_F(Scenes, UnknownSceneLogsRegisteredNamesAndChangesNothing) {
    auto load = world.engine().scenes().loadSceneAsync("Third");
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_TRUE(Log::contains("no scene named \"Third\"; registered scenes are First, Second"));
    EXPECT_NE(findObject("one"), nullptr);
}

TEST_F(Scenes, FindSkipsInactiveUnlessAsked) {
    SceneObject& hidden = world.scene().createObject("hidden");
    hidden.setTag("Animal");
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    EXPECT_EQ(findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_EQ(findWithTag("Animal"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(findAllWithTag("Animal").size(), 1u);
}

TEST_F(Scenes, InstantiateBuildsTemplateAtPose) {
    Template arrow{"Arrow", [](Scene& s) -> SceneObject& {
                       SceneObject& root = s.createObject("Arrow");
                       s.createObject("Tip", &root).addComponent<Marker>();
                       return root;
                   }};
    SceneObject& a = instantiate(arrow, {1, 2, 3});
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NE(a.getComponentInChildren<Marker>(), nullptr);
}

TEST_F(Scenes, DelayedDestroyWaitsItsScaledTime) {
    SceneObject& o = *findObject("one");
    Ref<SceneObject> ref(o);
    destroy(o, 0.5f);
    world.stepSeconds(0.4);
    EXPECT_TRUE(ref);
    world.stepSeconds(0.2);
    EXPECT_FALSE(ref);
}

/// Looks for the kept player and for a marker from its onDisable and onDestroy.
class Finder : public Component {
public:
    explicit Finder(std::vector<std::string>& seen) : m_seen(seen) {}
    void onDisable() override { look("disable"); }
    void onDestroy() override { look("destroy"); }

private:
    void look(const std::string& when) {
        SceneObject* player = findWithTag("Player");
        Marker* marker = findObjectOfType<Marker>();
        m_seen.push_back(when + ": " + (player ? player->name() : "none") + ", " +
                         (marker ? marker->sceneObject().name() : "none"));
    }
    std::vector<std::string>& m_seen;
};

enum class Teardown { Load, Shutdown };

struct TeardownCase {
    const char* name;
    Teardown how;
};

class SceneTeardown : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(SceneTeardown, FindsFromOnDisableAndOnDestroySeeTheLoadedScenes) {
    std::vector<std::string> seen;
    auto world = std::make_unique<test::TestEngine>();
    auto& scenes = world->engine().scenes();
    scenes.add("Empty", [](Scene&) {});
    SceneObject& player = world->make("Hunter");
    player.setTag("Player");
    player.addComponent<Marker>();
    scenes.keepAcrossScenes(player);
    world->make("Looker").addComponent<Finder>(seen);
    world->step();
    if (GetParam().how == Teardown::Load) {
        scenes.loadScene("Empty");
        world->step();
    } else {
        world.reset();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"disable: Hunter, Hunter", "destroy: Hunter, Hunter"}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneTeardown,
                         ::testing::Values(TeardownCase{"Load", Teardown::Load},
                                           TeardownCase{"Shutdown", Teardown::Shutdown}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
