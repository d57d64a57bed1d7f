/*
 * Checks that the first instance of a singleton component holds the registration until it is
 * destroyed, that a later copy removes itself with its object, and that GameManager passes level
 * events only to active controllers. Each test builds its own engine world and steps it so that
 * loads and destructions have taken effect before it looks.
 */
#include <gtest/gtest.h>

#include "engine/scene/Find.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuManager.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

TEST(Singleton, TheFirstInstanceIsRegisteredUntilItIsDestroyed) {
    test::TestEngine world;
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& manager = world.make("GameManager").addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &manager);
    destroy(manager.sceneObject());
    world.step();
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST(Singleton, LaterCopyInALoadedSceneDestroysItsWholeObject) {
    test::TestEngine world;
    world.engine().scenes().add("Menu", [](Scene& s) {
        SceneObject& root = s.createObject("MenuRoot");
        root.addComponent<MenuManager>();
        s.createObject("Screen", &root);
    });
    world.engine().scenes().loadNow("Menu");
    MenuManager* first = MenuManager::Instance();
    ASSERT_NE(first, nullptr);
    // Unlike loadNow, this load happens in a later step, while the first instance is already
    // registered.
    world.engine().scenes().loadScene("Menu");
    world.step(2);  // the load, then the end of the frame in which the copy destroyed itself
    EXPECT_EQ(MenuManager::Instance(), first);
    EXPECT_EQ(findObjectsOfType<MenuManager>(true).size(), 1u);
    // Counting roots by name over all loaded scenes shows that the copy's whole object went, not
    // just its component.
    int roots = 0;
    for (Scene* scene : world.engine().scenes().loadedScenes())
        for (SceneObject* r : scene->roots())
            roots += r->name() == "MenuRoot";
    EXPECT_EQ(roots, 1);
    // The first instance has been moved to the persistent scene, which is how it outlives the
    // reload of the scene that created it.
    EXPECT_EQ(&first->sceneObject().scene(), &world.engine().scenes().persistentScene());
}

/// Counts the level events it hears.
class Listener : public GameController {
public:
    int failed = 0, complete = 0;
    void OnLevelFailed() override { ++failed; }
    void OnLevelComplete() override { ++complete; }
};

TEST(GameManager, BroadcastReachesOnlyActiveControllers) {
    test::TestEngine world;
    GameManager& manager = world.make("GameManager").addComponent<GameManager>();
    manager.LevelFailed();  // nobody listening: nothing happens
    Listener& shown = world.make("shown").addComponent<Listener>();
    Listener& hidden = world.make("hidden").addComponent<Listener>();
    // Deactivated before the broadcast but not destroyed, so a count of zero comes from the active
    // check.
    hidden.sceneObject().setActive(false);
    manager.LevelFailed();
    manager.LevelComplete();
    EXPECT_EQ(shown.failed, 1);
    EXPECT_EQ(shown.complete, 1);
    EXPECT_EQ(hidden.failed, 0);
}

}  // namespace
