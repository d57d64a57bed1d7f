#pragma once

namespace ww {
class Scene;
class SceneSteps;
}  // namespace ww

/// Forest `forest` (1-3) at build position `forest`, as `ForestGround` shapes it: a 320 m square of
/// rolling ground whose ridges keep the hunter inside some 264 m x 264 m, with the forest's water, paths,
/// landmark (footbridge, cabin or campfire), hunting stand, trees, rocks, logs, bushes and grass, in the
/// forest's look. The points of the level being played (`DataCentre::CurrentLevel`) stand on the ground
/// under "LevelPoints" ("Start", "SpawnPoints/*", "InnocentPoints/*", "WayPoints/*") for the level
/// master to spawn at, and the hunter stands at "Start". Built in steps behind the loading screen (the
/// planting, the ground tiles, the trees in batches, the rest, then the navigation bake on a worker thread
/// or the cached mesh), so a load never stalls a frame and the level's first frame has its mesh.
void buildForestScene(ww::Scene& scene, ww::SceneSteps& steps, int forest);
