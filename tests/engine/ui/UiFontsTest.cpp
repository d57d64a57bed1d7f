/*
 * Builds font atlases through UiFonts and checks which glyphs the families carry, which scale
 * changes cause a rebuild and what happens when the font files are absent. rebuild() reports
 * whether it built anything, and pick() then returns a font for a family and pixel size.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UiFonts.h"
#include "tests/support/TestEngine.h"

namespace ww::test {
namespace {

TEST(UiFonts, EveryFamilyHasLettersAndTheFallbackSymbols) {
    TestEngine te;
    UiFonts fonts;
    ImFontAtlas atlas;
    ASSERT_TRUE(fonts.rebuild(atlas, 1.0f));
    for (auto family : {Text::Font::Hud, Text::Font::Heading, Text::Font::Body, Text::Font::BodyBold}) {
        const ImFont* font = fonts.pick(family, 40.0f);
        ASSERT_NE(font, nullptr);
        // The NoFallback lookup returns null for an absent glyph; the ordinary lookup would hand
        // back the substitute and hide the gap.
        EXPECT_NE(font->FindGlyphNoFallback('W'), nullptr);
        EXPECT_NE(font->FindGlyphNoFallback(0x00E9), nullptr) << "accented letters";
        EXPECT_NE(font->FindGlyphNoFallback(0x25B6), nullptr) << "the weapon-cycle arrow, from DejaVu";
    }
    EXPECT_FALSE(fonts.rebuild(atlas, 1.0f)) << "same scale, no rebuild";
    EXPECT_FALSE(fonts.rebuild(atlas, 0.98f)) << "a window dragged a little smaller keeps its atlas";
    EXPECT_TRUE(fonts.rebuild(atlas, 1.5f));
    EXPECT_GE(fonts.pick(Text::Font::Hud, 60.0f)->FontSize, 60.0f) << "baked for the new scale";
}

TEST(UiFonts, MissingFontFilesFallBackAndSayHowToFix) {
    TestEngine te;
    const std::string assets = Paths::assetsDir();
    // The test's data directory stands in as an assets directory without fonts. The setting is
    // static and outlives this test, so it is put back right after the rebuild.
    Paths::setAssetsDir(te.dataDir().path());
    UiFonts fonts;
    ImFontAtlas atlas;
    fonts.rebuild(atlas, 1.0f);
    Paths::setAssetsDir(assets);
    EXPECT_TRUE(Log::contains("scripts/deps.sh installs the font packages"));
    EXPECT_NE(fonts.pick(Text::Font::Hud, 30.0f), nullptr) << "the built-in font stands in";
}

}  // namespace
}  // namespace ww::test
