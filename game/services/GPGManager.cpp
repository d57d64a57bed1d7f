/*
 * Carries sign-in, score, achievement and view requests to the game-services platform registered
 * with the engine. The platform is looked up on each call, so no pointer to it is kept here.
 * Sign-in runs through signInToPlatform, whose callback writes the stored flag. The reporting and
 * view methods go through signedInPlatform, which gives null both without a platform and when the
 * player is signed out.
 */
#include "game/services/GPGManager.h"

#include <cassert>

#include "engine/platform/Log.h"
#include "engine/sdk/AndroidBridge.h"
#include "engine/sdk/GameServices.h"

namespace {

/// "1st", "2nd", "3rd", "4th" ... "21st", "22nd", "23rd".
std::string ordinal(int n) {
    // 11 to 13 take "th" whatever their last digit, so the last two digits are tested first: 12
    // gives "12th", while 22 falls through to "22nd".
    const int lastTwo = n % 100;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                         : n % 10 == 1                    ? "st"
                         : n % 10 == 2                    ? "nd"
                         : n % 10 == 3                    ? "rd"
                                                          : "th";
    return std::to_string(n) + suffix;
}

/// The platform when the player is signed in to it, else null.
ww::GameServices* signedInPlatform() {
    ww::GameServices* services = GPGManager::platform();
    return services && services->isAuthenticated() ? services : nullptr;
}

}  // namespace

ww::GameServices* GPGManager::platform() {
    return ww::Engine::current().services().find<ww::GameServices>();
}

void GPGManager::onCreate() {
    Singleton<GPGManager>::onCreate();
    ww::SettingsStore& settings = ww::Engine::current().settings();
    if (!settings.hasKey(kLoggedInKey))
        settings.setInt(kLoggedInKey, 0);
}

void GPGManager::onEnable() {
    // Each copy has its own m_signInTried, so without the isDuplicate check a second copy would
    // sign in again.
    if (m_signInTried || isDuplicate())
        return;
    m_signInTried = true;
    GPGSignIn();
}

void GPGManager::GPGSignIn() {
    signInToPlatform();
}

void GPGManager::signInToPlatform() {
    ww::GameServices* services = platform();
    if (!services) {
        ww::Log::info("GPGManager: no game-services platform in this build; playing signed out");
        return;
    }
    services->activate();
    // Remember a sign-in that worked, so the menu's sign-in button stays away on the next start.
    services->authenticate([](bool success) {
        // A failure leaves the stored value alone, so a 1 from an earlier session survives it.
        if (success)
            ww::Engine::current().settings().setInt(kLoggedInKey, 1);
    });
}

bool GPGManager::signedIn() const {
    return signedInPlatform() != nullptr;
}

void GPGManager::ShowLeaderboard() {
    if (ww::GameServices* services = signedInPlatform()) {
        ww::Log::info("learderboard");
        services->showLeaderboard(LeaderboardID);
    }
}

void GPGManager::ShowAchievement() {
    if (ww::GameServices* services = signedInPlatform()) {
        ww::Log::info("Achievements");
        services->showAchievements();
    }
}

void GPGManager::postScore(int score) {
    if (ww::GameServices* services = signedInPlatform())
        services->reportScore(score, LeaderboardID, [](bool success) {
            ww::Log::info("Score post {}", success ? "Success" : "Failed");
        });
}

void GPGManager::UnlockAchievment(int number) {
    assert(number >= 1 && number <= kAchievementOperations);
    ww::GameServices* services = signedInPlatform();
    if (!services)
        return;
    // The assert admits 1 to 23, but the default list has ten ids, so 11 to 23 end here with a
    // warning. Testing for less than 1 first keeps a negative number out of the size_t cast.
    if (number < 1 || size_t(number) > AchievementIDs.size()) {
        ww::Log::warning(
            "GPGManager: UnlockAchievment{:02} has no achievement id ({} are set); nothing reported", number,
            AchievementIDs.size());
        return;
    }
    // Numbers start at 1 and the list at 0, so 3 reports AchievementIDs[2] and logs "3rd". The
    // callback owns its text, which stays valid if the answer comes after this method returns.
    services->reportProgress(AchievementIDs[size_t(number - 1)], 100.0,
                             [line = ordinal(number)](bool success) {
                                 ww::Log::info("{} achievement {}", line, success ? "Success" : "Failed");
                             });
}

bool GPGManager::IsAppInstalled(const std::string& bundleID) {
    ww::AndroidBridge* bridge = ww::Engine::current().services().find<ww::AndroidBridge>();
    if (!bridge)
        return false;
    ww::Log::info(" ********LaunchOtherApp ");
    const ww::AndroidAnswer answer = bridge->hasLaunchIntent(bundleID);
    // An error counts as not installed; answer.value is used only when no error text came back.
    if (!answer.error.empty()) {
        ww::Log::info("exception{}", answer.error);
        return false;
    }
    return answer.value;
}
