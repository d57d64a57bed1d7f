/*
 * Loads the main menu at several window sizes, switches on everything under Canvas and paints it
 * to find texts too large for their rects. Each one is reported by its path, so a single run names
 * them all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// Shows `object` and everything under it, alternatives and popups included.
void showAll(SceneObject& object) {
    // The parent is switched on before its children, and the recursion then covers the whole
    // subtree depth first.
    object.setActive(true);
    for (Transform* child : object.transform().children())
        showAll(child->sceneObject());
}

class ScreenTexts : public test::ProfileFixture, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(ScreenTexts, EveryMenuTextFitsItsRect) {
    UiSystem& ui = startUi(world.engine());
    // The size is set before the scene loads, so the menu is built for the window under test.
    ui.setWindowSize(GetParam());
    registerGameScenes(world.engine().scenes());
    world.engine().scenes().loadNow("MainMenu");
    world.step();
    SceneObject& root = *findObject("Canvas");
    // Twice: a screen shown the first time may hide some of its own parts while it opens.
    showAll(root);
    showAll(root);
    ui.layout();
    const auto& overflowing = ui.paint().overflowingTexts();
    for (const SceneObject* o : overflowing)
        ADD_FAILURE() << o->path() << " overflows its rect";
    EXPECT_TRUE(overflowing.empty());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenTexts,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(1024, 768), glm::vec2(1024, 576)),
                         [](const auto& info) {
                             // Names each case after its size, for example 1280x720.
                             return std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace
