// The shop's pictures are painted with the engine's shape painter: every part of a weapon or bird is a
// signed-distance shape laid over the picture in turn with a dark rim, lit from above by a vertical
// gradient. Each kind of item has its own recipe file; this one picks the recipe and keeps what was painted.

#include "game/content/ShopPictures.h"

#include <map>
#include <utility>

#include "engine/procgen/ShapePainter.h"
#include "engine/render/Texture.h"
#include "game/content/BirdPictures.h"
#include "game/content/BowPictures.h"
#include "game/content/GrenadePictures.h"
#include "game/content/GunPictures.h"

static_assert(kBirdKinds == birdpictures::kKinds);

namespace {

template <class Paint>
std::shared_ptr<ww::Texture> cached(std::pair<int, int> key, Paint paint) {
    // Painted once per process: the menu scene is built again every time the player comes back to it.
    static std::map<std::pair<int, int>, std::shared_ptr<ww::Texture>> painted;
    auto& slot = painted[key];
    if (!slot)
        slot = paint();
    return slot;
}

/// A painter lit from above, as every shop picture is.
ww::ShapePainter litPainter(int width, int height, float designWidth) {
    ww::ShapePainter p(width, height, designWidth);
    p.setLight(1.18f, 0.78f);
    return p;
}

void paintItem(ww::ShapePainter& p, ShopPicture item) {
    switch (item) {
        case ShopPicture::Bow:
            return bowpictures::paintBow(p);
        case ShopPicture::Crossbow:
            return bowpictures::paintCrossbow(p);
        case ShopPicture::MachineGun:
            return gunpictures::paintMachineGun(p);
        case ShopPicture::SpinningGun:
            return gunpictures::paintSpinningGun(p);
        case ShopPicture::Pistol:
            return gunpictures::paintPistol(p);
        case ShopPicture::Shotgun:
            return gunpictures::paintShotgun(p);
        case ShopPicture::GrenadePack5:
            return grenadepictures::paintGrenades(p, 5);
        case ShopPicture::GrenadePack10:
            return grenadepictures::paintGrenades(p, 10);
    }
}

int wrapKind(int kind) {
    return ((kind % kBirdKinds) + kBirdKinds) % kBirdKinds;
}

}  // namespace

std::shared_ptr<ww::Texture> paintShopItem(ShopPicture item, int width) {
    return cached({int(item), width}, [=] {
        ww::ShapePainter p = litPainter(width, width / 2, 400.0f);
        paintItem(p, item);
        return p.texture();
    });
}

std::shared_ptr<ww::Texture> paintBird(int kind, int size) {
    const int k = wrapKind(kind);
    return cached({100 + k, size}, [=] {
        ww::ShapePainter p = litPainter(size, size, 200.0f);
        birdpictures::paint(p, k);
        return p.texture();
    });
}

const char* birdName(int kind) {
    return birdpictures::name(wrapKind(kind));
}
