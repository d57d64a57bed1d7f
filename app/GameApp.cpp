#include "app/GameApp.h"

#include <SDL_timer.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/InteractionCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/core/SceneNames.h"
#include "game/scenes/GameScenes.h"

using ww::Log;

namespace {

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

ww::Engine::Options engineOptions(const AppOptions& o) {
    ww::Engine::Options e;
    e.fixedDt = o.fixedDt;
    // A script needs repeatable time: it runs on a manual clock at 60 frames a second unless told otherwise.
    if (!e.fixedDt && !o.script.empty())
        e.fixedDt = 1.0 / 60.0;
    e.seed = o.seed;
    e.dataDir = o.dataDir;
    return e;
}

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

}  // namespace

GameApp::GameApp(AppOptions options)
    : m_options(std::move(options)),
      m_headless(m_options.headless || !displayAvailable()),
      m_engine(std::make_unique<ww::Engine>(engineOptions(m_options))) {
    if (!m_headless)
        m_headless = !ww::startGraphics(*m_engine);
    m_engine->addSystem<ww::SdlEventPump>(m_engine->input(), m_engine->virtualInput(), m_engine->device());
    ww::startUi(*m_engine);
    ww::startAudio(*m_engine);
    registerGameScenes(m_engine->scenes());
    const std::string start = m_options.scene.empty() ? m_engine->scenes().nameAt(0) : m_options.scene;
    m_engine->scenes().loadNow(start);
}

GameApp::~GameApp() = default;

void GameApp::frame() {
    const double started = m_engine->time().realtimeSinceStartup();
    m_engine->frame();
    // Headless on the real clock: keep a steady 60 frames a second instead of spinning.
    if (m_headless && !m_engine->manualClock()) {
        const double spent = m_engine->time().realtimeSinceStartup() - started;
        if (spent < kHeadlessFrameSeconds)
            SDL_Delay(Uint32((kHeadlessFrameSeconds - spent) * 1000.0));
    }
}

bool GameApp::reachedHeadlessGoal() const {
    return m_headless && !m_options.frames && m_engine->scenes().activeScene().name() == SceneNames::MainMenu;
}

int GameApp::runScript() {
    ww::ScriptRunner runner(*m_engine, [this] { frame(); });
    ww::addInteractionCommands(runner);
    registerGameScriptCommands(runner);
    std::string failure;
    if (!runner.runFile(m_options.script, failure)) {
        Log::error("{}", failure);
        return 1;
    }
    Log::info("script {}: every line held", m_options.script);
    return 0;
}

void GameApp::requestScreenshot() {
    if (m_options.screenshot.empty())
        return;
    if (ww::Renderer* renderer = ww::Renderer::find(*m_engine))
        renderer->requestScreenshot(m_options.screenshot);
    else
        Log::warning("--screenshot {}: nothing is drawn without a display; run under a display or xvfb-run",
                     m_options.screenshot);
}

int GameApp::run() {
    if (m_headless)
        Log::info("Running headless (no display, or --headless)");
    if (!m_options.script.empty())
        return runScript();
    for (int n = 0; !m_engine->device().quitRequested(); ++n) {
        if (m_options.frames && n >= *m_options.frames)
            break;
        if (m_options.frames && n == *m_options.frames - 1)
            requestScreenshot();
        frame();
        if (reachedHeadlessGoal()) {
            Log::info("Ran headless: reached MainMenu after {:.1f} s; nothing more to do without a display",
                      m_engine->time().realtimeSinceStartup());
            break;
        }
    }
    return 0;
}
