// The forest pictures are the engine's landscape painting in each forest's catalogue colours, with the
// silhouette of its most common tree: pines in morning light, autumn birches in the afternoon sun, slender
// dark spruces in the dusk mist.
#include "game/content/ForestPainting.h"

#include <map>
#include <tuple>

#include "engine/procgen/LandscapePainting.h"
#include "engine/render/Texture.h"
#include "game/content/Forests.h"

namespace {

ww::TreeSilhouette silhouetteOf(TreeKind kind) {
    switch (kind) {
        case TreeKind::Birch:
            return ww::TreeSilhouette::Round;
        case TreeKind::Spruce:
            return ww::TreeSilhouette::Slender;
        case TreeKind::Pine:
            break;
    }
    return ww::TreeSilhouette::Conifer;
}

ww::LandscapeLook lookOf(int forest) {
    const Forest& f = Forests::of(forest);
    const ForestPicture& p = f.picture;
    return {p.skyTop,
            p.skyHorizon,
            p.haze,
            p.sun,
            p.nearTree,
            p.ground,
            p.trunk,
            {p.sunAt.x, 1.0f - p.sunAt.y},
            silhouetteOf(f.trees.front()),
            forest};
}

}  // namespace

std::shared_ptr<ww::Texture> paintForest(int forest, int width, int height) {
    // Painted once per process: the menu scene is built again every time the player comes back to it.
    static std::map<std::tuple<int, int, int>, std::shared_ptr<ww::Texture>> painted;
    auto& slot = painted[{forest, width, height}];
    if (!slot)
        slot = ww::paintLandscape(lookOf(forest), width, height).texture();
    return slot;
}
