/*
 * Checks which ad calls the manager makes, and in what order, when a screen is shown or hidden, on
 * the release day and on the day before it. The fixture puts the release date in a temporary
 * settings file, loads it and then creates the manager. A case pins the day, clears the log,
 * reports the screen through the manager's static functions and compares the logged calls. Assets
 * directory, settings, clock and log are process-wide, so set-up order and clean-up both matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WallClock.h"
#include "game/ads/AdManager.h"
#include "game/core/GameSettings.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

enum class Moment { Shown, Hidden };

// One screen event on one side of the release date; an empty list means that the manager must make
// no call.
struct PolicyCase {
    const char* name;
    AdScreen screen;
    Moment moment;
    bool released;
    std::vector<std::string> calls;  // in order
};
void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

/// A manager, a release date of 15 June 2025 and a clock pinned on either side of it.
class AdPolicy : public test::ProfileFixture, public ::testing::WithParamInterface<PolicyCase> {
protected:
    AdPolicy() {
        // The file has to be in place before the directory is switched and the settings are
        // reloaded, and the manager comes last so that it finds this release date.
        EXPECT_TRUE(FileSystem::writeTextAtomic(assets.file("settings.json"),
                                                R"({"ads": {"releaseDate": "2025-06-15"}})"));
        Paths::setAssetsDir(assets.path());
        GameSettings::Reload();
        world.make("Ads").addComponent<AdManager>();
    }
    // Undoes the process-wide changes. The directory is reset before the reload, which would
    // otherwise read the test's release date again.
    ~AdPolicy() override {
        Paths::setAssetsDir("");
        GameSettings::Reload();
        WallClock::pin(std::nullopt);
    }
    // Noon on the given day of June 2025, well away from midnight on either side.
    void pinDay(int day) { WallClock::pin(WallClock::daysFromCivil(2025, 6, day) * 86400 + 12 * 3600); }
    void place(const PolicyCase& c) {
        if (c.moment == Moment::Shown)
            AdManager::ScreenShown(c.screen);
        else
            AdManager::ScreenHidden(c.screen);
    }
    /// The manager's calls logged since the log was last cleared, in order.
    static std::vector<std::string> calls() {
        std::vector<std::string> out;
        // Keeps lines that start with the prefix and cuts its 11 characters, so "AdManager:
        // ShowBanner" becomes "ShowBanner". Searching backwards from position 0 can match only at
        // the start of the line.
        for (const Log::Line& line : Log::captured())
            if (line.text.rfind("AdManager: ", 0) == 0)
                out.push_back(line.text.substr(11));
        return out;
    }
    // Outlasts the destructor's body, so the assets path has been turned away from this folder
    // before the folder's owner is destroyed.
    test::TempDir assets;
};

TEST_P(AdPolicy, EachKindOfScreenMakesItsCallsInOrder) {
    const PolicyCase& c = GetParam();
    // Day 15 is the release date itself, so the released cases also prove that the date is
    // inclusive; day 14 is the last day before it.
    pinDay(c.released ? 15 : 14);
    Log::clearCaptured();
    place(c);
    EXPECT_EQ(calls(), c.calls);
}

// Runs over the same cases but ignores their expected calls. The day is fixed at 15, so the date
// can't be what keeps the manager quiet.
TEST_P(AdPolicy, NoAdsMakesNoCallAtAll) {
    pinDay(15);
    DataCentre::noAds = true;
    Log::clearCaptured();
    place(GetParam());
    EXPECT_TRUE(calls().empty());
}

using V = std::vector<std::string>;
// Before release no row has ShowBanner or ShowBanner02, while ShowAdmobBannerRectangle and
// ShowSequence(1) still appear. Hide calls follow the screen and not one common rule: HideBanner
// is made before release when the menu is shown, but not when the loading screen is hidden.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdPolicy,
    ::testing::Values(
        PolicyCase{"LoadingShown", AdScreen::Loading, Moment::Shown, true,
                   V{"ShowAdmobBannerRectangle", "HideBanner02", "ShowBanner"}},
        PolicyCase{"LoadingShownBeforeRelease", AdScreen::Loading, Moment::Shown, false,
                   V{"ShowAdmobBannerRectangle", "HideBanner02"}},
        PolicyCase{"LoadingHidden", AdScreen::Loading, Moment::Hidden, true,
                   V{"HideBanner", "HideAdmobBannerRectangle"}},
        PolicyCase{"LoadingHiddenBeforeRelease", AdScreen::Loading, Moment::Hidden, false,
                   V{"HideAdmobBannerRectangle"}},
        PolicyCase{"MenuShown", AdScreen::Menu, Moment::Shown, true,
                   V{"HideBanner", "HideAdmobBannerRectangle", "ShowBanner02"}},
        PolicyCase{"MenuShownBeforeRelease", AdScreen::Menu, Moment::Shown, false,
                   V{"HideBanner", "HideAdmobBannerRectangle"}},
        PolicyCase{"MenuHidden", AdScreen::Menu, Moment::Hidden, true, V{}},
        PolicyCase{"LevelOverlayShown", AdScreen::LevelOverlay, Moment::Shown, true,
                   V{"HideBanner", "HideAdmobBannerRectangle", "ShowBanner02", "ShowSequence(1)"}},
        PolicyCase{"LevelOverlayShownBeforeRelease", AdScreen::LevelOverlay, Moment::Shown, false,
                   V{"HideBanner", "HideAdmobBannerRectangle", "ShowSequence(1)"}},
        PolicyCase{"LevelOverlayHidden", AdScreen::LevelOverlay, Moment::Hidden, true, V{"HideBanner02"}},
        PolicyCase{"LevelOverlayHiddenBeforeRelease", AdScreen::LevelOverlay, Moment::Hidden, false, V{}},
        PolicyCase{"LevelShown", AdScreen::Level, Moment::Shown, true, V{"ShowBanner"}},
        PolicyCase{"LevelShownBeforeRelease", AdScreen::Level, Moment::Shown, false, V{}},
        PolicyCase{"LevelHidden", AdScreen::Level, Moment::Hidden, true, V{}},
        PolicyCase{"ClassicShopShown", AdScreen::ClassicShop, Moment::Shown, true,
                   V{"HideBanner", "HideAdmobBannerRectangle", "HideBanner02"}},
        PolicyCase{"ClassicShopShownBeforeRelease", AdScreen::ClassicShop, Moment::Shown, false,
                   V{"HideBanner", "HideAdmobBannerRectangle"}},
        PolicyCase{"ClassicShopHidden", AdScreen::ClassicShop, Moment::Hidden, true, V{"ShowBanner02"}},
        PolicyCase{"ClassicShopHiddenBeforeRelease", AdScreen::ClassicShop, Moment::Hidden, false, V{}}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

}  // namespace
