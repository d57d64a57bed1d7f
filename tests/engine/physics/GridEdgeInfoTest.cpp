/*
 * Compares buildGridEdgeInfo with Bullet's btGenerateInternalEdgeInfo on small heightfields. Each
 * case builds two equal Fields, because each pass attaches its own map to the shape it works on.
 * The test then walks Bullet's map and looks up each triangle key in the other, comparing flags
 * and edge angles.
 */
#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/GridEdgeInfo.h"

namespace ww {
namespace {

/// A field of `cells` squares per side as the heightfield collider builds it.
struct Field {
    Field(int cells, float spacing, float (*height)(int x, int z)) {
        // Samples are stored row by row with x running fastest: with 9 cells, x = 2 and z = 1
        // lands at index 12.
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                heights.push_back(height(x, z));
        const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        // Bullet keeps a pointer to the samples and does not copy them, so the vector must be
        // complete here and outlive the shape.
        shape = std::make_unique<btHeightfieldTerrainShape>(cells + 1, cells + 1, heights.data(), *lo, *hi, 1,
                                                            false);
        shape->setUseDiamondSubdivision(true);
        shape->setLocalScaling(btVector3(spacing, 1, spacing));
    }
    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> shape;
};

struct FieldCase {
    const char* name;
    int cells;
    float spacing;
    float (*height)(int x, int z);
};

class GridEdgeInfoTest : public ::testing::TestWithParam<FieldCase> {};

// Every triangle the generic pass describes gets the same angles and flags from the grid pass, and no
// other triangle gets any.
TEST_P(GridEdgeInfoTest, MatchesBulletsGenericPass) {
    const FieldCase& c = GetParam();
    Field generic(c.cells, c.spacing, c.height), grid(c.cells, c.spacing, c.height);
    btTriangleInfoMap expected, actual;
    btGenerateInternalEdgeInfo(generic.shape.get(), &expected);
    buildGridEdgeInfo(*grid.shape, c.cells, actual);

    EXPECT_EQ(grid.shape->getTriangleInfoMap(), &actual);
    // Equal sizes, with each expected key found below, leave no room for extra triangles in the
    // grid's map.
    ASSERT_EQ(actual.size(), expected.size());
    int folded = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const btHashInt key = expected.getKeyAtIndex(i);
        const btTriangleInfo& want = *expected.getAtIndex(i);
        // Lookup goes by key because the two passes may insert triangles in different orders.
        const btTriangleInfo* got = actual.find(key);
        ASSERT_NE(got, nullptr) << "triangle key " << key.getUid1();
        EXPECT_EQ(got->m_flags, want.m_flags) << "triangle key " << key.getUid1();
        EXPECT_NEAR(got->m_edgeV0V1Angle, want.m_edgeV0V1Angle, 1e-4f) << "triangle key " << key.getUid1();
        EXPECT_NEAR(got->m_edgeV1V2Angle, want.m_edgeV1V2Angle, 1e-4f) << "triangle key " << key.getUid1();
        EXPECT_NEAR(got->m_edgeV2V0Angle, want.m_edgeV2V0Angle, 1e-4f) << "triangle key " << key.getUid1();
        // Bullet leaves an edge angle at two pi, about 6.28, when it records no neighbour, so the
        // upper bound counts just real folds.
        folded += std::abs(want.m_edgeV0V1Angle) > 1e-3f && std::abs(want.m_edgeV0V1Angle) < 6.0f;
    }
    // Flat and OneSquare give equal heights at these two points (0 and 0, 2 and 2), so they are
    // not required to fold.
    if (c.height(1, 2) != c.height(2, 1)) {
        EXPECT_GT(folded, 0) << "the case should fold some edges";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GridEdgeInfoTest,
    ::testing::Values(
        FieldCase{"Flat", 4, 1.0f, [](int, int) { return 0.0f; }},
        FieldCase{"Rolling", 9, 1.0f,
                  [](int x, int z) { return std::sin(float(x) * 0.9f) * std::cos(float(z) * 0.7f); }},
        FieldCase{"SteepAndUneven", 6, 0.5f,
                  [](int x, int z) { return float((x * 7 + z * 13) % 5) * 0.8f - float(x) * 0.3f; }},
        FieldCase{"OneSquare", 1, 2.0f, [](int x, int z) { return float(x * z); }}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww
