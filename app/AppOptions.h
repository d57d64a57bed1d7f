#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/bot/LevelPlan.h"

/// The range of `--fixed-dt`, in seconds per frame.
inline constexpr double kMinFixedDt = 0.0001;
inline constexpr double kMaxFixedDt = 1.0;

/// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> fixedDt;
    uint64_t seed = 1;
    std::string dataDir;
    std::string scene;
    std::string script;
    std::string screenshot;
    /// `--window WxH`: the window's largest size (0 x 0 for the default, or the size the player left it at).
    int windowWidth = 0;
    int windowHeight = 0;
    /// Print the log's detail lines too.
    bool verbose = false;
    /// `--touch`: show the HUD's touch controls from the start, as on a phone.
    bool touch = false;
    /// `--dev`: show the developer's ad test panel on the main menu.
    bool dev = false;
    /// `--autoplay`: the bot plays the `--levels` (forest 1, level 1 unless told), from a profile with
    /// every level unlocked when `--unlock` is given.
    bool autoplay = false;
    std::optional<LevelPlan> levels;
    bool unlock = false;
};

/// Parses the command line. Returns the exit status to end with at once (0 after --help, 2 after a bad
/// flag or value, with a one-line error on stderr), or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options);
