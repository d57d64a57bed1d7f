#pragma once

#include <string>

namespace ww {

/// Where the game keeps its saves and finds its shipped files.
class Paths {
public:
    /// The per-application data directory: `--data-dir` when given, else SDL's preference path for
    /// "Wildwood/WildwoodHunt" (on Linux `$XDG_DATA_HOME/Wildwood/WildwoodHunt`, where an empty or
    /// relative XDG_DATA_HOME counts as unset, so `~/.local/share/Wildwood/WildwoodHunt`). Created on
    /// first use; the working directory when no such folder can be had.
    static const std::string& persistentDataDir();
    /// Uses `dir` from now on (created if missing); an empty `dir` goes back to the preference path.
    static void setPersistentDataDir(std::string dir);
    /// The folder holding `settings.json` and `fonts/`: WILDWOOD_ASSETS when set, else the build's copy.
    static const std::string& assetsDir();
    static void setAssetsDir(std::string dir);
};

}  // namespace ww
