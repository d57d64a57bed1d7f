#pragma once

namespace ww {
class Scene;
}

/// Forest `forest` (1-3) at build position `forest`. For now an empty placeholder that says which forest and
/// level it is.
void buildForestScene(ww::Scene& scene, int forest);
