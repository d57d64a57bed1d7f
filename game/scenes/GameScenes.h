#pragma once

namespace ww {
class SceneManager;
class ScriptRunner;
}  // namespace ww

/// Registers every scene in build order: 0 "Consent", 1-3 "ForestEnv01".."ForestEnv03", 4 "MainMenu",
/// 5 "Boot", then the sandboxes "Gallery" and "PhysicsSandbox".
void registerGameScenes(ww::SceneManager& scenes);

/// Adds the game's own automation script lines: `expect-profile FIELD VALUE`, `set-profile FIELD VALUE`,
/// `save-profile`, and `expect-saved KEY VALUE` (the save file on disk holds that record).
void registerGameScriptCommands(ww::ScriptRunner& runner);
