#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ww {

/// The game's entries on the sandbox game-services platform, as a real platform keeps them in its
/// developer console: the local player's name, the leaderboards and the achievements with their ids, names
/// and descriptions. Read from assets/gameservices.json.
struct GameServicesCatalogue {
    static constexpr int kVersion = 1;

    struct Entry {
        std::string id;
        std::string name;
        std::string description;
    };

    std::string player = "Player";
    std::vector<Entry> leaderboards;
    /// In the order the achievements view lists them.
    std::vector<Entry> achievements;

    /// The leaderboard or achievement `id`, or null.
    const Entry* leaderboard(const std::string& id) const;
    const Entry* achievement(const std::string& id) const;

    /// The catalogue in `text`; nothing when it is not a catalogue of this version.
    static std::optional<GameServicesCatalogue> fromText(const std::string& text);
};

}  // namespace ww
