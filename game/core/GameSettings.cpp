/*
 * Answers settings lookups from one JSON document held for the whole process. The first lookup
 * parses it, find walks it by dotted path for Text and Table, and ReleaseDay builds on Text.
 * Reload assigns a new document into the same object, so a node pointer from find must not be kept
 * across it.
 */
#include "game/core/GameSettings.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WallClock.h"

namespace {

nlohmann::json load() {
    const std::string path = ww::FileSystem::join(ww::Paths::assetsDir(), "settings.json");
    auto text = ww::FileSystem::readText(path);
    // With exceptions switched off, a parse error gives a discarded value, which the is_object
    // test rejects just as it does the null used for an unreadable file.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        ww::Log::warning("GameSettings: {} is missing or not valid JSON; using empty settings", path);
        return nlohmann::json::object();
    }
    return doc;
}

nlohmann::json& settings() {
    static nlohmann::json doc = load();
    return doc;
}

}  // namespace

void GameSettings::Reload() {
    settings() = load();
}

// The value at a dotted `path`, or null.
static const nlohmann::json* find(std::string_view path) {
    const nlohmann::json* node = &settings();
    size_t start = 0;
    // For "links.privacyPolicy" the first pass takes "links" and sets start to 6; the second takes
    // "privacyPolicy" and moves start past the end.
    while (start <= path.size()) {
        const size_t dot = std::min(path.find('.', start), path.size());
        const std::string key(path.substr(start, dot - start));
        if (!node->is_object() || !node->contains(key))
            return nullptr;
        node = &(*node)[key];
        start = dot + 1;
    }
    return node;
}

std::string GameSettings::Text(std::string_view path) {
    const nlohmann::json* node = find(path);
    return node && node->is_string() ? node->get<std::string>() : std::string();
}

std::map<std::string, std::string> GameSettings::Table(std::string_view path) {
    std::map<std::string, std::string> table;
    if (const nlohmann::json* node = find(path); node && node->is_object())
        for (const auto& [key, value] : node->items())
            if (value.is_string())
                table[key] = value.get<std::string>();
    return table;
}

int64_t GameSettings::ReleaseDay() {
    const std::string date = Text("ads.releaseDate");
    int year = 0;
    unsigned month = 0, day = 0;
    if (std::sscanf(date.c_str(), "%d-%u-%u", &year, &month, &day) != 3 || month < 1 || month > 12 ||
        day < 1 || day > 31) {
        // An absent date gives 0 silently; text that fails the check is logged first.
        if (!date.empty())
            ww::Log::warning("GameSettings: ads.releaseDate \"{}\" is not YYYY-MM-DD", date);
        return 0;
    }
    return ww::WallClock::daysFromCivil(year, month, day);
}
