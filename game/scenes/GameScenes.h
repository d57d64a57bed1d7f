#pragma once

namespace ww {
class SceneManager;
class ScriptRunner;
}  // namespace ww

/// Registers every scene in build order (the names and fixed positions are in game/core/SceneNames.h):
/// 0 "Consent", 1-3 "ForestEnv01".."ForestEnv03", 4 "MainMenu", 5 "Boot", 6 "MyGameScene", then the
/// sandboxes "Gallery", "PhysicsSandbox" and "HunterRange".
void registerGameScenes(ww::SceneManager& scenes);

/// Adds the game's own automation script lines: `expect-profile FIELD VALUE`, `set-profile FIELD VALUE`,
/// `save-profile`, and `expect-saved KEY VALUE` (the save file on disk holds that record).
void registerGameScriptCommands(ww::ScriptRunner& runner);
