#pragma once

namespace ww {
class Scene;
}

/// Build position 0, where the game starts. Until the consent panel exists it passes straight on to "Boot"
/// (by name: build positions 1-3 are the forests).
void buildConsentScene(ww::Scene& scene);
