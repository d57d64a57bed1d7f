#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/render/RenderLook.h"

/// The kinds of tree a forest grows, drawn in its 3D stage and painted on its cards.
enum class TreeKind { Pine, Birch, Spruce };

/// The colours of a forest's ground.
struct ForestPalette {
    /// Grass, and the second grass colour that noise mixes in as patches.
    glm::vec3 grass, grassPatch;
    /// Bare rock on the slopes too steep for grass.
    glm::vec3 rock;
};

/// What a forest's painted menu picture shows: a sky gradient with a sun, and layers of tree silhouettes
/// fading into the haze.
struct ForestPicture {
    glm::vec3 skyTop, skyHorizon, haze, sun;
    /// The nearest trees, the ground under them and the trunks.
    glm::vec3 nearTree, ground, trunk;
    /// Where the sun stands, as fractions of the picture from the bottom left.
    glm::vec2 sunAt;
};

/// One of the three forests, as every part of the game sees it: the menu cards, its 3D stage, the
/// benchmarks and the level layouts placed on its terrain.
struct Forest {
    /// The forest's number, `EnvID`. [1-3]
    int envId;
    /// The name the cards print ("PINEWOOD DAWN").
    const char* name;
    /// Sky, fog, ambient light and sun of the forest's time of day.
    ww::RenderLook look;
    ForestPalette palette;
    /// The tree kinds that grow there, the most common first.
    std::span<const TreeKind> trees;
    /// Seed of the forest's terrain and tree scatter, so a forest is the same on every run.
    uint32_t seed;
    ForestPicture picture;
};

/// The forests of the game's catalogue.
namespace Forests {

/// Forests 1 to 3 in `EnvID` order: pine in morning light, autumn birch in the afternoon, a misty dark
/// forest at dusk.
std::span<const Forest> all();
/// Forest `envId`; programmer error outside 1 to 3. [Limit: 1-3]
const Forest& of(int envId);

}  // namespace Forests
