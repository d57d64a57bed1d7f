#include "engine/procgen/LandscapePainting.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

ww::LandscapeLook pines() {
    return {{0.42f, 0.68f, 0.92f},       {0.88f, 0.93f, 0.86f},
            {0.78f, 0.88f, 0.84f},       {1.0f, 0.98f, 0.86f},
            {0.09f, 0.30f, 0.17f},       {0.20f, 0.36f, 0.14f},
            {0.30f, 0.20f, 0.12f},       {0.8f, 0.18f},
            ww::TreeSilhouette::Conifer, 1};
}

float brightness(glm::vec4 c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// Between the nearest row's trunks the painting shows the dark forest behind, not a band of the far rows'
// pale colour: in the strip just above the ground in front, almost every pixel is as dark as the near row.
TEST(LandscapePainting, NoPaleBandBehindTheNearTrunks) {
    const ww::LandscapeLook look = pines();
    const ww::ShapePainter painting = ww::paintLandscape(look, 384, 256);
    const float nearRow = (look.nearTree.r + look.nearTree.g + look.nearTree.b) / 3.0f;
    const float farRow = brightness(glm::vec4(glm::mix(look.haze, look.nearTree, 0.35f), 1.0f));
    int pale = 0, total = 0;
    for (int y = int(0.70f * 256); y < int(0.80f * 256); ++y)
        for (int x = 16; x < 384 - 16; ++x, ++total)
            if (brightness(painting.at(x, y)) > (nearRow + farRow) * 0.5f)
                ++pale;
    EXPECT_LT(pale, total / 50) << pale << " pale pixels of " << total;
}

TEST(LandscapePainting, SameLookSamePicture) {
    const ww::Bitmap a = ww::paintLandscape(pines(), 96, 64).bitmap();
    const ww::Bitmap b = ww::paintLandscape(pines(), 96, 64).bitmap();
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_EQ(a.pixel(10, 10).a, 255);
}

}  // namespace
