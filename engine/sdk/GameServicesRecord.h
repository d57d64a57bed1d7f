#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ww {

/// What the sandbox game-services platform remembers on this device: whether the player is signed in, the
/// scores posted to each leaderboard and the progress of each achievement. Written as versioned JSON.
struct GameServicesRecord {
    /// Version of the file's layout; a file of another version is not read.
    static constexpr int kVersion = 1;
    /// Recent posts kept per leaderboard (the oldest go first). The best score is kept apart from them.
    static constexpr size_t kKeptPosts = 20;

    /// One score as it was posted, with its time in seconds since 1970-01-01 UTC.
    struct Post {
        int64_t score = 0;
        int64_t at = 0;
    };
    struct Board {
        /// The highest score ever posted; only meaningful when `posts` was ever non-empty.
        int64_t best = 0;
        /// The newest `kKeptPosts` posts, oldest first.
        std::vector<Post> posts;
    };
    struct Achievement {
        /// Progress in percent, 0-100; it never goes back.
        double percent = 0.0;
        /// When it reached 100, in seconds since 1970-01-01 UTC; 0 while locked.
        int64_t unlockedAt = 0;
        bool unlocked() const { return unlockedAt != 0; }
    };

    bool signedIn = false;
    std::map<std::string, Board> boards;
    std::map<std::string, Achievement> achievements;

    /// Adds a post of `score` at `at` to board `id`, keeping the best and the newest posts.
    void post(const std::string& id, int64_t score, int64_t at);
    /// Raises achievement `id` to `percent` (clamped to 0-100; lower values change nothing) and records the
    /// unlock time when it first reaches 100. Returns whether this call unlocked it.
    bool progress(const std::string& id, double percent, int64_t at);

    std::string toText() const;
    /// The record in `text`, or nothing when it is not a record of this version.
    static std::optional<GameServicesRecord> fromText(const std::string& text);
};

}  // namespace ww
