#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
};

/// Parses the command line. Returns the exit status to end with at once (0 after --help, 2 after a bad
/// flag or value, with a one-line error on stderr), or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options);
