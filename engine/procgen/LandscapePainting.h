#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/procgen/ShapePainter.h"

namespace ww {

/// The tree outline a landscape painting is made of.
enum class TreeSilhouette {
    Conifer,  ///< three stacked cones (a pine)
    Round,    ///< a round crown on a pale trunk (a birch, an oak)
    Slender,  ///< five narrow tiers (a spruce)
};

/// The colours and layout of a landscape painting: a sky with a sun, and rows of trees on rolling ground
/// fading into the haze with distance.
struct LandscapeLook {
    glm::vec3 skyTop, skyHorizon;
    /// Colour the far rows fade into.
    glm::vec3 haze;
    glm::vec3 sun;
    /// Colour of the nearest row of trees.
    glm::vec3 nearTree;
    /// Colour of the ground in front.
    glm::vec3 ground;
    /// Colour of the nearest row's trunks.
    glm::vec3 trunk;
    /// The sun's centre as fractions of the picture, from the top left.
    glm::vec2 sunAt{0.75f, 0.25f};
    TreeSilhouette trees = TreeSilhouette::Conifer;
    /// Varies the placement and size of the trees; the same seed paints the same picture.
    int seed = 0;
};

/// Paints `look` at `width` x `height` pixels: a sky gradient with a soft sun, three rows of trees from far
/// (small, hazy, high on the hills) to near (tall, dark), each row standing on its own rolling ground that
/// hides the bases of the row behind, the ground in front and a soft vignette. Opaque; deterministic.
/// [Limit: width, height >= 8]
ShapePainter paintLandscape(const LandscapeLook& look, int width, int height);

}  // namespace ww
