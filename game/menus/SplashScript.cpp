/*
 * Loads the saved data first, then runs two clocks side by side: a routine waiting in real time to
 * open the main menu, and a bar filled by game time.
 */
#include "game/menus/SplashScript.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Engine.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/menus/TimedProgressBar.h"

using ww::Engine;

void SplashScript::onStart() {
    DataCentre::Load();
    AdManager::ScreenShown(AdScreen::Loading);
    ww::Log::info("Application Path= {}", ww::Paths::persistentDataDir());
    startRoutine(Boot());
    Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

ww::Routine SplashScript::Boot() {
    co_await ww::waitRealtime(kBootSeconds);
    ww::Log::info("SplashScript: {} s up, loading {}", kBootSeconds, SceneNames::MainMenu);
    Engine::current().scenes().loadSceneAsync(SceneNames::MainMenu);
}

void SplashScript::onUpdate() {
    // Over six seconds at normal game speed this adds about 0.6 to the fill.
    advanceTimedBar(slider.get(), ProgressText.get(), Engine::current().time().deltaTime());
}
