#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/sdk/GameServices.h"

namespace ww::test {

/// A game-services platform for tests: signed in or not as the test says, it records every call and keeps
/// the result callbacks until `answer` runs them, as a real platform answers on a later frame.
class FakeGameServices : public GameServices {
public:
    /// Makes a fake the game-services platform of `engine` and returns it.
    static FakeGameServices& install(Engine& engine) {
        auto fake = std::make_unique<FakeGameServices>();
        FakeGameServices& f = *fake;
        engine.services().provide<GameServices>(std::move(fake));
        return f;
    }

    bool signedIn = false;
    int activations = 0;
    int authentications = 0;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::vector<std::pair<std::string, double>> progress;
    std::vector<std::string> viewsShown;

    void activate() override { ++activations; }
    void authenticate(ResultCallback onResult) override {
        ++authentications;
        m_waiting.push_back(std::move(onResult));
    }
    bool isAuthenticated() const override { return signedIn; }
    void reportScore(int64_t score, const std::string& leaderboardId, ResultCallback onResult) override {
        scores.emplace_back(leaderboardId, score);
        m_waiting.push_back(std::move(onResult));
    }
    void reportProgress(const std::string& achievementId, double percent, ResultCallback onResult) override {
        progress.emplace_back(achievementId, percent);
        m_waiting.push_back(std::move(onResult));
    }
    void showLeaderboard(const std::string& leaderboardId) override { viewsShown.push_back(leaderboardId); }
    void showAchievements() override { viewsShown.push_back("achievements"); }

    /// Runs the waiting callbacks with `success`.
    void answer(bool success) {
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto& callback : waiting)
            if (callback)
                callback(success);
    }

private:
    std::vector<ResultCallback> m_waiting;
};

}  // namespace ww::test
