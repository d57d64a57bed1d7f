#pragma once

#include <memory>

namespace ww {
class Texture;
}

/// The app icons of the maker's other games, as the main menu's promotion icons show them.
enum class PromoPicture { AnglersLake, DuckMarsh, RidgeArchery, TrailRider };

/// The icon of `game`: a rounded square with a clear surround, `size` pixels across, painted once per
/// process. [Limit: size >= 8]
std::shared_ptr<ww::Texture> paintPromoIcon(PromoPicture game, int size = 160);
