/*
 * Opens and closes the bird selection screen by switching its root object and checks what it
 * shows: the bird group of the chosen forest, the look of the back button and the second banner.
 * The choices come from static DataCentre fields, so each test sets them before it activates the
 * root.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/sdk/AdSandbox.h"
#include "game/ads/AdManager.h"
#include "game/economy/BirdSelectionController.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

/// The bird selection screen, closed, with the ad stand-in present and the clock past the release date.
class BirdSelection : public test::ProfileFixture {
protected:
    BirdSelection() {
        WallClock::pin(1'750'000'000);  // 2025-06-15
        AdSandbox::install(world.engine(), {}, {});
        ads = &world.make("Ads").addComponent<AdManager>();
        // Lives to the end of the constructor, so adding the component, wiring its parts and
        // closing the root all fall inside the batch.
        Engine::BuildBatch batch(world.engine());
        root = &world.make("BirdSelection");
        screen = &root->addComponent<BirdSelectionController>();
        for (auto* object : {&screen->AllBirdsEnv01, &screen->AllBirdsEnv02, &screen->AllBirdsEnv03,
                             &screen->backButtonEnabled, &screen->backButtonDisbaled})
            *object = &world.make("part", root);
        root->setActive(false);
    }
    // The pin is static and would otherwise carry over into tests that run later.
    ~BirdSelection() override { WallClock::pin(std::nullopt); }

    // One digit per group in order, so "010" means that only the second forest's birds are on.
    std::string groupsShown() const {
        std::string out;
        for (auto* group : {&screen->AllBirdsEnv01, &screen->AllBirdsEnv02, &screen->AllBirdsEnv03})
            out += (*group)->activeSelf() ? "1" : "0";
        return out;
    }

    AdManager* ads;
    SceneObject* root;
    BirdSelectionController* screen;
};

TEST_F(BirdSelection, ShowsOnlyTheChosenForestsBirdsEachTimeItOpens) {
    // Starts away from forest 1 and ends with 0, which matches no group and must show none.
    const std::pair<int, const char*> cases[] = {{2, "010"}, {3, "001"}, {1, "100"}, {0, "000"}};
    for (const auto& [env, shown] : cases) {
        DataCentre::EnvID = env;
        root->setActive(true);
        EXPECT_EQ(groupsShown(), shown) << "EnvID " << env;
        root->setActive(false);
        // Closing has to switch the groups off, or the next forest would open with old birds
        // beside its own.
        EXPECT_EQ(groupsShown(), "000");
    }
}

TEST_F(BirdSelection, BackButtonLookFollowsTheProfile) {
    for (bool disabled : {true, false}) {
        DataCentre::backButtonDisable = disabled;
        root->setActive(true);
        EXPECT_EQ(screen->backButtonEnabled->activeSelf(), !disabled);
        EXPECT_EQ(screen->backButtonDisbaled->activeSelf(), disabled);
        root->setActive(false);
    }
}

TEST_F(BirdSelection, PutsUpTheSecondBannerUnlessAdsAreOff) {
    // Both other banners go up first, so the end of the test can show that opening the screen
    // takes them down.
    ads->ShowBanner();
    ads->ShowAdmobBannerRectangle();
    DataCentre::noAds = true;
    // Drops the messages of the two calls above; whatever is logged after this comes from opening
    // the screen.
    Log::clearCaptured();
    root->setActive(true);
    EXPECT_FALSE(Log::contains("AdManager:"));
    root->setActive(false);

    DataCentre::noAds = false;
    root->setActive(true);
    EXPECT_FALSE(ads->bannerShown());
    EXPECT_FALSE(ads->rectangleShown());
    EXPECT_TRUE(ads->banner02Shown());
}

}  // namespace
