#pragma once

namespace ww {
class Scene;
}

/// Forest `forest` (1-3) at build position `forest`. For now a placeholder that reads the chosen level's
/// layout (an error in the log when it cannot) and says which forest and level it is.
void buildForestScene(ww::Scene& scene, int forest);
