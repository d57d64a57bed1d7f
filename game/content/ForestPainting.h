#pragma once

#include <memory>

namespace ww {
class Texture;
}

/// A painted picture of forest `forest` (1-3) for the menu cards, from its catalogue picture (Forests.h): a
/// sky, a sun, and three layers of its main tree kind's silhouettes fading into the haze. Deterministic:
/// the same forest always gives the same picture.
std::shared_ptr<ww::Texture> paintForest(int forest, int width = 384, int height = 256);
