/*
 * Exercises scene loading, staged builds, object lookup, delayed destruction and teardown against
 * a test engine. Loads asked for with loadScene or loadSceneAsync take effect when the world is
 * stepped, so the tests make a request, step, then look at what can be found. The staged scene
 * splits its build into steps and a wait, and logs to a shared list that shows what ran in which
 * frame. Lookups are free functions that take no engine, yet see the objects of the fixture's
 * world.
 */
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
    // The order of the add calls matters: "Second" is expected at build index 1. loadNow needs no
    // step, so "one" exists before the test body begins.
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
    // A Ref tests false once its object is destroyed, where the plain references above would
    // dangle.
    Ref<SceneObject> k(keeper), c(child), o(other);
    world.engine().scenes().keepAcrossScenes(child);  // takes the whole hierarchy from its root
    world.engine().scenes().loadScene(1);
    world.step();
    EXPECT_TRUE(k);
    EXPECT_TRUE(c);
    EXPECT_FALSE(o);
    // One Marker is on the kept "one", the other on the new scene's "two".
    EXPECT_EQ(findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(Scenes, AsyncLoadReportsDone) {
    auto load = world.engine().scenes().loadSceneAsync("Second");
    EXPECT_FALSE(load->isDone());
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->succeeded());
}

/// Counts its onStart calls, to show when a scene's components begin.
class StartCounter : public Component {
public:
    void onStart() override { ++starts; }
    int starts = 0;
};

/// A scene built in three steps (the middle one splitting off a step of its own) and a wait on `ready`,
/// logging the order in which its parts ran.
class StagedScene : public Scenes {
protected:
    // The builder returns with its steps still queued, and an async load runs them in later
    // frames. Step b captures the queue by reference, so the queue has to outlive the builder
    // call.
    void SetUp() override {
        Scenes::SetUp();
        world.engine().scenes().add("Staged", [this](Scene& scene, SceneSteps& steps) {
            order.push_back("builder");
            scene.createObject("first").addComponent<StartCounter>();
            steps.add([this](Scene&) { order.push_back("a"); });
            steps.add([this, &steps](Scene&) {
                order.push_back("b");
                // Queued while b runs, this goes right after b, ahead of the wait and of c, which
                // were queued earlier.
                steps.add([this](Scene&) { order.push_back("b2"); });
            });
            // The first callback is the condition, which holds an async load back until it is
            // true. The second is what a synchronous load calls when the condition is false, so
            // that the build can finish without waiting for frames.
            steps.waitUntil([this](Scene&) { return ready; },
                            [this](Scene&) {
                                order.push_back("finished the wait");
                                ready = true;
                            });
            steps.add([this](Scene& s) {
                order.push_back("c");
                s.createObject("last").addComponent<StartCounter>();
            });
        });
    }
    // Gives -1 when no such object is found, so a 0 proves that the object exists and has not
    // started. An object that is found must carry a StartCounter.
    int starts(const char* name) {
        SceneObject* o = findObject(name);
        return o ? o->getComponent<StartCounter>()->starts : -1;
    }
    std::vector<std::string> order;
    bool ready = false;
};

TEST_F(StagedScene, AsyncLoadRunsAStepAFrameAndStartsNothingUntilBuilt) {
    auto load = world.engine().scenes().loadSceneAsync("Staged");
    world.step();  // the old scene goes and the builder runs
    EXPECT_EQ(order, (std::vector<std::string>{"builder"}));
    EXPECT_EQ(world.scene().name(), "Staged");
    EXPECT_TRUE(world.scene().isLoading());
    world.step(3);  // a, b, then b2, which b queued
    EXPECT_EQ(order, (std::vector<std::string>{"builder", "a", "b", "b2"}));
    world.step(5);  // held by the wait
    EXPECT_FALSE(load->isDone());
    EXPECT_GT(load->progress(), 0.5f);
    EXPECT_LT(load->progress(), 1.0f);
    EXPECT_EQ(starts("first"), 0);
    ready = true;
    world.step();  // the wait holds now and costs no frame: c runs and the build is done
    EXPECT_EQ(order.back(), "c");
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(world.scene().isLoading());
    // The frame that completes the build does not start the components; onStart comes in the next
    // one, for "first" and "last" alike.
    EXPECT_EQ(starts("first"), 0);
    world.step();
    EXPECT_EQ(starts("first"), 1);
    EXPECT_EQ(starts("last"), 1);
}

TEST_F(StagedScene, SyncLoadRunsEveryStepAndFinishesTheWaits) {
    world.engine().scenes().loadScene("Staged");
    world.step();
    // The flag is still false here, so the wait's second callback runs, and the whole build fits
    // in one step.
    EXPECT_EQ(order, (std::vector<std::string>{"builder", "a", "b", "b2", "finished the wait", "c"}));
    EXPECT_FALSE(world.scene().isLoading());
    world.step();
    EXPECT_EQ(starts("last"), 1);
}

TEST_F(StagedScene, ALoadDuringTheBuildReplacesTheHalfBuiltScene) {
    auto staged = world.engine().scenes().loadSceneAsync("Staged");
    world.step(2);
    auto second = world.engine().scenes().loadSceneAsync("Second");
    world.step();
    // A load that was replaced also reports done, so code polling its handle is not left waiting.
    EXPECT_TRUE(staged->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(findObject("first"), nullptr);
    EXPECT_NE(findObject("two"), nullptr);
    // Five more frames show that b and the steps after it were dropped along with the scene.
    world.step(5);
    EXPECT_EQ(order, (std::vector<std::string>{"builder", "a"}));
}

TEST_F(Scenes, UnknownSceneLogsRegisteredNamesAndChangesNothing) {
    auto load = world.engine().scenes().loadSceneAsync("Third");
    world.step();
    // Done does not mean loaded: a failed load is done too, and succeeded() tells the two apart.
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
    // The position goes to the root that the builder returns; the Marker is on its child, hence
    // the search through children.
    SceneObject& a = instantiate(arrow, {1, 2, 3});
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NE(a.getComponentInChildren<Marker>(), nullptr);
}

TEST_F(Scenes, DelayedDestroyWaitsItsScaledTime) {
    SceneObject& o = *findObject("one");
    Ref<SceneObject> ref(o);
    destroy(o, 0.5f);
    // 0.4 s falls short of the 0.5 s delay; another 0.2 s brings the total to 0.6 s and passes it.
    world.stepSeconds(0.4);
    EXPECT_TRUE(ref);
    world.stepSeconds(0.2);
    EXPECT_FALSE(ref);
}

/// The names of `objects`, in order.
std::vector<std::string> names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> out;
    for (SceneObject* o : objects)
        out.push_back(o->name());
    return out;
}

TEST_F(Scenes, TagIndexFollowsRetaggingKeepingAndDestroying) {
    using Names = std::vector<std::string>;
    SceneObject& deer = world.scene().createObject("deer");
    SceneObject& boar = world.scene().createObject("boar");
    SceneObject& bear = world.scene().createObject("bear");
    bear.setTag("Animal");  // tagged first, made last: creation order still wins
    boar.setTag("Animal");
    deer.setTag("Animal");
    EXPECT_EQ(names(findAllWithTag("Animal")), (Names{"deer", "boar", "bear"}));
    boar.setTag("Tree");
    EXPECT_EQ(names(findAllWithTag("Animal")), (Names{"deer", "bear"}));
    EXPECT_EQ(findWithTag("Tree"), &boar);
    // Keeping deer takes it out of the active scene's hold, so after the load the global lookup
    // still finds it while the active scene's own tagged() comes back empty.
    world.engine().scenes().keepAcrossScenes(deer);
    destroy(bear);
    EXPECT_EQ(names(findAllWithTag("Animal")), (Names{"deer"}));  // one being destroyed is skipped
    world.engine().scenes().loadScene("Second");
    world.step();
    EXPECT_EQ(names(findAllWithTag("Animal")), (Names{"deer"}));
    EXPECT_EQ(findWithTag("Tree"), nullptr);
    EXPECT_TRUE(world.engine().scenes().activeScene().tagged("Animal").empty());
}

/// Looks for the kept player and for a marker from its onDisable and onDestroy.
class Finder : public Component {
public:
    explicit Finder(std::vector<std::string>& seen) : m_seen(seen) {}
    void onDisable() override { look("disable"); }
    void onDestroy() override { look("destroy"); }

private:
    void look(const std::string& when) {
        // Runs while the scene is going away. The tag and the Marker are both on "Hunter", so a
        // "none" in an entry would mean that lookups had stopped seeing the kept object.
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
    // Declared before the world, so it outlives the Finder that holds a reference to it and writes
    // to it during teardown.
    std::vector<std::string> seen;
    // Held by pointer so that the shutdown case can destroy the engine partway through the test
    // and then read what was recorded.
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

// The last argument turns each case into a test name suffix, which gtest requires to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneTeardown,
                         ::testing::Values(TeardownCase{"Load", Teardown::Load},
                                           TeardownCase{"Shutdown", Teardown::Shutdown}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
