/*
 * Turns JSON text into a catalogue of leaderboards and achievements, and looks entries up by id.
 * Loading is all or nothing: bad syntax, another version or a malformed entry gives nullopt, not a
 * partly filled catalogue.
 */
#include "engine/sdk/GameServicesCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ww {
namespace {

// The result points into the given vector, so it dangles once that vector is destroyed or
// reallocates; with duplicate ids the first entry wins.
const GameServicesCatalogue::Entry* findEntry(const std::vector<GameServicesCatalogue::Entry>& entries,
                                              const std::string& id) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
    return it == entries.end() ? nullptr : &*it;
}

// A missing id or name throws, which fromText catches; a missing description becomes empty.
std::vector<GameServicesCatalogue::Entry> entries(const nlohmann::json& list) {
    std::vector<GameServicesCatalogue::Entry> out;
    for (const auto& e : list)
        out.push_back({e.at("id").get<std::string>(), e.at("name").get<std::string>(),
                       e.value("description", std::string())});
    return out;
}

}  // namespace

const GameServicesCatalogue::Entry* GameServicesCatalogue::leaderboard(const std::string& id) const {
    return findEntry(leaderboards, id);
}

const GameServicesCatalogue::Entry* GameServicesCatalogue::achievement(const std::string& id) const {
    return findEntry(achievements, id);
}

std::optional<GameServicesCatalogue> GameServicesCatalogue::fromText(const std::string& text) {
    // With exceptions off, bad syntax yields a discarded value, which the object check then
    // rejects.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        return std::nullopt;
    try {
        if (doc.at("version").get<int>() != kVersion)
            return std::nullopt;
        GameServicesCatalogue catalogue;
        catalogue.player = doc.value("player", catalogue.player);
        catalogue.leaderboards = entries(doc.at("leaderboards"));
        catalogue.achievements = entries(doc.at("achievements"));
        return catalogue;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace ww
