#pragma once

#include <glm/vec4.hpp>
#include <memory>

namespace ww {

class Texture;

/// How a surface looks: shared between renderers, so one change recolours every user.
///
/// The drawn colour is `color` x vertex colour (when `vertexColor`) x texture (when set), then lit by the
/// sun, the hemisphere ambient and point lights (when `lit`), then fogged. Colours are sRGB, 0-1.
struct Material {
    glm::vec4 color{1.0f};
    /// Multiply in the mesh's vertex colours.
    bool vertexColor = true;
    /// Shaded by lights and shadows; unlit surfaces show their colour as is (still fogged when `fog`).
    bool lit = true;
    /// Drawn from both sides (leaves, grass cards, flags).
    bool doubleSided = false;
    /// Blended by alpha after opaque surfaces, back to front, without writing depth or casting shadows.
    /// Honoured by MeshRenderer; instanced renderers draw every material as opaque.
    bool transparent = false;
    /// Takes the scene's distance fog.
    bool fog = true;
    /// Each face takes its normal and vertex colour from its last corner instead of blending its three, so a
    /// faceted mesh can share corners between faces (MeshBuilder's `sharedCorners`).
    bool flatFacets = false;
    std::shared_ptr<Texture> texture;

    static std::shared_ptr<Material> makeLit(glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Material> makeUnlit(glm::vec4 color = glm::vec4(1.0f));
};

}  // namespace ww
