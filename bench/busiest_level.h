#pragma once

// The busiest of the thirty levels (the layout that spawns the most animals), started the way a player
// starts it: on the main menu the forest's card, the level's card and the shop's Play; the level loads
// behind the loading screen and the HUD comes up once the forest is built. Shared by the benchmarks that
// measure a level as it is played.

#include <array>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAutomation.h"
#include "game/content/LevelLayout.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/playercontroller.h"
#include "tests/support/TestEngine.h"

namespace ww::bench {

/// The forest and level (1-10) whose layout spawns the most animals, huntable and protected.
inline std::pair<int, int> busiestLevel() {
    std::pair<int, int> busiest{1, 1};
    int most = -1;
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        for (int level = 1; level <= LevelLayout::kLevelsPerForest; ++level) {
            const LoadedLevelLayout loaded = LevelLayout::load(forest, level);
            if (loaded.layout && loaded.layout->animals > most) {
                most = loaded.layout->animals;
                busiest = {forest, level};
            }
        }
    }
    return busiest;
}

/// Presses the widget at `path` through the UI's hit-testing, then runs frames (10 s at most) until the
/// widget at `next` is up with no loading panel over it: the menus' screen changes wait behind the panel.
/// Null, or what went wrong.
inline const char* pressUntilShown(test::TestEngine& world, const char* path, const char* next) {
    static std::string why;
    if (!pressWidget(path, why))
        return why.c_str();
    const bool shown = world.stepUntil(
        [next] {
            const SceneObject* o = findObject(next);
            const SceneObject* loading = findObject("Canvas/Loading");
            return o && o->activeInHierarchy() && !(loading && loading->activeInHierarchy());
        },
        60 * 10);
    why = std::string(next) + " did not come up";
    return shown ? nullptr : why.c_str();
}

/// The level in play, or what kept it from starting.
struct StartedLevel {
    GameMaster* master = nullptr;
    playercontroller* body = nullptr;
    const char* error = nullptr;
};

/// Starts level `level` of forest `forest` as a player does (the game's scenes registered and the UI
/// started in `world`): a saved profile with the forest open up to that level, so the main menu and the
/// level selection centre their cards, then on the main menu the forest's PLAY, the level's card and the
/// shop's PLAY; waits until the HUD is up over the built forest.
inline StartedLevel startAsPlay(test::TestEngine& world, int forest, int level) {
    for (int f = 1; f <= forest; ++f)
        DataCentre::UnlockEnvironment[size_t(f - 1)] = true;
    std::array<bool, 10>& levels = *DataCentre::LevelUnlocks(forest);
    for (int l = 0; l < LevelLayout::kLevelsPerForest; ++l)
        levels[size_t(l)] = l < level;
    DataCentre::Save();
    world.engine().scenes().loadNow(SceneNames::MainMenu);
    world.step(2);
    const std::string n = std::to_string(forest),
                      card = "Canvas/MainMenu/Environments/Forest" + n + "/PlayButton",
                      levelCard =
                          "Canvas/LevelSelection/Levels0" + n + "/Carousel/Level" + std::to_string(level);
    if (const char* error = pressUntilShown(world, card.c_str(), levelCard.c_str()))
        return {nullptr, nullptr, error};
    if (const char* error = pressUntilShown(world, levelCard.c_str(), "Canvas/WeaponShop/PlayButton"))
        return {nullptr, nullptr, error};
    if (const char* error = pressUntilShown(world, "Canvas/WeaponShop/PlayButton", "Canvas/HUD"))
        return {nullptr, nullptr, error};
    StartedLevel started{findObjectOfType<GameMaster>(), findObjectOfType<playercontroller>(), nullptr};
    const SceneObject* menu = findObject("Canvas/MainMenu");
    if (!started.master || !started.body)
        started.error = "the level did not start";
    else if (DataCentre::EnvID != forest || DataCentre::CurrentLevel != level - 1)
        started.error = "the menus started another level";
    else if (menu && menu->activeInHierarchy())
        started.error = "the main menu stayed over the level";
    return started;
}

/// Keeps the level in play however long a measure runs: the clock never runs out and the animals that
/// reach the hunter never bring him down. Call each frame.
inline void keepInPlay(const StartedLevel& level) {
    level.master->currentGameTime = level.master->totalGameTime;
    level.body->hitpoints = 1000.0f;
}

}  // namespace ww::bench
