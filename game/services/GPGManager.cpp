#include "game/services/GPGManager.h"

#include "engine/platform/Log.h"

void GPGManager::onCreate() {
    Singleton<GPGManager>::onCreate();
    if (isDuplicate())
        return;
    ww::SettingsStore& settings = ww::Engine::current().settings();
    if (!settings.hasKey(kLoggedInKey))
        settings.setInt(kLoggedInKey, 0);
}

void GPGManager::onEnable() {
    if (m_signInTried || isDuplicate())
        return;
    m_signInTried = true;
    GPGSignIn();
}

void GPGManager::GPGSignIn() {
    ww::Log::info("GPGManager: GPGSignIn: no game-services platform on this build; playing signed out");
}

void GPGManager::ShowLeaderboard() {
    ww::Log::info("GPGManager: ShowLeaderboard skipped: not signed in");
}

void GPGManager::ShowAchievement() {
    ww::Log::info("GPGManager: ShowAchievement skipped: not signed in");
}

void GPGManager::postScore(int score) {
    ww::Log::info("GPGManager: postScore({}) skipped: not signed in", score);
}

void GPGManager::UnlockAchievment(int number) {
    ww::Log::info("GPGManager: UnlockAchievment{:02} skipped: not signed in", number);
}
