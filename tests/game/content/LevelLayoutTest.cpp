/*
 * Checks how a level's layout is read from JSON: which values may be left out, how each bad field
 * is reported, and whether the shipped files load. The field tests start from one good document,
 * change what they need and parse its text as forest 1, level 3. The last two tests go through
 * load instead, which finds the file below the assets folder from the forest and level numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Paths.h"
#include "game/content/LevelLayout.h"
#include "tests/support/TestEngine.h"

using nlohmann::json;

namespace {

const std::string kFile = "levels/forest1/level03.json";
// Built from kFile, so it has to stay below it: the globals of one source file are initialised
// from top to bottom.
const std::string kPrefix = "LevelLayout: " + kFile + " (forest 1, level 3): ";

// The height is fixed at 0, and yaw is written even when it is 0, because a point without a yaw is
// refused.
json point(float x, float z, float yaw = 0.0f) {
    return {{"at", {x, 0.0f, z}}, {"yaw", yaw}};
}

/// A good layout of forest 1's level 3, which has 5 animals in the built-in table: 5 spawn points, 5
/// protected-animal points and two way points.
json goodLayout() {
    json doc = {{"version", 1}, {"forest", 1}, {"level", 3}, {"start", point(-70, 0, 90)}};
    // There are exactly as many points as animals, so removing a single one is enough to make a
    // list too short.
    for (int i = 0; i < 5; ++i) {
        // Pushing onto a key that isn't there yet turns it from null into an array, so neither
        // list has to be created first.
        doc["spawnPoints"].push_back(point(float(10 * i), 20));
        doc["innocentPoints"].push_back(point(float(10 * i), 26));
    }
    // Nested braces become a JSON object only when each inner list is a pair that starts with a
    // string. These hold three numbers each, so the result is an array of arrays.
    doc["wayPoints"] = {{0, 0, 0}, {40, 0, -40}};
    return doc;
}

LoadedLevelLayout parse(const json& doc) {
    // The document is turned into text first, so it takes the same way through the parser as the
    // content of a file. The 1 and the 3 are the forest and level the file is expected to hold.
    return LevelLayout::parse(doc.dump(), kFile, 1, 3);
}

TEST(LevelLayout, CountsTheFileLeavesOutComeFromTheLevelMastersTables) {
    const auto loaded = parse(goodLayout());
    ASSERT_TRUE(loaded.layout) << loaded.error;
    // goodLayout sets neither animals nor timeLimit, so the 5 and the 60 can't come from the
    // document.
    EXPECT_EQ(loaded.layout->animals, 5);
    EXPECT_EQ(loaded.layout->timeLimit, 60);
    EXPECT_EQ(loaded.layout->start.position, glm::vec3(-70, 0, 0));
    EXPECT_EQ(loaded.layout->start.yaw, 90.0f);
    EXPECT_EQ(loaded.layout->wayPoints.size(), 2u);

    json doc = goodLayout();
    // Three animals with five points in each list are accepted: spare points do no harm, only too
    // few are refused.
    doc["animals"] = 3;
    doc["timeLimit"] = 90;
    const auto custom = parse(doc);
    ASSERT_TRUE(custom.layout) << custom.error;
    EXPECT_EQ(custom.layout->animals, 3);
    EXPECT_EQ(custom.layout->timeLimit, 90);
}

struct BadCase {
    const char* name;
    // Gets a fresh good document for each case, so one mistake can't leak into the next case.
    std::function<void(json&)> spoil;
    std::string error;  // after the prefix naming file and level
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}
class BadLayout : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLayout, IsRefusedWithAnErrorNamingFileLevelAndField) {
    json doc = goodLayout();
    GetParam().spoil(doc);
    const auto loaded = parse(doc);
    EXPECT_FALSE(loaded.layout);
    // The whole message is compared, so a change to the parser's wording has to be made in the
    // table as well.
    EXPECT_EQ(loaded.error, kPrefix + GetParam().error);
}

const char* kPointShape = R"(must be a point {"at": [x, y, z], "yaw": degrees})";

// The numbers 1e300 and -1e39 are valid JSON and fit a double, but a float ends near 3.4e38, so
// they are refused just as text would be. With 7 animals both lists of 5 points are too short, and
// the error names spawnPoints, so that list is checked first. The lambda at the end turns each
// name into part of a test name, so gtest needs the names to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadLayout,
    ::testing::Values(
        BadCase{"NotAnObject", [](json& d) { d = json::array(); }, "is not a JSON object"},
        BadCase{"NoVersion", [](json& d) { d.erase("version"); }, "\"version\" is missing"},
        BadCase{"NewerVersion", [](json& d) { d["version"] = 2; },
                "\"version\" is 2; this game reads version 1"},
        BadCase{"OtherForest", [](json& d) { d["forest"] = 2; },
                "\"forest\" is 2 but the file holds forest 1"},
        BadCase{"NoLevel", [](json& d) { d.erase("level"); }, "\"level\" is missing"},
        BadCase{"LevelAsText", [](json& d) { d["level"] = "3"; }, "\"level\" must be a whole number"},
        BadCase{"NoStart", [](json& d) { d.erase("start"); }, "\"start\" is missing"},
        BadCase{"StartNotAPoint",
                [](json& d) {
                    d["start"] = {1, 2, 3};
                },
                std::string("\"start\" ") + kPointShape},
        BadCase{"StartYawAsText", [](json& d) { d["start"]["yaw"] = "east"; },
                "\"start.yaw\" must be a number of degrees"},
        BadCase{"NoSpawnPoints", [](json& d) { d.erase("spawnPoints"); }, "\"spawnPoints\" is missing"},
        BadCase{"SpawnPointsNotAList", [](json& d) { d["spawnPoints"] = 4; },
                "\"spawnPoints\" must be a list of points"},
        BadCase{"SpawnPointWithTwoNumbers",
                [](json& d) {
                    // Index 1 rather than 0 shows that the error carries the real index of the
                    // point.
                    d["spawnPoints"][1]["at"] = {1, 2};
                },
                "\"spawnPoints[1].at\" must be three numbers [x, y, z]"},
        BadCase{"NoInnocentPoints", [](json& d) { d.erase("innocentPoints"); },
                "\"innocentPoints\" is missing"},
        BadCase{"InnocentPointWithoutYaw", [](json& d) { d["innocentPoints"][0].erase("yaw"); },
                std::string("\"innocentPoints[0]\" ") + kPointShape},
        BadCase{"NoWayPoints", [](json& d) { d["wayPoints"] = json::array(); },
                "\"wayPoints\" must be a list of at least one [x, y, z]"},
        BadCase{"WayPointAsText", [](json& d) { d["wayPoints"][0] = "pond"; },
                "\"wayPoints[0]\" must be three numbers [x, y, z]"},
        BadCase{"WayPointBeyondAFloat", [](json& d) { d["wayPoints"][0][2] = 1e300; },
                "\"wayPoints[0]\" must be three numbers [x, y, z]"},
        BadCase{"YawBeyondAFloat", [](json& d) { d["start"]["yaw"] = -1e39; },
                "\"start.yaw\" must be a number of degrees"},
        BadCase{"NegativeAnimals", [](json& d) { d["animals"] = -1; },
                "\"animals\" must be a whole number from 0"},
        BadCase{"FractionalAnimals", [](json& d) { d["animals"] = 2.5; },
                "\"animals\" must be a whole number from 0"},
        BadCase{"NoTime", [](json& d) { d["timeLimit"] = 0; },
                "\"timeLimit\" must be a whole number of seconds from 1"},
        BadCase{"TooFewSpawnPointsForTheTable", [](json& d) { d["spawnPoints"].erase(4); },
                "\"spawnPoints\" has 4 points for 5 animals; a layout needs one for every animal"},
        BadCase{"TooFewSpawnPointsForTheFile", [](json& d) { d["animals"] = 7; },
                "\"spawnPoints\" has 5 points for 7 animals; a layout needs one for every animal"},
        BadCase{"TooFewInnocentPoints", [](json& d) { d["innocentPoints"].erase(0); },
                "\"innocentPoints\" has 4 points for 5 animals; a layout needs one for every animal"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(LevelLayout, TextThatIsNotJsonIsRefused) {
    // The text breaks off after the comma, so it fails as JSON before a field can be judged, and
    // the error names none.
    const auto loaded = LevelLayout::parse("{\"version\": 1,", kFile, 1, 3);
    EXPECT_FALSE(loaded.layout);
    EXPECT_EQ(loaded.error, kPrefix + "is not valid JSON");
}

TEST(LevelLayout, AMissingFileIsAnErrorNamingIt) {
    ww::test::TempDir empty;
    ww::Paths::setAssetsDir(empty.path());
    const auto loaded = LevelLayout::load(2, 10);
    // The assets folder is a global setting, so it is put back before the temporary folder goes
    // away. Otherwise later tests would look for their files there.
    ww::Paths::setAssetsDir("");
    EXPECT_FALSE(loaded.layout);
    EXPECT_EQ(
        loaded.error,
        "LevelLayout: levels/forest2/level10.json (forest 2, level 10): cannot be read; every level of the "
        "three forests needs its layout file");
}

/// Every shipped level loads, and its points stay in the forest's 200 m square.
TEST(LevelLayout, AllThirtyShippedLayoutsLoad) {
    // Half of the 200 m lies on each side of the origin, hence 100 on both axes. The height is not
    // limited.
    const auto inSquare = [](glm::vec3 p) { return std::abs(p.x) <= 100.0f && std::abs(p.z) <= 100.0f; };
    for (int forest = 1; forest <= 3; ++forest) {
        for (int level = 1; level <= LevelLayout::kLevelsPerForest; ++level) {
            // Adds the forest and level to a failed inSquare check, which would not say by itself
            // which file the point came from.
            SCOPED_TRACE("forest " + std::to_string(forest) + ", level " + std::to_string(level));
            const auto loaded = LevelLayout::load(forest, level);
            // Ends the whole test at the first file that doesn't load, since the lines below read
            // the layout.
            ASSERT_TRUE(loaded.layout) << loaded.error;
            const LevelLayout& l = *loaded.layout;
            EXPECT_TRUE(inSquare(l.start.position));
            for (const auto* points : {&l.spawnPoints, &l.innocentPoints})
                for (const LevelPoint& p : *points)
                    EXPECT_TRUE(inSquare(p.position));
            for (glm::vec3 p : l.wayPoints)
                EXPECT_TRUE(inSquare(p));
        }
    }
}

}  // namespace
