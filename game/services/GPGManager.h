#pragma once

#include "game/core/Singleton.h"

/// The game-services account (sign-in, leaderboard, achievements) as the menus call it. This version logs
/// the calls; the platform behind it arrives with the game-services work.
class GPGManager : public Singleton<GPGManager> {
public:
    /// Opens the leaderboard view.
    void ShowLeaderboard();
    /// Opens the achievements view.
    void ShowAchievement();
};
