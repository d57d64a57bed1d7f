/*
 * Builds the game from the parsed options and drives it to an exit status. run() calls start(),
 * which locks the data directory, creates the engine, its systems and services, and loads the
 * first scene; a status from there ends the run at once. Control then passes to one of three
 * loops: the script runner, the autoplay bot or the plain loop, and all of them advance the game
 * through frame(). m_headless is shared by these steps: it is set from the options and
 * environment, may turn true when graphics fail to start, and then decides pacing and when an
 * unattended run stops.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/InteractionCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ViewCommands.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdSandbox.h"
#include "engine/sdk/DesktopAndroidBridge.h"
#include "engine/sdk/GameServicesCommands.h"
#include "engine/sdk/SandboxGameServices.h"
#include "engine/ui/Ui.h"
#include "game/ads/GDPRScript.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/HouseAds.h"
#include "game/core/SceneNames.h"
#include "game/menus/HUDMenuController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/TestScript.h"

using ww::Log;

namespace {

// A variable that is set but empty counts as no display, the same as one that is missing.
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

// The shortest time a headless frame takes on the real clock; frame() waits out the rest.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

std::string sceneNames(const ww::SceneManager& scenes) {
    std::string names;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        names += (i ? ", " : "") + scenes.nameAt(i);
    return names;
}

}  // namespace

// Reads m_options, not the moved-from parameter; this relies on m_options being declared before
// m_headless, since members are initialised in declaration order.
GameApp::GameApp(AppOptions options)
    : m_options(std::move(options)), m_headless(m_options.headless || !displayAvailable()) {}

// Defined here, where DataDirLock and Engine are complete types, as the unique_ptr members need.
// Members go in reverse order of declaration, so the engine is destroyed while the data
// directory's lock is still held.
GameApp::~GameApp() = default;

std::optional<int> GameApp::start() {
    Log::setConsoleDetail(m_options.verbose);
    HUDMenuController::showTouchControls = m_options.touch;
    TestScript::devPanel = m_options.dev;
    // Must come before lockDataDir(), which locks whatever directory Paths reports at that moment.
    if (!m_options.dataDir.empty())
        ww::Paths::setPersistentDataDir(m_options.dataDir);
    if (auto status = lockDataDir())
        return status;
    m_engine = std::make_unique<ww::Engine>(engineOptions(m_options));
    registerGameScenes(m_engine->scenes());
    // Without --scene the game starts in the first scene registered, so the scenes have to be
    // registered before this line.
    const std::string first = m_options.scene.empty() ? m_engine->scenes().nameAt(0) : m_options.scene;
    if (m_engine->scenes().indexOf(first) < 0) {
        std::fprintf(stderr, "wildwood: --scene %s: no such scene; the scenes are %s (see --help)\n",
                     first.c_str(), sceneNames(m_engine->scenes()).c_str());
        return 2;
    }
    if (!m_headless) {
        ww::GraphicsOptions graphics;
        // A size asked for on the command line is for this run only: it neither uses nor changes the kept
        // one.
        graphics.rememberSize = m_options.windowWidth == 0;
        // A width of 0 can only mean that --window was not given, because the parser accepts sizes
        // from 1 up.
        if (!graphics.rememberSize) {
            graphics.width = m_options.windowWidth;
            graphics.height = m_options.windowHeight;
        }
        // A display that is announced but cannot be used does not end the run: it goes on
        // headless, with the pacing and stopping rules that brings.
        m_headless = !ww::startGraphics(*m_engine, graphics);
    }
    // Only a player at a display gets a browser: scripted and counted runs (tests, CI, screenshots) log the
    // address instead of opening windows nobody asked for.
    m_engine->device().setLaunchesBrowser(!m_headless && m_options.script.empty() && !m_options.frames);
    m_engine->addSystem<ww::SdlEventPump>(m_engine->input(), m_engine->virtualInput(), m_engine->device());
    ww::startUi(*m_engine);
    ww::startAudio(*m_engine);
    m_engine->services().provide<ww::GameServices>(std::make_unique<ww::SandboxGameServices>(*m_engine));
    m_engine->services().provide<ww::AndroidBridge>(std::make_unique<ww::DesktopAndroidBridge>());
    // The ad networks run as their sandboxes here, showing the game's own offers.
    ww::AdSandbox::install(
        *m_engine,
        ww::AdSandboxSettings::readFile(ww::FileSystem::join(ww::Paths::assetsDir(), "settings.json")),
        houseAds());
    // Comes last, so the scene starts with the systems and services above in place. The name was
    // checked against the registered scenes earlier.
    m_engine->scenes().loadNow(first);
    return std::nullopt;
}

// Only a lock held by another game stops the start. When the lock cannot be had for some other
// reason the game plays on with a warning.
std::optional<int> GameApp::lockDataDir() {
    const std::string& dir = ww::Paths::persistentDataDir();
    m_lock = std::make_unique<ww::DataDirLock>(dir);
    switch (m_lock->state()) {
        case ww::DataDirLock::State::HeldByAnother:
            // A second game would overwrite the first one's progress with its own older copy: refuse it.
            std::fprintf(stderr,
                         "wildwood: the game is already running with the data in %s; switch to it, or start "
                         "this one with --data-dir DIR\n",
                         dir.c_str());
            return 1;
        case ww::DataDirLock::State::Unavailable:
            Log::warning("Data directory: {}; playing on, but saves will likely fail", m_lock->why());
            return std::nullopt;
        case ww::DataDirLock::State::Held:
            break;
    }
    // Reached only with the lock held: without it, a temporary file could belong to a save another
    // game is still writing.
    if (const int removed = ww::FileSystem::removeStaleTemporaries(dir))
        Log::info("Data directory: removed {} temporary file(s) left by an interrupted save", removed);
    return std::nullopt;
}

// One step of the game, shared by all the loops. For example, a headless frame that took 10 ms is
// followed by a wait of about 6.7 ms, and one that took 20 ms by none. On a manual clock there is
// no wait, so scripts run as fast as the machine allows.
void GameApp::frame() {
    const double started = m_engine->time().realtimeSinceStartup();
    m_engine->frame();
    // Headless on the real clock: keep a steady 60 frames a second instead of spinning.
    if (m_headless && !m_engine->manualClock()) {
        const double spent = m_engine->time().realtimeSinceStartup() - started;
        if (spent < kHeadlessFrameSeconds)
            m_engine->device().waitFor(kHeadlessFrameSeconds - spent);
    }
}

// With --frames the count decides the end, so reaching the main menu does not cut such a run
// short.
bool GameApp::reachedHeadlessGoal() const {
    return m_headless && !m_options.frames && m_engine->scenes().activeScene().name() == SceneNames::MainMenu;
}

bool GameApp::waitsForConsent() const {
    return m_engine->scenes().activeScene().name() == SceneNames::Consent && !GDPRScript::choiceMade();
}

int GameApp::runScript() {
    // The runner advances the game through frame(), so scripted frames follow the same pacing
    // rules as played ones.
    ww::ScriptRunner runner(*m_engine, [this] { frame(); });
    ww::addInteractionCommands(runner);
    ww::addViewCommands(runner);
    registerGameScriptCommands(runner);
    ww::addGameServicesCommands(runner);
    std::string failure;
    if (!runner.runFile(m_options.script, failure)) {
        Log::error("{}", failure);
        return 1;
    }
    Log::info("script {}: every line held", m_options.script);
    return 0;
}

int GameApp::runAutoplay() {
    // The plan is dereferenced unchecked: options must come from a successful parseCommandLine,
    // which fills it in.
    AutoPlayer bot(*m_options.levels, m_options.unlock, m_options.seed);
    bot.start();
    for (int n = 0; !bot.finished() && !m_engine->device().quitRequested(); ++n) {
        if (m_options.frames && n >= *m_options.frames)
            break;
        // The request must precede the frame it captures: with --frames 3, n runs 0, 1, 2 and the
        // picture is asked for at n = 2, just before the third frame.
        if (m_options.frames && n == *m_options.frames - 1)
            requestScreenshot();
        bot.step(*m_engine);
        frame();
    }
    // Reached on a quit request or a used-up frame count as well, so the bot reports its result
    // even when levels are left.
    return bot.finish();
}

void GameApp::requestScreenshot() {
    if (m_options.screenshot.empty())
        return;
    // A headless run may have no renderer; the missing picture is then only a warning and the exit
    // status is unaffected.
    if (ww::Renderer* renderer = ww::Renderer::find(*m_engine))
        renderer->requestScreenshot(m_options.screenshot);
    else
        Log::warning("--screenshot {}: nothing is drawn without a display; run under a display or xvfb-run",
                     m_options.screenshot);
}

int GameApp::run() {
    if (auto status = start())
        return *status;
    if (m_headless)
        Log::info("Running headless (no display, or --headless)");
    // A script takes precedence over --autoplay when both are given.
    if (!m_options.script.empty())
        return runScript();
    if (m_options.autoplay)
        return runAutoplay();
    for (int n = 0; !m_engine->device().quitRequested(); ++n) {
        if (m_options.frames && n >= *m_options.frames)
            break;
        if (m_options.frames && n == *m_options.frames - 1)
            requestScreenshot();
        frame();
        // Tested after the frame, since the frame may have changed the active scene.
        if (reachedHeadlessGoal()) {
            Log::info("Ran headless: reached MainMenu after {:.1f} s; nothing more to do without a display",
                      m_engine->time().realtimeSinceStartup());
            break;
        }
        // Nobody can answer the panel in a headless run, so without a frame count this loop would
        // go on forever.
        if (m_headless && !m_options.frames && waitsForConsent()) {
            Log::info(
                "Ran headless: the consent panel waits for a player's choice; nothing more to do without "
                "a display (a script can press Canvas/PrivacyPenal/Box/AcceptButton)");
            break;
        }
    }
    return 0;
}
