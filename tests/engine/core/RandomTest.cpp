#include <gtest/gtest.h>

#include "engine/core/Random.h"

using namespace ww;

TEST(Random, IntegerRangeExcludesUpperBound) {
    Random::seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::range(4, 4), 4);
}

TEST(Random, FloatRangeStaysInsideBothBounds) {
    Random::seed(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::seed(42);
    const int a = Random::range(0, 1000000);
    Random::seed(42);
    EXPECT_EQ(Random::range(0, 1000000), a);
}
