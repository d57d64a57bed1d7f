#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

struct ImFont;
struct ImFontAtlas;

namespace ww {

/// The UI's fonts baked into ImGui's atlas at a few sizes per family, for the current UI scale. Files come
/// from Paths::assetsDir()/fonts through the file layer; a missing family falls back to DejaVu Sans, and
/// to ImGui's built-in font when that is missing too.
class UiFonts {
public:
    /// Letter heights (reference pixels) baked per family; texts use the nearest and scale it.
    static constexpr std::array<float, 3> kBakedSizes{20.0f, 40.0f, 72.0f};

    /// Rebuilds `atlas` for `scale` (rounded up to an eighth) when that differs from the last build;
    /// returns whether it rebuilt.
    bool rebuild(ImFontAtlas& atlas, float scale);
    /// The baked font of `family` that suits a letter height of `pixels`.
    ImFont* pick(Text::Font family, float pixels) const;

private:
    static constexpr int kFamilies = 5;
    const std::string* fontData(int family);

    float m_scale = 0.0f;
    std::array<std::string, kFamilies> m_data;
    std::array<bool, kFamilies> m_loaded{};
    std::array<std::array<ImFont*, kBakedSizes.size()>, kFamilies> m_fonts{};
};

}  // namespace ww
