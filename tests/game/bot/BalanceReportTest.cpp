/*
 * Builds a report of one won and one lost level and checks its two outputs, JSON by parsing it
 * back and HTML by searching for text that must or must not be there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/bot/BalanceReport.h"

namespace {

// The levels are in different forests, and the lost one leaves its shots and coins at their
// defaults, so a record with few fields set is covered too.
BalanceReport twoLevels() {
    BalanceReport report;
    LevelRecord won;
    won.level = {1, 1};
    won.won = true;
    won.why = "every animal down";
    won.timeUsed = 21.5f;
    won.timeLimit = 60.0f;
    won.shots = {{"MACHINE GUN", 15, 6}};
    won.coinsBefore = 1000;
    won.coinsAfter = 1130;
    won.animals = 4;
    report.add(won);
    LevelRecord lost;
    lost.level = {2, 3};
    // The angle brackets are there to test the HTML escaping.
    lost.why = "Time ran out <before> the last animal fell.";
    lost.timeUsed = 100.0f;
    lost.timeLimit = 60.0f;
    // 60 s and 40 s extra make a limit of 100 s, just what timeUsed reached.
    lost.extraTime = 40.0f;
    lost.damageTaken = 250.0f;
    lost.animals = 5;
    lost.animalsLeft = 2;
    report.add(lost);
    return report;
}

TEST(BalanceReport, JsonHoldsEveryLevelsFigures) {
    const auto json = nlohmann::json::parse(twoLevels().json());
    EXPECT_EQ(json["version"], 1);
    ASSERT_EQ(json["levels"].size(), 2u);
    const auto& first = json["levels"][0];
    EXPECT_EQ(first["won"], true);
    EXPECT_EQ(first["shots"][0]["weapon"], "MACHINE GUN");
    EXPECT_EQ(first["shots"][0]["hits"], 6);
    EXPECT_EQ(first["coinsAfter"], 1130);
    const auto& second = json["levels"][1];
    EXPECT_EQ(second["forest"], 2);
    EXPECT_EQ(second["won"], false);
    EXPECT_EQ(second["animalsLeft"], 2);
    EXPECT_FLOAT_EQ(second["damageTaken"].get<float>(), 250.0f);
}

TEST(BalanceReport, HtmlChartsEachForestPlayedAndMarksTheLostLevels) {
    const std::string html = twoLevels().html();
    EXPECT_NE(html.find("<h2>Forest 1</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Forest 2</h2>"), std::string::npos);
    // No record belongs to forest 3, so it must get no heading.
    EXPECT_EQ(html.find("<h2>Forest 3</h2>"), std::string::npos);
    EXPECT_NE(html.find(">LOST</text>"), std::string::npos);
    // The reason is shown escaped, and the time chart's limit includes the video's extra time.
    EXPECT_NE(html.find("Time ran out &lt;before&gt; the last animal fell."), std::string::npos);
    // Time used, limit and extra time of the lost level, in that order.
    EXPECT_NE(html.find("100.0 / 60 + 40"), std::string::npos);
    EXPECT_NE(html.find("1 of 2 levels won"), std::string::npos);
}

}  // namespace
