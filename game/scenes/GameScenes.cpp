/*
 * Fills two registries for the game: scene names paired with builder functions, and script words
 * paired with handlers. A handler added here that takes arguments splits off the first word with
 * firstWord and uses the rest as the value. Handlers answer std::nullopt for success or a sentence
 * telling what went wrong. The profile commands go through DataCentre, while expect-saved reads
 * the first line of the save file itself.
 */
#include "game/scenes/GameScenes.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdScriptCommands.h"
#include "game/core/DataCentre.h"
#include "game/core/PrefsFile.h"
#include "game/core/SceneNames.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/ConsentScene.h"
#include "game/scenes/ForestScene.h"
#include "game/scenes/Gallery.h"
#include "game/scenes/HunterRange.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MyGameScene.h"
#include "game/scenes/PhysicsSandbox.h"

void registerGameScenes(ww::SceneManager& scenes) {
    // The order of these calls gives the scenes their positions, and the level's exit buttons load
    // by position (kMainMenuIndex, forestIndex). A scene added ahead of MainMenu would shift it
    // away from its constant, so new ones belong at the end.
    scenes.add(SceneNames::Consent, buildConsentScene);
    // Each builder captures its own copy of the number, because it runs after this loop variable
    // is gone.
    for (int forest = 1; forest <= SceneNames::kForests; ++forest)
        scenes.add(SceneNames::forest(forest),
                   [forest](ww::Scene& s, ww::SceneSteps& steps) { buildForestScene(s, steps, forest); });
    scenes.add(SceneNames::MainMenu, buildMainMenuScene);
    scenes.add(SceneNames::Boot, buildBootScene);
    scenes.add(SceneNames::MyGameScene, buildMyGameScene);
    scenes.add(SceneNames::Gallery, buildGallery);
    scenes.add(SceneNames::PhysicsSandbox, buildPhysicsSandbox);
    scenes.add(SceneNames::HunterRange, buildHunterRange);
}

void registerGameScriptCommands(ww::ScriptRunner& runner) {
    using Result = ww::ScriptRunner::Result;
    addAdScriptCommands(runner);
    runner.addCommand("expect-profile", [](std::string_view args) -> Result {
        const auto [field, value] = ww::ScriptRunner::firstWord(args);
        const auto actual = DataCentre::FieldText(field);
        if (!actual)
            return "no profile field " + std::string(field);
        if (ww::ScriptRunner::sameValue(*actual, value))
            return std::nullopt;
        return std::string(field) + " is " + *actual;
    });
    runner.addCommand("set-profile", [](std::string_view args) -> Result {
        const auto [field, value] = ww::ScriptRunner::firstWord(args);
        std::string why;
        if (DataCentre::SetField(field, value, why))
            return std::nullopt;
        return why;
    });
    runner.addCommand("expect-saved", [](std::string_view args) -> Result {
        const auto [key, value] = ww::ScriptRunner::firstWord(args);
        const auto line = ww::FileSystem::readFirstLine(PrefsFile::FileName());
        if (!line)
            return "no save file " + PrefsFile::FileName();
        // The spaces and the closing " : " make this match whole records: key "Cash" with value
        // "5" finds neither "TotalCash : 5 : " nor "Cash : 50 : ". The line gets a leading space
        // below so that its first record can match too.
        const std::string record = " " + std::string(key) + " : " + std::string(value) + " : ";
        if ((" " + *line).find(record) != std::string::npos)
            return std::nullopt;
        return "the save file has no record \"" + std::string(key) + " : " + std::string(value) + "\"";
    });
    runner.addCommand("save-profile", [](std::string_view) -> Result {
        if (DataCentre::Save())
            return std::nullopt;
        return "the profile could not be saved: " + PrefsFile::LastError();
    });
}
