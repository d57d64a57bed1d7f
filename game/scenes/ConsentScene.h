#pragma once

namespace ww {
class Scene;
}

/// Build position 0, where the game starts: the consent panel over the morning forest. It moves on to
/// "Boot" 2 s after the player's choice, or on a later run 2 s after the start (by name: build positions
/// 1-3 are the forests).
void buildConsentScene(ww::Scene& scene);
