/*
 * Turns texts such as "1:1-3" into lists of forest and level pairs and checks each list in full,
 * or checks that a bad text gives no plan and a reason. One table feeds both outcomes through a
 * single test. The text "all" has its own test, which samples the thirty levels at the start, at a
 * forest's edge and at the end.
 */
#include <gtest/gtest.h>

#include "game/bot/LevelPlan.h"

namespace {

struct PlanCase {
    const char* text;
    std::vector<PlannedLevel> levels;  // empty: refused
};
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}
class LevelPlanParse : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LevelPlanParse, TakesRangesAndRefusesTheRest) {
    std::string why;
    const auto plan = LevelPlan::parse(GetParam().text, why);
    if (GetParam().levels.empty()) {
        EXPECT_FALSE(plan);
        // The reason has to quote the refused text, so the empty text must show up in it as a pair
        // of quotes with nothing between them.
        EXPECT_NE(why.find(std::string("not \"") + GetParam().text + "\""), std::string::npos) << why;
    } else {
        ASSERT_TRUE(plan) << why;
        EXPECT_EQ(plan->levels(), GetParam().levels);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LevelPlanParse,
                         ::testing::Values(PlanCase{"1:1-3", {{1, 1}, {1, 2}, {1, 3}}},
                                           PlanCase{"2:7", {{2, 7}}}, PlanCase{"3:10-10", {{3, 10}}},
                                           PlanCase{"1:3-2", {}}, PlanCase{"0:1", {}}, PlanCase{"4:1-2", {}},
                                           PlanCase{"1:0-2", {}}, PlanCase{"1:1-11", {}}, PlanCase{"1", {}},
                                           PlanCase{"1:", {}}, PlanCase{"1:a-b", {}}, PlanCase{"1:1-2x", {}},
                                           PlanCase{"", {}}, PlanCase{"ALL", {}}));

TEST(LevelPlan, AllIsTheThirtyLevelsForestByForest) {
    std::string why;
    const auto plan = LevelPlan::parse("all", why);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->levels().size(), 30u);
    EXPECT_EQ(plan->levels().front(), (PlannedLevel{1, 1}));
    // Index 10 comes right after forest 1's ten levels, so this shows that forest 2 starts only
    // once forest 1 is complete.
    EXPECT_EQ(plan->levels()[10], (PlannedLevel{2, 1}));
    EXPECT_EQ(plan->levels().back(), (PlannedLevel{3, 10}));
}

}  // namespace
