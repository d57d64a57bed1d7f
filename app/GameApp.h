#pragma once

#include <memory>

#include "app/AppOptions.h"

namespace ww {
class Engine;
}

/// The running game: the engine with its systems, the scenes, and the main loop the command line asked
/// for (played, scripted, or a fixed number of frames).
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    /// Runs until quit, the frame count, the end of the script, or (headless, unscripted) the main menu.
    /// Returns the process exit status.
    int run();

private:
    void frame();
    bool reachedHeadlessGoal() const;
    int runScript();
    /// Asks the renderer to save the next frame as the --screenshot file.
    void requestScreenshot();

    AppOptions m_options;
    bool m_headless;
    std::unique_ptr<ww::Engine> m_engine;
};
