#pragma once

namespace ww {
class Scene;
}

/// The boot scene "Boot": the splash with its timed bar, and the single-instance services that live from
/// here on (the ad orchestrator and the level-event broadcaster).
void buildBootScene(ww::Scene& scene);
