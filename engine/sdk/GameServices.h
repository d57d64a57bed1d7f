#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ww {

/// The game-services platform: a player account the game signs in to, leaderboards that take scores and
/// achievements that take progress, and the platform's own leaderboard and achievements views. Provided
/// through `Engine::services()`; on desktop the implementation is `SandboxGameServices`, on Android the
/// platform's SDK behind the same calls (docs/android.md).
///
/// Every callback is called once, on the main thread during a later frame, never inside the call that
/// asked for it. A callback may be empty.
class GameServices {
public:
    /// Tells a result callback whether the platform took the request.
    using ResultCallback = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    /// Makes this platform the one the game's social calls go to. Later calls do nothing.
    virtual void activate() = 0;
    /// Asks the platform to sign the local player in (showing its own sign-in UI where it has one);
    /// `onResult` says whether the player is signed in afterwards.
    virtual void authenticate(ResultCallback onResult) = 0;
    /// Whether the local player is signed in now.
    virtual bool isAuthenticated() const = 0;
    /// Posts `score` to leaderboard `leaderboardId`. Fails while signed out or for an unknown id.
    virtual void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback onResult) = 0;
    /// Sets achievement `achievementId`'s progress to `percent` (100 unlocks it; progress never goes back).
    /// Fails while signed out or for an unknown id. [Limit: percent 0-100]
    virtual void reportProgress(const std::string& achievementId, double percent,
                                ResultCallback onResult) = 0;
    /// Opens the platform's view of leaderboard `leaderboardId` over the game (nothing while signed out).
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    /// Opens the platform's view of the game's achievements over the game (nothing while signed out).
    virtual void showAchievements() = 0;
};

}  // namespace ww
