#pragma once

#include <glm/vec3.hpp>

#include "engine/procgen/ShapePainter.h"
#include "engine/procgen/Shapes2D.h"

/// The colours the shop's pictures are painted in, and the one way their parts are laid on.
namespace shoppalette {

inline constexpr glm::vec3 kWood{0.60f, 0.36f, 0.17f};
inline constexpr glm::vec3 kDarkWood{0.38f, 0.21f, 0.10f};
inline constexpr glm::vec3 kSteel{0.36f, 0.39f, 0.43f};
inline constexpr glm::vec3 kDarkSteel{0.18f, 0.19f, 0.21f};
inline constexpr glm::vec3 kLightSteel{0.66f, 0.69f, 0.74f};
inline constexpr glm::vec3 kOlive{0.36f, 0.43f, 0.20f};
inline constexpr glm::vec3 kBrass{0.88f, 0.68f, 0.26f};
inline constexpr glm::vec3 kString{0.94f, 0.92f, 0.84f};
inline constexpr glm::vec3 kFletching{0.86f, 0.22f, 0.16f};
inline constexpr glm::vec3 kRubber{0.14f, 0.12f, 0.11f};
inline constexpr glm::vec3 kWhite{0.96f, 0.95f, 0.92f};

/// Lays one part on like a sticker: `colour` inside a dark rim `rim` design units wide (0 for none).
inline void sticker(ww::ShapePainter& p, const ww::ShapePainter::Shape& shape, glm::vec3 colour,
                    float rim = 2.5f) {
    p.draw(shape, {colour, rim});
}

}  // namespace shoppalette
