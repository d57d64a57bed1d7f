#pragma once

#include <memory>
#include <optional>

#include "app/AppOptions.h"

namespace ww {
class DataDirLock;
class Engine;
}  // namespace ww

/// The running game: the engine with its systems, the scenes, and the main loop the command line asked
/// for (played, scripted, or a fixed number of frames).
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    /// Starts the game and runs until quit, the frame count, the end of the script, or (headless,
    /// unscripted) the main menu. Returns the process exit status: 2 for an unknown `--scene` and 1 when
    /// another game already runs with the same data directory, each with one line on stderr.
    int run();

private:
    /// Locks the data directory, makes the engine and its systems and loads the first scene; the exit
    /// status when the game cannot start.
    std::optional<int> start();
    /// Takes the data directory's lock and clears what interrupted saves left there; the exit status when
    /// another game holds it.
    std::optional<int> lockDataDir();
    void frame();
    bool reachedHeadlessGoal() const;
    /// Whether the consent panel is waiting for a player's choice: a headless run cannot make it for him.
    bool waitsForConsent() const;
    int runScript();
    /// The bot plays the planned levels; the exit status says whether it won them all.
    int runAutoplay();
    /// Asks the renderer to save the next frame as the --screenshot file.
    void requestScreenshot();

    AppOptions m_options;
    bool m_headless;
    std::unique_ptr<ww::DataDirLock> m_lock;
    std::unique_ptr<ww::Engine> m_engine;
};
