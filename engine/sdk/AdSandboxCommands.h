#pragma once

namespace ww {

class AdSandbox;
class Engine;
class ScriptRunner;

/// Adds the sandbox ad networks' script lines: `ad-fill primary|video on|off` (every later load of that
/// network fills, or fails), `ad-result earned|skipped|failed` (how the next rewarded video ends),
/// `expect-ad-shown interstitial|rewarded|video|rewarded-video|none` (the full-screen ad on the screen),
/// `press-ad close` (presses the full-screen ad's close button through the UI, once it is offered) and
/// `expect-request primary npa VALUE|none` (the "npa" extra of the primary network's last request).
void addAdSandboxCommands(ScriptRunner& runner);

/// The sandbox behind the engine's primary ad network, or null when that network is not the sandbox.
AdSandbox* findAdSandbox(Engine& engine);

}  // namespace ww
