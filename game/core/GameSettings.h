#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The game's configuration shipped in assets/settings.json: the ad release date, ad unit ids, store and
/// privacy addresses. Read once on first use; a missing or damaged file gives empty values with a warning.
class GameSettings {
public:
    /// The text at `path` ("links.privacyPolicy"), or empty when it is not there.
    static std::string Text(std::string_view path);
    /// The texts of the object at `path` ("promotion") by key; entries that are not texts are left out, and
    /// a missing object gives an empty table.
    static std::map<std::string, std::string> Table(std::string_view path);
    /// The ad release date as days since 1970-01-01 (from "ads.releaseDate", YYYY-MM-DD); a missing or bad
    /// date counts as already passed.
    static int64_t ReleaseDay();
    /// Reads the file again (tests that write their own settings).
    static void Reload();
};
