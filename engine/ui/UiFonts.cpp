/*
 * Reads each font file at most once and bakes every family at each size in `kBakedSizes`.
 * `rebuild` has to run before `pick`, which only looks up the table of fonts that `rebuild` fills.
 * The atlas borrows the font bytes from `m_data`, so this object must stay alive while the atlas
 * may still build from them. A rebuild clears the atlas, so a font picked earlier must not be used
 * after it.
 */
#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace ww {
namespace {

// In the order of `Text::Font`, whose values serve as the index, so a change to one needs the same
// change to the other.
constexpr const char* kFiles[] = {"BebasNeue-Bold.otf", "LeagueSpartan-Bold.otf", "Roboto-Regular.ttf",
                                  "Roboto-Bold.ttf", "DejaVuSans.ttf"};
constexpr int kFallback = int(Text::Font::Fallback);

// Latin with accents, plus the arrows, shapes and stars DejaVu has for symbols in labels.
constexpr ImWchar kLatin[] = {0x0020, 0x00FF, 0x2013, 0x2026, 0};
// As ImGui expects, these are pairs of first and last character, both included, ended by a 0. The
// atlas keeps the pointer, so the arrays must be static.
constexpr ImWchar kSymbols[] = {0x2190, 0x2193, 0x25B2, 0x25C0, 0x2605, 0x2606, 0x2713, 0x2714, 0};

}  // namespace

const std::string* UiFonts::fontData(int family) {
    if (!m_loaded[family]) {
        // Set before reading, so a missing file is tried and logged only once.
        m_loaded[family] = true;
        const std::string path =
            FileSystem::join(FileSystem::join(Paths::assetsDir(), "fonts"), kFiles[family]);
        if (auto bytes = FileSystem::readText(path)) {
            m_data[family] = std::move(*bytes);
        } else {
            Log::warning(
                "UI: font {} is missing; using DejaVu Sans instead (scripts/deps.sh installs the font "
                "packages, and the build copies them to assets/fonts)",
                path);
        }
    }
    if (!m_data[family].empty())
        return &m_data[family];
    // The fallback has nothing further to fall back to; this test also ends the recursion.
    return family == kFallback ? nullptr : fontData(kFallback);
}

bool UiFonts::rebuild(ImFontAtlas& atlas, float scale) {
    // Baked in steps of an eighth, a little larger than needed, so dragging a window's edge rebuilds the
    // atlas a few times rather than every frame.
    const float baked = std::max(0.125f, std::ceil(scale * 8.0f - 0.01f) / 8.0f);
    // For example, 1.05 becomes ceil(8.39) / 8 = 1.125, while 1.0 stays 1.0: the 0.01 keeps
    // rounding noise from pushing an exact eighth up a step.
    if (baked == m_scale && atlas.IsBuilt())
        return false;
    m_scale = baked;
    atlas.Clear();
    for (int family = 0; family < kFamilies; ++family) {
        const std::string* data = fontData(family);
        const std::string* symbols = fontData(kFallback);
        for (size_t i = 0; i < kBakedSizes.size(); ++i) {
            const float pixels = std::round(kBakedSizes[i] * scale);
            if (!data) {
                ImFontConfig config;
                config.SizePixels = pixels;
                m_fonts[family][i] = atlas.AddFontDefault(&config);
                continue;
            }
            ImFontConfig config;
            config.FontDataOwnedByAtlas = false;  // the bytes live in m_data
            config.OversampleH = pixels < 40.0f ? 2 : 1;
            config.OversampleV = 1;
            m_fonts[family][i] = atlas.AddFontFromMemoryTTF(const_cast<char*>(data->data()),
                                                            int(data->size()), pixels, &config, kLatin);
            if (symbols) {
                ImFontConfig merge = config;
                // Merging adds the symbols to the font added just before, so this must directly
                // follow that call.
                merge.MergeMode = true;
                atlas.AddFontFromMemoryTTF(const_cast<char*>(symbols->data()), int(symbols->size()), pixels,
                                           &merge, kSymbols);
            }
        }
    }
    atlas.Build();
    return true;
}

ImFont* UiFonts::pick(Text::Font family, float pixels) const {
    const auto& sizes = m_fonts[size_t(family)];
    // Takes the smallest size that needs little enlarging: at a scale of 1, 22 needs 19.8 and gets
    // the 20 font, while 23 needs 20.7 and gets the 40.
    for (size_t i = 0; i < kBakedSizes.size(); ++i)
        if (kBakedSizes[i] * m_scale >= pixels * 0.9f)
            return sizes[i];
    return sizes.back();
}

}  // namespace ww
