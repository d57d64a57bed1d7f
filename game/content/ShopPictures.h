#pragma once

#include <memory>

namespace ww {
class Texture;
}

/// The shop's items as pictures: each weapon, grenade pack and bird is painted once per process into a
/// texture with a clear background, drawn side on and lit from above, so the same picture serves a small
/// list card and the large showcase.
enum class ShopPicture {
    Bow,
    Crossbow,
    MachineGun,
    SpinningGun,
    Pistol,
    Shotgun,
    GrenadePack5,
    GrenadePack10,
};

/// The picture of `item`, 2:1 wide, `width` pixels across. [Limit: width >= 8]
std::shared_ptr<ww::Texture> paintShopItem(ShopPicture item, int width = 512);
/// Number of bird kinds `paintBird` knows.
inline constexpr int kBirdKinds = 7;
/// The side-on picture of bird kind `kind` (0 to kBirdKinds - 1, wrapped), square, `size` pixels across.
std::shared_ptr<ww::Texture> paintBird(int kind, int size = 256);
/// The name of bird kind `kind` as the cards print it ("PHEASANT").
const char* birdName(int kind);
