#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Wildwood Hunt: a first-person hunting game in three forests.", "wildwood"};
    app.add_flag("--headless", o.headless, "Run without a window (the default when there is no display)");
    app.add_option("--frames", o.frames, "Run N frames, then quit");
    app.add_option("--fixed-dt", o.fixedDt, "Advance a manual clock by S seconds every frame")
        ->check(CLI::Range(0.0001, 1.0));
    app.add_option("--seed", o.seed, "Seed of the random numbers");
    app.add_option("--data-dir", o.dataDir, "Keep saves and settings in DIR instead of the user data folder");
    app.add_option("--scene", o.scene, "Start in the scene NAME (e.g. Gallery, PhysicsSandbox, MainMenu)");
    app.add_option("--script", o.script, "Run the automation script FILE and exit 0 when every line held")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE (with --frames)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "wildwood: %s (see --help)\n", e.what());
        return 2;
    }
    if (o.frames && *o.frames < 1) {
        std::fprintf(stderr, "wildwood: --frames needs a count of at least 1, not %d (see --help)\n",
                     *o.frames);
        return 2;
    }
    return std::nullopt;
}
