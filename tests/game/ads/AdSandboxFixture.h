#pragma once

#include "engine/sdk/AdSandbox.h"
#include "engine/sdk/AdSandboxCommands.h"
#include "engine/sdk/AdSandboxStage.h"
#include "tests/support/TestEngine.h"

namespace ww::test {

/// Sandbox ad networks for tests: loads take half a second, interstitials can be closed after one and
/// videos run two, and every load fills.
inline AdSandboxSettings quickAds() {
    AdSandboxSettings settings;
    settings.loadSeconds = 0.5;
    settings.interstitialCloseSeconds = 1.0;
    settings.videoSeconds = 2.0;
    settings.videoSkipSeconds = 1.0;
    return settings;
}

/// Provides `world` with the quick sandbox networks and returns the sandbox.
inline AdSandbox& installQuickAds(TestEngine& world) {
    AdSandbox::install(world.engine(), quickAds(), {});
    return *findAdSandbox(world.engine());
}

/// Lets the full-screen ad on the screen run to its end, then closes it as the player does.
inline void watchToTheEnd(TestEngine& world) {
    AdSandbox& sandbox = *findAdSandbox(world.engine());
    world.stepSeconds(sandbox.settings().videoSeconds + 0.05);
    sandbox.stage().closePressed();
}

}  // namespace ww::test
