/*
 * Takes the loading screen through Activate and Deactivate and checks which panel shows, how its
 * bar fills and what becomes of the ad banners. The fixture builds an ad manager and a hidden
 * screen with four panels. The parameterised tests choose a panel by writing the static
 * Loading_Index before they call Activate.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AdSandbox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/menus/LoadingScript.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

// Panel i, its bar and its label sit at the same position in the three lists, so one index reaches
// all of them.
class LoadingScreen : public test::ProfileFixture {
protected:
    LoadingScreen() {
        AdSandbox::install(world.engine(), {}, {});
        ads = &world.make("Ads").addComponent<AdManager>();
        SceneObject& screen = world.make("Loading");
        loading = &screen.addComponent<LoadingScript>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& panel = world.make("Panel" + std::to_string(i), &screen);
            loading->LoadingPanels.push_back(&panel);
            loading->slider.push_back(&world.make("Bar", &panel).addComponent<Image>());
            loading->ProgressText.push_back(&world.make("Label", &panel).addComponent<Text>());
        }
        // Hidden only after the lists are filled, so the first Activate in a test brings up a
        // complete screen.
        screen.setActive(false);
    }
    // Loading_Index is static and outlives the fixture; without this reset a later test would
    // start on the last index used, for example 3.
    ~LoadingScreen() override { LoadingScript::Loading_Index = 0; }
    std::vector<bool> panelsShown() {
        std::vector<bool> out;
        for (auto& p : loading->LoadingPanels)
            out.push_back(p->activeSelf());
        return out;
    }
    AdManager* ads;
    LoadingScript* loading;
};

class LoadingPanelIndex : public LoadingScreen, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingPanelIndex, ShowsOnlyThePanelOfTheIndexWithAFreshBar) {
    LoadingScript::Loading_Index = GetParam();
    loading->Activate();
    std::vector<bool> expected(4, false);
    expected[size_t(GetParam())] = true;
    EXPECT_EQ(panelsShown(), expected);
    world.stepSeconds(1.0);
    // One second of stepping fills the bar by about a tenth.
    EXPECT_NEAR(loading->slider[size_t(GetParam())]->fillAmount(), 0.1f, 0.01f);
    loading->Deactivate();
    EXPECT_EQ(panelsShown(), std::vector<bool>(4, false));
    EXPECT_FLOAT_EQ(loading->slider[size_t(GetParam())]->fillAmount(), 0.0f);
    EXPECT_EQ(loading->ProgressText[size_t(GetParam())]->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Panels, LoadingPanelIndex, ::testing::Values(0, 1, 2, 3));

struct BannerCase {
    int index;
    // The rectangle's expected state after Deactivate: false for index 0, true for 1, 2 and 3.
    bool bannersLeftUp;
};
void PrintTo(const BannerCase& c, std::ostream* os) {
    *os << "panel " << c.index;
}
class LoadingBanners : public LoadingScreen, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(LoadingBanners, OnlyTheOrdinaryPanelTakesTheBannersDownWhenHidden) {
    LoadingScript::Loading_Index = GetParam().index;
    loading->Activate();
    EXPECT_TRUE(ads->rectangleShown());
    loading->Deactivate();
    EXPECT_EQ(ads->rectangleShown(), GetParam().bannersLeftUp);
    // The banner depends on the time check as well, so its state is compared only when that check
    // passes.
    if (ads->ShowAdsForTimeCheck()) {
        EXPECT_EQ(ads->bannerShown(), GetParam().bannersLeftUp);
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, LoadingBanners,
                         ::testing::Values(BannerCase{0, false}, BannerCase{1, true}, BannerCase{2, true},
                                           BannerCase{3, true}));

TEST_F(LoadingScreen, NoAdsLeavesTheBannersAlone) {
    // Set before Activate, which with ads on leaves the rectangle showing, as the banner cases
    // check.
    DataCentre::noAds = true;
    loading->Activate();
    loading->Deactivate();
    EXPECT_FALSE(ads->rectangleShown());
    EXPECT_FALSE(ads->bannerShown());
}

}  // namespace
