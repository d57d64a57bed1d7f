#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {

class SceneObject;
class Text;

/// The sandbox game-services platform's own screens, drawn over the game on an overlay canvas of their
/// own: the achievements and leaderboard views (one at a time, closed with their X, a press beside the
/// panel or the back key) and the short notices the platform shows in the top-left corner ("Signed in",
/// "Achievement unlocked"). It also gives the platform its frame: `onFrame` runs every frame, in real
/// time, so callbacks arrive while the game is paused too.
class GameServicesOverlay : public Component {
public:
    /// Drawing order of the overlay canvas: over the game's screens and dialogs.
    static constexpr int kSortingOrder = 900;
    /// Seconds a notice stays up.
    static constexpr float kNoticeSeconds = 3.0f;

    /// One achievement as its view lists it.
    struct AchievementRow {
        std::string name;
        std::string description;
        double percent = 0.0;
        /// Seconds since 1970-01-01 UTC; 0 while locked.
        int64_t unlockedAt = 0;
    };
    /// One posted score as the leaderboard view lists it.
    struct ScoreRow {
        int64_t score = 0;
        int64_t at = 0;
    };

    /// Called every frame with the real seconds since the last one.
    std::function<void(float)> onFrame;

    /// Opens the achievements view of `player` listing `rows` (a 2-column grid of up to 12), replacing a
    /// view already open.
    void showAchievements(const std::string& player, const std::vector<AchievementRow>& rows);
    /// Opens the leaderboard view `title` of `player`: the best score (`hasBest` false: none posted yet)
    /// beside the newest posts, newest first (up to 8 are listed).
    void showLeaderboard(const std::string& title, const std::string& player, bool hasBest, int64_t best,
                         const std::vector<ScoreRow>& newestFirst);
    /// Closes the open view, if any.
    void close();
    /// The open view ("Achievements" or "Leaderboard"), or null.
    SceneObject* view() const;
    /// Shows `text` under a heading in the top-left corner for `kNoticeSeconds`, replacing the one shown.
    void notice(const std::string& heading, const std::string& text);
    /// The text of the notice shown now, or empty.
    std::string noticeText() const;

    void onUpdate() override;

private:
    SceneObject& openView(const std::string& name, const std::string& title, const std::string& subtitle,
                          bool star);

    Ref<SceneObject> m_view;
    Ref<SceneObject> m_notice;
    Ref<Text> m_noticeText;
    float m_noticeLeft = 0.0f;
};

}  // namespace ww
