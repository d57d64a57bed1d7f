#pragma once

namespace ww {
class Scene;
class SceneSteps;
}  // namespace ww

/// Forest `forest` (1-3) at build position `forest`: the forest's 256 m square of rolling ground with
/// 1,500 trees whose trunks block the way, in the forest's look, and the navigation mesh baked from them.
/// Built in steps behind the loading screen (the ground, the trees in batches, then the bake on a worker
/// thread, or the cached mesh), so a load never stalls a frame and the level's first frame has its mesh.
/// The hunt is not in it yet: the back key leads home to the main menu.
void buildForestScene(ww::Scene& scene, ww::SceneSteps& steps, int forest);
