#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/GameServicesCatalogue.h"
#include "engine/sdk/GameServicesRecord.h"

namespace ww {

class Engine;
class GameServicesOverlay;

/// The game-services platform of a desktop build. It signs a local player in after a short simulated
/// delay, keeps the sign-in state, the scores posted from this device and the achievements' progress in
/// `kFileName` in the data directory (replaced whole on every change, so a crash never leaves half a file),
/// and shows its leaderboard and achievements views and its notices on a `GameServicesOverlay` in the
/// persistent scene. The leaderboards and achievements it knows are those of its catalogue; reports to any
/// other id fail, as they would on the platform.
///
/// The player is signed out at start, until `authenticate` succeeds; the file remembers whether they
/// signed in before, which only changes the notice ("Welcome back").
class SandboxGameServices : public GameServices {
public:
    /// The record's file in the data directory.
    static constexpr const char* kFileName = "gameservices.json";
    /// The catalogue's file in the assets directory.
    static constexpr const char* kCatalogueFile = "gameservices.json";
    /// Real seconds a sign-in takes.
    static constexpr float kSignInSeconds = 0.5f;

    /// A platform for `engine` with `catalogue`, keeping its record at `recordPath`.
    SandboxGameServices(Engine& engine, GameServicesCatalogue catalogue, std::string recordPath);
    /// The catalogue read from the assets and the record kept in the data directory; a missing or damaged
    /// catalogue leaves the platform without leaderboards or achievements, with a warning.
    explicit SandboxGameServices(Engine& engine);
    ~SandboxGameServices() override;

    void activate() override;
    void authenticate(ResultCallback onResult) override;
    bool isAuthenticated() const override { return m_authenticated; }
    void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback onResult) override;
    void reportProgress(const std::string& achievementId, double percent, ResultCallback onResult) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;

    /// Whether sign-ins succeed (true) or the player turns the platform's sign-in down (false).
    void setSignInAccepted(bool accepted) { m_signInAccepted = accepted; }
    const GameServicesRecord& record() const { return m_record; }
    const GameServicesCatalogue& catalogue() const { return m_catalogue; }
    /// The overlay the views and notices are drawn on (made on first use).
    GameServicesOverlay& overlay();

private:
    struct Pending {
        float secondsLeft = 0.0f;
        std::function<void()> run;
    };

    void later(float seconds, std::function<void()> run);
    void answer(const ResultCallback& onResult, bool success);
    void frame(float dt);
    void finishSignIn(const ResultCallback& onResult);
    void save();

    Engine& m_engine;
    GameServicesCatalogue m_catalogue;
    std::string m_recordPath;
    GameServicesRecord m_record;
    bool m_activated = false;
    bool m_authenticated = false;
    bool m_signInAccepted = true;
    std::vector<Pending> m_pending;
    Ref<GameServicesOverlay> m_overlay;
};

}  // namespace ww
