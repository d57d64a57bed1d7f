#pragma once

#include "game/core/GameController.h"
#include "game/core/Singleton.h"

/// Raises a level event on every GameController active in the loaded scenes (inactive screens miss it).
/// These are entry points for controls wired in scenes; the level master talks to the HUD directly.
class GameManager : public Singleton<GameManager> {
public:
    void LevelStart();
    void LevelFailed();
    void LevelRestart();
    void LevelRevive();
    void LevelPaused();
    void LevelResume();
    void LevelComplete();
    void TaskCompleted();
    void WatchAdForTime();
    /// Does nothing; scenes are loaded through the menu root.
    void LoadScene(int SceneNo);

private:
    static void Broadcast(void (GameController::*handler)());
};
