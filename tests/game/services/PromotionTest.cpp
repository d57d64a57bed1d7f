/*
 * Checks when promotion icons appear, which store page a pressed icon opens and which ad operation
 * a test panel button reaches. The fixture writes a settings file into a temporary directory,
 * points the assets path at it and reloads, so the scripts read known dates and links. Tests then
 * pin the clock or add an ad manager as needed, run the script in a fresh world and read icon
 * states, the last opened URL or the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WallClock.h"
#include "game/ads/AdManager.h"
#include "game/core/GameSettings.h"
#include "game/services/IconPromo_script.h"
#include "game/services/MarketingIconScript.h"
#include "game/services/MarketingScript.h"
#include "game/services/TestScript.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

/// Settings with a release date of 15 June 2025 and a two-entry promotion table, and a clock that can be
/// pinned on either side of the date.
class Promotion : public ::testing::Test {
protected:
    // The file must be written and the path set before the reload, or the tests would run on the
    // settings loaded earlier.
    Promotion() {
        EXPECT_TRUE(FileSystem::writeTextAtomic(assets.file("settings.json"), R"({
            "ads": {"releaseDate": "2025-06-15"},
            "promotion": {"LakeIcon": "https://store.example/lake", "MarshIcon": "https://store.example/marsh"}
        })"));
        Paths::setAssetsDir(assets.path());
        GameSettings::Reload();
    }
    // Path, settings and clock are changed through static calls and would outlive the test. The
    // body runs before `assets` is destroyed, so the path moves off that directory first.
    ~Promotion() override {
        Paths::setAssetsDir("");
        GameSettings::Reload();
        WallClock::pin(std::nullopt);
    }
    /// Noon of `day` June 2025, local time.
    void pinDay(int day) {
        // The sum treats local noon as if it were UTC, and the next line takes off the zone's
        // offset. At UTC+2 that pins 10:00 UTC, which reads as 12:00 on the local clock.
        const int64_t noon = WallClock::daysFromCivil(2025, 6, unsigned(day)) * 86400 + 12 * 3600;
        WallClock::pin(noon - WallClock::utcOffsetSeconds(noon));
    }
    /// Two icons, the first shown and the second hidden, as a scene might leave them.
    std::vector<Ref<SceneObject>> icons() {
        // One icon on and one off keeps three results apart: {true, true} was shown, {false,
        // false} was hidden, {true, false} was left alone.
        SceneObject& a = world.make("IconA");
        SceneObject& b = world.make("IconB");
        b.setActive(false);
        return {Ref<SceneObject>(a), Ref<SceneObject>(b)};
    }
    static std::vector<bool> shown(const std::vector<Ref<SceneObject>>& icons) {
        std::vector<bool> out;
        for (const auto& icon : icons)
            out.push_back(icon->activeSelf());
        return out;
    }

    test::TestEngine world;
    test::TempDir assets;
};

struct DateCase {
    const char* name;
    int day;
    bool withAds;  // an ad orchestrator exists
    std::vector<bool> iconScript;
    std::vector<bool> ownDateScript;  // MarketingScript with its date on 15 June 2025
};
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}
class PromotionDate : public Promotion, public ::testing::WithParamInterface<DateCase> {};

TEST_P(PromotionDate, IconsWaitForTheReleaseDate) {
    const DateCase& c = GetParam();
    pinDay(c.day);
    if (c.withAds)
        world.make("Ads").addComponent<AdManager>();
    auto iconList = icons();
    {
        // The list is assigned before the batch closes, and no frame is stepped before the check,
        // so the script must have acted by the closing brace.
        Engine::BuildBatch batch(world.engine());
        world.make("Marketing").addComponent<MarketingIconScript>().marketingICONS = iconList;
    }
    EXPECT_EQ(shown(iconList), c.iconScript);

    auto ownList = icons();
    {
        Engine::BuildBatch batch(world.engine());
        auto& own = world.make("OwnDate").addComponent<MarketingScript>();
        own.marketingICONS = ownList;
        own.Day = 15;
        own.Month = 6;
        own.Year = 2025;
    }
    EXPECT_EQ(shown(ownList), c.ownDateScript);
}

// Days 14 and 15 show that the release day itself counts as released. Before it,
// MarketingIconScript hides both icons while MarketingScript leaves {true, false} untouched. On
// day 30 without an ad manager the first still hides them, and the second goes by its own date.
INSTANTIATE_TEST_SUITE_P(Days, PromotionDate,
                         ::testing::Values(DateCase{"DayBefore", 14, true, {false, false}, {true, false}},
                                           DateCase{"ReleaseDay", 15, true, {true, true}, {true, true}},
                                           DateCase{"Later", 30, true, {true, true}, {true, true}},
                                           DateCase{
                                               "NoAdOrchestrator", 30, false, {false, false}, {true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    const char* button;
    const char* opened;  // empty: nothing
};
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}
class PromotionClick : public Promotion, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PromotionClick, OpensTheStorePageOfThePressedIconOnly) {
    auto& promo = world.make("Promo").addComponent<IconPromo_script>();
    promo.Button_Click(GetParam().button);
    EXPECT_EQ(world.engine().device().lastOpenedURL(), GetParam().opened);
}

// `marshicon` differs from a table key in case alone and must open nothing, so the lookup is
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PromotionClick,
    ::testing::Values(ClickCase{"InTheTable", "MarshIcon", "https://store.example/marsh"},
                      ClickCase{"NotInTheTable", "RiverIcon", ""}, ClickCase{"OtherCase", "marshicon", ""},
                      ClickCase{"NoName", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the test panel's buttons calls its operation of the ad orchestrator.
struct PanelCase {
    const char* name;
    void (TestScript::*button)();
    const char* call;
};
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}
class TestPanel : public Promotion, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(TestPanel, ButtonCallsTheAdOrchestrator) {
    pinDay(30);
    world.make("Ads").addComponent<AdManager>();
    TestScript& panel = world.make("Panel").addComponent<TestScript>();
    // Drops lines logged while the components were added, so a match must come from the button.
    Log::clearCaptured();
    (panel.*GetParam().button)();
    EXPECT_TRUE(Log::contains(std::string("AdManager: ") + GetParam().call));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TestPanel,
    ::testing::Values(PanelCase{"ShowFBBanner", &TestScript::ShowFBBanner, "ShowAdmobBannerRectangle"},
                      PanelCase{"HideFBBanner", &TestScript::HideFBBanner, "HideAdmobBannerRectangle"},
                      PanelCase{"ShowBanner", &TestScript::ShowBanner, "ShowBanner02"},
                      PanelCase{"HideBanner", &TestScript::HideBanner, "HideBanner02"},
                      PanelCase{"Showint", &TestScript::Showint, "ShowSequence(0)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
