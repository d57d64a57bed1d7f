/*
 * Runs the consent scene as a first or a later start and checks what it shows, stores, tells the
 * video network and loads next. A test fills the settings store if it needs an earlier choice,
 * calls start, and then presses widgets by path or lets time pass. The recording network and the
 * settings store show the effects of a choice, and the active scene's name shows whether the game
 * has moved on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAutomation.h"
#include "game/ads/GDPRScript.h"
#include "game/core/GameSettings.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/RecordingVideoNetwork.h"

using namespace ww;

namespace {

/// The game started at its first scene, with whatever the settings store holds from earlier runs.
class ConsentPanel : public test::ProfileFixture {
protected:
    ConsentPanel() {
        startUi(world.engine());
        // Provided under the base type, by which the game looks it up. The engine takes ownership,
        // and the raw pointer stays usable for as long as the engine holds the network.
        world.engine().services().provide<VideoAdNetwork>(std::unique_ptr<VideoAdNetwork>(video));
    }
    // Kept out of the constructor so that a test can store an earlier choice before the scene
    // loads.
    void start() {
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow("Consent");
        world.step();
    }
    // A failed ASSERT leaves only this helper and the calling test runs on, so the reason is added
    // to the message.
    void press(const char* button) {
        std::string why;
        ASSERT_TRUE(pressWidget(std::string("Canvas/PrivacyPenal/Box/") + button, why)) << why;
    }
    bool panelShown() { return findObject("Canvas/PrivacyPenal")->activeInHierarchy(); }
    std::string scene() { return world.engine().scenes().activeScene().name(); }
    SettingsStore& settings() { return world.engine().settings(); }

    test::RecordingVideoNetwork* video = new test::RecordingVideoNetwork;  // owned by the engine
};

// A button with the two forms of its choice: the number kept in the settings and the text sent as
// "gdpr/consent".
struct ChoiceCase {
    const char* button;
    int accepted;
    const char* metadata;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.button;
}
class FirstRunChoice : public ConsentPanel, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FirstRunChoice, WaitsForAPressThenSendsKeepsAndMovesOnTwoSecondsLater) {
    const ChoiceCase& c = GetParam();
    start();
    EXPECT_TRUE(panelShown());
    // Far longer than the wait after a choice, so a timer started without a press would show up
    // here.
    world.stepSeconds(30.0);
    EXPECT_EQ(scene(), "Consent") << "nothing moves on before a choice";
    EXPECT_TRUE(video->metaData.empty());

    press(c.button);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(video->metaData, (std::map<std::string, std::string>{{"gdpr/consent", c.metadata}}));
    // A second store opened on the same file sees only what has reached the disk, not values still
    // in the engine's memory.
    SettingsStore onDisk;
    onDisk.open(settings().path());
    EXPECT_EQ(onDisk.getInt(GDPRScript::kChoiceMadeKey), 1) << "written at once";
    // The default of -1 tells a missing key from a stored 0, which is a real refusal.
    EXPECT_EQ(onDisk.getInt(GDPRScript::kAcceptedKey, -1), c.accepted);
    EXPECT_EQ(GDPRScript::consented(), c.accepted == 1);

    // Stops 0.1 s short of the wait, and the next step ends 0.05 s past it, so the move is pinned
    // down from both sides.
    world.stepSeconds(GDPRScript::kMoveOnSeconds - 0.1);
    EXPECT_EQ(scene(), "Consent");
    world.stepSeconds(0.15);
    EXPECT_EQ(scene(), "Boot");
}

INSTANTIATE_TEST_SUITE_P(Choices, FirstRunChoice,
                         ::testing::Values(ChoiceCase{"AcceptButton", 1, "true"},
                                           ChoiceCase{"RejectButton", 0, "false"}),
                         [](const auto& info) { return std::string(info.param.button); });

// The parameter is the stored answer, 1 for accepted and 0 for rejected.
class LaterRun : public ConsentPanel, public ::testing::WithParamInterface<int> {};

TEST_P(LaterRun, HidesThePanelAtOnceAndMovesOnAfterTwoSecondsWhateverTheChoice) {
    // Both keys are set before the scene loads; the first marks the choice as made, which is what
    // hides the panel even for a refusal.
    settings().setInt(GDPRScript::kChoiceMadeKey, 1);
    settings().setInt(GDPRScript::kAcceptedKey, GetParam());
    start();
    EXPECT_FALSE(panelShown());
    world.stepSeconds(GDPRScript::kMoveOnSeconds - 0.1);
    EXPECT_EQ(scene(), "Consent");
    world.stepSeconds(0.15);
    EXPECT_EQ(scene(), "Boot");
    EXPECT_TRUE(video->metaData.empty()) << "the network hears the choice only when it is made";
    EXPECT_EQ(settings().getInt(GDPRScript::kAcceptedKey), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Choices, LaterRun, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Accepted" : "Rejected"; });

TEST_F(ConsentPanel, ThePrivacyLinkOpensThePolicyAndChangesNothing) {
    start();
    press("PrivacyLink");
    EXPECT_EQ(world.engine().device().lastOpenedURL(), GameSettings::Text("links.privacyPolicy"));
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(world.engine().device().lastOpenedURL().empty());
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(settings().hasKey(GDPRScript::kChoiceMadeKey));
    EXPECT_FALSE(settings().hasKey(GDPRScript::kAcceptedKey));
    EXPECT_TRUE(video->metaData.empty());
    // Beyond the two-second wait, so opening the policy can't have counted as a choice.
    world.stepSeconds(5.0);
    EXPECT_EQ(scene(), "Consent");
}

}  // namespace
