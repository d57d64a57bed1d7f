#pragma once

namespace ww {
class Scene;
}

/// Builds the "HunterRange" sandbox scene: the hunter in a clearing with a hunting stand, crates and
/// targets of every surface kind.
void buildHunterRange(ww::Scene& scene);
