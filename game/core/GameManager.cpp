/*
 * Every event method here hands Broadcast a pointer to one GameController handler, and Broadcast
 * makes the calls one after another before it returns. No list of listeners is kept: the
 * controllers are looked up afresh for each event.
 */
#include "game/core/GameManager.h"

#include "engine/scene/Find.h"

void GameManager::Broadcast(void (GameController::*handler)()) {
    // Calling through a pointer to a virtual member still reaches the controller's override, so
    // one loop serves all nine events.
    for (GameController* controller : ww::findObjectsOfType<GameController>())
        (controller->*handler)();
}

void GameManager::LevelStart() {
    Broadcast(&GameController::OnLevelStart);
}
void GameManager::LevelFailed() {
    Broadcast(&GameController::OnLevelFailed);
}
void GameManager::LevelRestart() {
    Broadcast(&GameController::OnLevelRestart);
}
void GameManager::LevelRevive() {
    Broadcast(&GameController::OnLevelRevive);
}
void GameManager::LevelPaused() {
    Broadcast(&GameController::OnLevelPaused);
}
void GameManager::LevelResume() {
    Broadcast(&GameController::OnLevelResume);
}
void GameManager::LevelComplete() {
    Broadcast(&GameController::OnLevelComplete);
}
void GameManager::TaskCompleted() {
    Broadcast(&GameController::OnTaskComplete);
}
void GameManager::WatchAdForTime() {
    Broadcast(&GameController::OnFreeTimeWatchVideo);
}
void GameManager::LoadScene(int) {}
