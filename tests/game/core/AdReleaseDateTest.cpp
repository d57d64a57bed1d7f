/*
 * Checks that the ads' time check holds back before the release date in settings.json, and that
 * text settings are found by a dotted path. Both write a settings file to a temporary assets
 * folder and reload the settings from it. The date cases also pin the clock before they ask the ad
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WallClock.h"
#include "game/ads/AdManager.h"
#include "game/core/GameSettings.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Game settings written to a temporary assets folder, restored afterwards.
class ReleaseDate : public ::testing::Test {
protected:
    void useReleaseDate(const std::string& date) {
        ASSERT_TRUE(FileSystem::writeTextAtomic(assets.file("settings.json"),
                                                "{\"ads\": {\"releaseDate\": \"" + date + "\"}}"));
        // The folder has to be switched before the reload, or the settings would be read from the
        // old place.
        Paths::setAssetsDir(assets.path());
        GameSettings::Reload();
    }
    // The folder, the settings and the pinned clock are global and outlive the fixture, so each is
    // undone here for the tests that follow.
    void TearDown() override {
        Paths::setAssetsDir("");
        GameSettings::Reload();
        WallClock::pin(std::nullopt);
    }
    test::TestEngine world;
    test::TempDir assets;
};

struct DateCase {
    const char* release;
    bool passed;
};
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.release;
}
class ReleaseDateCases : public ReleaseDate, public ::testing::WithParamInterface<DateCase> {};

TEST_P(ReleaseDateCases, AdsWaitForTheReleaseDay) {
    useReleaseDate(GetParam().release);
    // With the clock in the middle of the day, the 2025-06-15 row shows that the release day
    // itself already counts as passed.
    WallClock::pin(WallClock::daysFromCivil(2025, 6, 15) * 86400 + 12 * 3600);  // noon, 15 June 2025
    AdManager& ads = world.make("Ads").addComponent<AdManager>();
    EXPECT_EQ(ads.ShowAdsForTimeCheck(), GetParam().passed);
}

// A release text that is no date holds nothing back: the check passes.
INSTANTIATE_TEST_SUITE_P(Dates, ReleaseDateCases,
                         ::testing::Values(DateCase{"2025-06-14", true}, DateCase{"2025-06-15", true},
                                           DateCase{"2025-06-16", false}, DateCase{"not a date", true}));

TEST_F(ReleaseDate, TextSettingsAreReadByPath) {
    ASSERT_TRUE(FileSystem::writeTextAtomic(assets.file("settings.json"),
                                            R"({"links": {"storePage": "https://store"}})"));
    Paths::setAssetsDir(assets.path());
    GameSettings::Reload();
    EXPECT_EQ(GameSettings::Text("links.storePage"), "https://store");
    EXPECT_EQ(GameSettings::Text("links.nothing"), "");
    // Here "links" is an object and not a text, so it gives the same empty result as a missing
    // key.
    EXPECT_EQ(GameSettings::Text("links"), "");
}

}  // namespace
