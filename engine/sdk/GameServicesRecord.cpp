/*
 * Applies posts and progress to the sandbox's record and turns it into JSON text and back. `post`
 * and `progress` change the record in memory alone, so a caller that wants to keep a change has to
 * store the result of `toText`. `fromText` gives back a whole record or nothing.
 */
#include "engine/sdk/GameServicesRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ww {

void GameServicesRecord::post(const std::string& id, int64_t score, int64_t at) {
    Board& board = boards[id];
    // The first post is taken as it is, since the initial 0 would beat a negative score: a first
    // -5 gives a best of -5.
    board.best = board.posts.empty() ? score : std::max(board.best, score);
    board.posts.push_back({score, at});
    // With 21 posts this erases one from the front, the oldest.
    if (board.posts.size() > kKeptPosts)
        board.posts.erase(board.posts.begin(), board.posts.end() - kKeptPosts);
}

bool GameServicesRecord::progress(const std::string& id, double percent, int64_t at) {
    Achievement& a = achievements[id];
    a.percent = std::max(a.percent, std::clamp(percent, 0.0, 100.0));
    // Stopping at an unlocked achievement keeps its first time. `at` must not be 0, which reads as
    // locked.
    if (a.percent < 100.0 || a.unlocked())
        return false;
    a.unlockedAt = at;
    return true;
}

std::string GameServicesRecord::toText() const {
    nlohmann::json doc = {{"version", kVersion}, {"signedIn", signedIn}};
    nlohmann::json& b = doc["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, board] : boards) {
        nlohmann::json posts = nlohmann::json::array();
        for (const Post& p : board.posts)
            posts.push_back({{"score", p.score}, {"at", p.at}});
        b[id] = {{"best", board.best}, {"posts", posts}};
    }
    nlohmann::json& a = doc["achievements"] = nlohmann::json::object();
    for (const auto& [id, achievement] : achievements)
        a[id] = {{"percent", achievement.percent}, {"unlockedAt", achievement.unlockedAt}};
    return doc.dump(2) + "\n";
}

std::optional<GameServicesRecord> GameServicesRecord::fromText(const std::string& text) {
    // The `false` turns exceptions off: unreadable text gives a discarded value, which is not an
    // object and is refused next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    GameServicesRecord record;
    try {
        if (doc.at("version").get<int>() != kVersion)
            return std::nullopt;
        record.signedIn = doc.value("signedIn", false);
        // Named locals keep both objects alive through the loops, as `items` only refers to them.
        const nlohmann::json boards = doc.value("leaderboards", nlohmann::json::object());
        const nlohmann::json achievements = doc.value("achievements", nlohmann::json::object());
        for (const auto& [id, b] : boards.items()) {
            Board& board = record.boards[id];
            board.best = b.at("best").get<int64_t>();
            for (const auto& p : b.at("posts"))
                board.posts.push_back({p.at("score").get<int64_t>(), p.at("at").get<int64_t>()});
        }
        for (const auto& [id, a] : achievements.items())
            record.achievements[id] = {std::clamp(a.at("percent").get<double>(), 0.0, 100.0),
                                       a.at("unlockedAt").get<int64_t>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a value of the wrong kind: the file was damaged or written by someone else
    }
    return record;
}

}  // namespace ww
