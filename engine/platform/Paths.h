#pragma once

#include <string>

namespace ww {

/// Where the game keeps its saves and finds its shipped files.
class Paths {
public:
    /// The per-application data directory: `--data-dir` when given, else SDL's preference path for
    /// "Wildwood/WildwoodHunt". Created on first use.
    static const std::string& persistentDataDir();
    static void setPersistentDataDir(std::string dir);
    /// The folder holding `settings.json` and `fonts/`: WILDWOOD_ASSETS when set, else the build's copy.
    static const std::string& assetsDir();
    static void setAssetsDir(std::string dir);
};

}  // namespace ww
