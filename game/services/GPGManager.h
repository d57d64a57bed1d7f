#pragma once

#include "game/core/Singleton.h"

/// The game-services account (sign-in, leaderboard, achievements) as the rest of the game calls it: one
/// persistent instance made by the first scene. Until a game-services platform is connected nobody is ever
/// signed in, so every report and view is skipped, with a log line saying which call arrived.
class GPGManager : public Singleton<GPGManager> {
public:
    /// Engine settings key remembering that the player signed in before; created as 0 when absent.
    static constexpr const char* kLoggedInKey = "GPGLoggedIn";

    /// Registers the instance (a later copy removes itself) and creates `kLoggedInKey` when it is absent.
    void onCreate() override;
    /// Signs in on the first enable, so every start of the game attempts it.
    void onEnable() override;

    /// Asks the platform to sign the player in.
    void GPGSignIn();
    /// Opens the leaderboard view when signed in; logs the skipped call here.
    void ShowLeaderboard();
    /// Opens the achievements view when signed in; logs the skipped call here.
    void ShowAchievement();
    /// Posts `score` (the hunt total) to the leaderboard when signed in; logs the skipped call here.
    void postScore(int score);
    /// Reports achievement `number` (1-23: `UnlockAchievment01` to `UnlockAchievment23`, entry number - 1 of
    /// the achievement ids) as complete when signed in; logs the skipped call here.
    void UnlockAchievment(int number);

private:
    bool m_signInTried = false;
};
