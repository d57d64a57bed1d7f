#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/GPGSIds.h"

namespace ww {
class GameServices;
}

/// The game-services account (sign-in, leaderboard, achievements) as the rest of the game calls it: one
/// persistent instance made by the first scene, over the platform the app provides (engine/sdk). Every
/// report and view first asks the platform whether the player is signed in and does nothing when not;
/// nothing is queued for later. Without a platform the player is never signed in.
class GPGManager : public Singleton<GPGManager> {
public:
    /// Engine settings key remembering that the player signed in before; created as 0 when absent and set
    /// to 1 by a sign-in that succeeds.
    static constexpr const char* kLoggedInKey = "GPGLoggedIn";
    /// How many `UnlockAchievment` operations there are (01 to 23).
    static constexpr int kAchievementOperations = 23;

    /// The leaderboard the hunt total goes to.
    std::string LeaderboardID = GPGSIds::leaderboard_best_deer_hunting_score;
    /// The achievements `UnlockAchievment01` onwards report, in order. Operations past the end of the list
    /// report nothing.
    std::vector<std::string> AchievementIDs = {
        GPGSIds::achievement_hunt_5_deers,
        GPGSIds::achievement_hunt_10_deers,
        GPGSIds::achievement_hunt_25_deers,
        GPGSIds::achievement_hunt_50_deers,
        GPGSIds::achievement_hunt_100_deers,
        GPGSIds::achievement_hunt_500_deers,
        GPGSIds::achievement_hunt_1000_deers,
        GPGSIds::achievement_unlock_all_levels_of_forest_01,
        GPGSIds::achievement_unlock_all_levels_of_forest_02,
        GPGSIds::achievement_unlock_all_levels_of_forest_03,
    };

    /// Registers the instance (a later copy removes itself) and creates `kLoggedInKey` when it is absent.
    void onCreate() override;
    /// Signs in on the first enable, so every start of the game attempts it.
    void onEnable() override;

    /// Makes the provided platform the game's social platform and asks it to sign the player in.
    void GPGSignIn();
    /// The steps of `GPGSignIn`, for the components that sign in without the manager.
    static void signInToPlatform();
    /// Whether the platform says the player is signed in now.
    bool signedIn() const;
    /// Opens the platform's leaderboard view when signed in.
    void ShowLeaderboard();
    /// Opens the platform's achievements view when signed in.
    void ShowAchievement();
    /// Posts `score` (the hunt total) to the leaderboard when signed in.
    void postScore(int score);
    /// `UnlockAchievment01` to `UnlockAchievment23`: reports achievement entry `number` - 1 as complete when
    /// signed in. [Limit: number 1-23]
    void UnlockAchievment(int number);
    /// Whether the application `bundleID` is installed on the device, asked of the Android bridge; false
    /// when there is no bridge or it raises an error.
    bool IsAppInstalled(const std::string& bundleID);

    /// The platform the app provided, or null.
    static ww::GameServices* platform();

private:
    bool m_signInTried = false;
};
