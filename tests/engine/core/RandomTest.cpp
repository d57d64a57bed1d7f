/*
 * Pins down the bounds of the shared random ranges and checks that one seed fixes both the play
 * sequence and the scenery sequence. The generator is global state, so each test seeds it before
 * drawing and does not depend on what ran earlier.
 */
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
        // Only 3, 4 and 5 may come up; seeing a 3 proves that the lower bound is included.
        sawLow |= v == 3;
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives back its bound.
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

// Scenery drawing numbers between two draws of play leaves the play's sequence as it was.
TEST(Random, SceneryDrawsLeaveThePlaySequenceAlone) {
    Random::seed(42);
    const int first = Random::range(0, 1000000);
    const int second = Random::range(0, 1000000);
    Random::seed(42);
    EXPECT_EQ(Random::range(0, 1000000), first);
    for (int i = 0; i < 100; ++i)
        Random::scenery().range(0, 1000);
    // Had the scenery drawn from the play sequence, this would be draw 102 instead of draw 2.
    EXPECT_EQ(Random::range(0, 1000000), second);
}

TEST(Random, TheSeedRepeatsTheScenery) {
    Random::seed(9);
    const float a = Random::scenery().value();
    Random::seed(9);
    EXPECT_EQ(Random::scenery().value(), a);
}
