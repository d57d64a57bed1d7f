#pragma once

#include <memory>

namespace ww {
class Texture;
}

/// A painted picture of forest `forest` (1 pine in morning light, 2 autumn birch in the afternoon, 3 misty
/// dark forest at dusk) for the menu cards: a sky, a sun, and three layers of tree silhouettes fading into
/// the haze. Deterministic: the same forest always gives the same picture.
std::shared_ptr<ww::Texture> paintForest(int forest, int width = 384, int height = 256);
