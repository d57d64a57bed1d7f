#pragma once

#include <glm/vec4.hpp>

namespace theme {

/// The game's warm forest palette (sRGB, 0-1).
inline constexpr glm::vec4 kNight{0.05f, 0.09f, 0.07f, 1.0f};   ///< deepest backgrounds
inline constexpr glm::vec4 kForest{0.11f, 0.22f, 0.15f, 1.0f};  ///< panels
inline constexpr glm::vec4 kMoss{0.24f, 0.42f, 0.23f, 1.0f};    ///< panel headers, tracks
inline constexpr glm::vec4 kLeaf{0.45f, 0.70f, 0.28f, 1.0f};    ///< go buttons, healthy bars
inline constexpr glm::vec4 kAmber{0.96f, 0.68f, 0.18f, 1.0f};   ///< main buttons, highlights
inline constexpr glm::vec4 kGold{1.0f, 0.83f, 0.33f, 1.0f};     ///< coins
inline constexpr glm::vec4 kCream{0.98f, 0.94f, 0.85f, 1.0f};   ///< text on dark
inline constexpr glm::vec4 kBark{0.36f, 0.23f, 0.14f, 1.0f};    ///< text on light, wood
inline constexpr glm::vec4 kBerry{0.82f, 0.31f, 0.23f, 1.0f};   ///< danger, locks
inline constexpr glm::vec4 kSky{0.52f, 0.74f, 0.86f, 1.0f};     ///< secondary buttons
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};     ///< soft shadows
inline constexpr glm::vec4 kGlass{0.03f, 0.07f, 0.05f, 0.62f};  ///< translucent HUD plates

/// Corner radii and shadow spread in reference pixels.
inline constexpr float kPanelRadius = 26.0f;
inline constexpr float kButtonRadius = 22.0f;
inline constexpr float kShadowSize = 16.0f;

}  // namespace theme
