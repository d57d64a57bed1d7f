#include "game/services/GPGManager.h"

#include "engine/platform/Log.h"

void GPGManager::ShowLeaderboard() {
    ww::Log::info("GPGManager: ShowLeaderboard");
}

void GPGManager::ShowAchievement() {
    ww::Log::info("GPGManager: ShowAchievement");
}
