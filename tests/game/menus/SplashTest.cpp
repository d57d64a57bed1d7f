/*
 * Runs the start of the game from the consent scene through the boot scene to the main menu, and
 * checks the timing, the ads and the progress bars on the way. Some tests load the real registered
 * scenes through bootFrom; the two bar tests build a single component in a bare world instead.
 * Real time and game time are told apart by setting the time scale to zero while the world steps
 * on.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/sdk/AdSandbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/GDPRScript.h"
#include "game/menus/Loading_Garage.h"
#include "game/menus/SplashScript.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

class Boot : public test::ProfileFixture {
protected:
    // The ad sandbox is installed and the scenes are registered before loading, because the loaded
    // scene may use both at once.
    void bootFrom(const char* scene) {
        AdSandbox::install(world.engine(), {}, {});
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow(scene);
    }
    std::string active() { return world.engine().scenes().activeScene().name(); }
};

TEST_F(Boot, MainMenuLoadsSixRealSecondsAfterTheSplashStarts) {
    world.engine().settings().setInt(GDPRScript::kChoiceMadeKey, 1);  // a later run: consent passes on
    bootFrom("Consent");
    // Goes just past the consent scene's own delay, so the boot wait has barely begun when it is
    // measured.
    world.stepSeconds(GDPRScript::kMoveOnSeconds + 0.05);
    ASSERT_EQ(active(), "Boot");
    world.engine().time().setTimeScale(0.0f);  // the boot wait is real time
    // 5.9 seconds falls short of the six-second wait; the 0.2 added next takes it past.
    world.stepSeconds(5.9);
    EXPECT_EQ(active(), "Boot");
    world.stepSeconds(0.2);
    EXPECT_EQ(active(), "MainMenu");
    EXPECT_TRUE(Log::contains("Application Path= " + world.dataDir().path()));
    EXPECT_EQ(world.engine().device().sleepTimeout(), Device::SleepTimeout::Never);
}

TEST_F(Boot, NoAdsShowsNoBannerAndStillMovesOn) {
    DataCentre::noAds = true;
    DataCentre::Save();
    PrefsFile::Unload();
    // With the preferences unloaded and the fields back at their defaults, noAds can only become
    // true again if booting reads the save.
    DataCentre::ResetToBuiltIn();
    bootFrom("Boot");
    world.stepSeconds(6.1);
    EXPECT_TRUE(DataCentre::noAds);  // loaded from the save
    EXPECT_FALSE(Log::contains("AdManager:"));
    EXPECT_EQ(active(), "MainMenu");
}

TEST_F(Boot, BannersGoUpWhenAdsAreOn) {
    bootFrom("Boot");
    world.step();
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->rectangleShown());
    EXPECT_FALSE(ads->banner02Shown());
    // Whether this banner shows depends on the time check, so it is compared with that check and
    // not with a fixed value.
    EXPECT_EQ(ads->bannerShown(), ads->ShowAdsForTimeCheck());
}

/// A bar and its label, as the boot and garage screens have them.
struct Bar {
    // Holds references to components that live in the world, so a Bar must not be used after that
    // world is gone.
    explicit Bar(test::TestEngine& world)
        : image(world.make("bar").addComponent<Image>()), text(world.make("label").addComponent<Text>()) {}
    Image& image;
    Text& text;
};

TEST_F(Boot, SplashBarFillsAtATenthPerSecondAndStaysFull) {
    Bar bar(world);
    bar.image.setFillAmount(0.0f);
    auto& splash = world.make("splash").addComponent<SplashScript>();
    splash.slider = &bar.image;
    splash.ProgressText = &bar.text;
    // 2.5 seconds at a tenth per second give 0.25, shown as 25%.
    world.stepSeconds(2.5);
    EXPECT_NEAR(bar.image.fillAmount(), 0.25f, 0.01f);
    EXPECT_EQ(bar.text.text(), "25%");
    world.engine().time().setTimeScale(0.0f);
    world.stepSeconds(2.0);
    EXPECT_NEAR(bar.image.fillAmount(), 0.25f, 0.01f);  // game time: stands still while paused
    world.engine().time().setTimeScale(1.0f);
    // Twelve more seconds would bring the fill to 1.45, so this checks that it stops at 1.
    world.stepSeconds(12.0);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 1.0f);
    EXPECT_EQ(bar.text.text(), "100%");
}

TEST_F(Boot, GarageBarRestartsAtItsStartFill) {
    Bar bar(world);
    SceneObject& screen = world.make("garage");
    auto& garage = screen.addComponent<Loading_Garage>();
    garage.slider = &bar.image;
    garage.ProgressText = &bar.text;
    // The component was added before its bar and label were assigned; switching the object off and
    // on runs its activation with both in place.
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 0.22f);
    world.stepSeconds(1.0);
    // Filling goes on from the start value: 0.22 plus a tenth for one second is 0.32.
    EXPECT_NEAR(bar.image.fillAmount(), 0.32f, 0.01f);
    screen.setActive(false);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 0.22f);
    EXPECT_EQ(bar.text.text(), "");
}

}  // namespace
