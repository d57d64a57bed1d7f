/*
 * Checks when a protected animal near the line from the hunter's eye to the quarry must hold back
 * the shot. Each table row puts one animal somewhere around a fixed 20 m shot. A last test passes
 * two animals, then three, then none, to show that a single one in the way is enough.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/bot/LineOfFire.h"

namespace {

// The hunter's eye at the origin, the quarry 20 m ahead down -Z; the zoomed gun's spread.
constexpr glm::vec3 kEye{0.0f, 1.6f, 0.0f};
constexpr glm::vec3 kQuarry{0.0f, 1.6f, -20.0f};
constexpr float kSpread = 0.03f;

struct LineCase {
    const char* where;
    glm::vec3 protectedAt;
    bool blocksTheShot;
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.where;
}
class ProtectedAnimal : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProtectedAnimal, InTheLineOfFireMeansNoShot) {
    const std::vector<glm::vec3> protectedAims = {GetParam().protectedAt};
    EXPECT_EQ(protectedInLineOfFire(kEye, kQuarry, protectedAims, kSpread), GetParam().blocksTheShot);
}

// The rows bracket the limits: 2.2 m and 3 m aside lie on either side of the 2.5 m, and an animal
// 4 m behind the quarry still blocks the shot while one 20 m behind it does not.
INSTANTIATE_TEST_SUITE_P(
    Places, ProtectedAnimal,
    ::testing::Values(LineCase{"halfway, on the line", {0.0f, 1.6f, -10.0f}, true},
                      LineCase{"a metre off the line, close in", {1.0f, 1.6f, -2.0f}, true},
                      LineCase{"just behind the quarry", {0.5f, 1.6f, -24.0f}, true},
                      // The spread widens the line: 1.3 m + 2 * 0.03 * 20 m = 2.5 m aside at the quarry.
                      LineCase{"2.2 m aside level with the quarry", {2.2f, 1.6f, -20.0f}, true},
                      LineCase{"3 m aside level with the quarry", {3.0f, 1.6f, -20.0f}, false},
                      LineCase{"far beyond the quarry", {0.0f, 1.6f, -40.0f}, false},
                      LineCase{"behind the hunter", {0.0f, 1.6f, 5.0f}, false},
                      LineCase{"off to the side", {12.0f, 1.6f, -10.0f}, false}));

TEST(ProtectedAnimal, AnyOneInTheLineStopsTheShotAndNoneLeavesItClear) {
    const std::vector<glm::vec3> aside = {{12.0f, 1.6f, -10.0f}, {-9.0f, 1.6f, -5.0f}};
    EXPECT_FALSE(protectedInLineOfFire(kEye, kQuarry, aside, kSpread));
    std::vector<glm::vec3> oneInTheWay = aside;
    // This one is 0.3 m off the line and comes last in the list, so the check can't settle for the
    // first animal that is clear.
    oneInTheWay.push_back({0.3f, 1.6f, -15.0f});
    EXPECT_TRUE(protectedInLineOfFire(kEye, kQuarry, oneInTheWay, kSpread));
    EXPECT_FALSE(protectedInLineOfFire(kEye, kQuarry, {}, kSpread));
}

}  // namespace
