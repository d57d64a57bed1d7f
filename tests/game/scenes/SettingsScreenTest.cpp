/*
 * Exercises the main menu's settings screen: its scrollbars and toggles, how it shows stored
 * values, and its way back to the consent panel. The fixture loads the real menu scene and opens
 * the screen through Activate. Tests then work the controls directly or press widgets by path, and
 * compare the outcome with ComfortSettings, the settings store, the shown texts and a recording
 * video network.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAutomation.h"
#include "game/ads/GDPRScript.h"
#include "game/menus/SettingsMenuController.h"
#include "game/player/ComfortSettings.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/RecordingVideoNetwork.h"

using namespace ww;
using Toggle = SettingsMenuController::Toggle;

namespace {

/// The main menu's own settings screen, opened.
class SettingsScreen : public test::ProfileFixture {
protected:
    SettingsScreen() {
        startUi(world.engine());
        registerGameScenes(world.engine().scenes());
        world.engine().scenes().loadNow("MainMenu");
        world.step();
        settings = findObject("Canvas/Settings")->getComponent<SettingsMenuController>();
        settings->Activate();
        world.step();
    }

    // The toggle's state is read from its Label child, so the tests check what a player would see
    // and not only the stored value.
    std::string toggleText(Toggle toggle) const {
        return settings->toggleButtons[toggle]
            ->sceneObject()
            .findChild("Label")
            ->getComponent<Text>()
            ->text();
    }

    SettingsMenuController* settings = nullptr;
};

// One control's case: change works the control, and setting reads the value back. Toggles are read
// as 0 or 1 in a float, so they share one test body with the scrollbars.
struct ControlCase {
    const char* name;
    std::function<void(SettingsMenuController&)> change;
    std::function<float()> setting;
    float before, after;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsControls : public SettingsScreen, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SettingsControls, EachControlChangesItsSetting) {
    const ControlCase& c = GetParam();
    // Checking the starting value first proves that the change made the difference, and that the
    // case starts from the default it assumes.
    EXPECT_FLOAT_EQ(c.setting(), c.before);
    c.change(*settings);
    EXPECT_FLOAT_EQ(c.setting(), c.after);
}

// The cases are built before any settings screen exists, so the scrollbar is named by a pointer to
// member and looked up on the controller only when the change runs.
std::function<void(SettingsMenuController&)> slide(Ref<Scrollbar> SettingsMenuController::*bar, float value) {
    return [bar, value](SettingsMenuController& s) { (s.*bar)->setValue(value); };
}

std::function<void(SettingsMenuController&)> press(Toggle toggle) {
    return [toggle](SettingsMenuController& s) { s.toggleButtons[toggle]->click(); };
}

// A scrollbar's 0 to 1 spans the setting's own range: look speed runs from 0.5 to 2 and field of
// view from 0.75 to 1.25. Head bob is the toggle that starts on, so its click goes from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Comfort, SettingsControls,
    ::testing::Values(
        ControlCase{"LookSpeedFull", slide(&SettingsMenuController::lookSensitivityScrollbar, 1.0f),
                    ComfortSettings::lookSensitivity, 1.0f, 2.0f},
        ControlCase{"LookSpeedLeast", slide(&SettingsMenuController::lookSensitivityScrollbar, 0.0f),
                    ComfortSettings::lookSensitivity, 1.0f, 0.5f},
        ControlCase{"FieldOfViewWidest", slide(&SettingsMenuController::fieldOfViewScrollbar, 1.0f),
                    ComfortSettings::fieldOfViewScale, 1.0f, 1.25f},
        ControlCase{"FieldOfViewNarrowest", slide(&SettingsMenuController::fieldOfViewScrollbar, 0.0f),
                    ComfortSettings::fieldOfViewScale, 1.0f, 0.75f},
        ControlCase{"InvertLook", press(SettingsMenuController::InvertLook),
                    [] { return float(ComfortSettings::invertLook()); }, 0.0f, 1.0f},
        ControlCase{"HeadBob", press(SettingsMenuController::HeadBob),
                    [] { return float(ComfortSettings::headBob()); }, 1.0f, 0.0f},
        ControlCase{"LeftHandedTouch", press(SettingsMenuController::LeftHandedTouch),
                    [] { return float(ComfortSettings::leftHandedTouch()); }, 0.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreen, ToggleShowsWhatItHoldsAndFlipsBack) {
    EXPECT_EQ(toggleText(SettingsMenuController::HeadBob), "ON");
    settings->toggleButtons[SettingsMenuController::HeadBob]->click();
    EXPECT_EQ(toggleText(SettingsMenuController::HeadBob), "OFF");
    EXPECT_EQ(settings->toggleButtons[SettingsMenuController::HeadBob]->getComponent<Image>()->color(),
              settings->offColour);
    // If the two colours were equal, the colour check above would hold for either state and prove
    // nothing.
    EXPECT_NE(settings->onColour, settings->offColour);
    settings->toggleButtons[SettingsMenuController::HeadBob]->click();
    EXPECT_EQ(toggleText(SettingsMenuController::HeadBob), "ON");
    EXPECT_TRUE(ComfortSettings::headBob());
}

TEST_F(SettingsScreen, OpeningShowsTheStoredSettings) {
    SettingsStore& store = world.engine().settings();
    store.setFloat(ComfortSettings::kLookSensitivity, 2.0f);
    store.setFloat(ComfortSettings::kFieldOfView, 0.75f);
    store.setInt(ComfortSettings::kInvertLook, 1);
    // The values were written straight to the store, past the controls, so the screen is closed
    // and opened again to show them.
    settings->sceneObject().setActive(false);
    settings->Activate();
    // This is the reverse of the mapping used when sliding: a stored look speed of 2 puts the bar
    // at 1, and a field of view of 0.75 puts it at 0.
    EXPECT_FLOAT_EQ(settings->lookSensitivityScrollbar->value(), 1.0f);
    EXPECT_FLOAT_EQ(settings->fieldOfViewScrollbar->value(), 0.0f);
    EXPECT_EQ(toggleText(SettingsMenuController::InvertLook), "ON");
    EXPECT_EQ(toggleText(SettingsMenuController::LeftHandedTouch), "OFF");
}

TEST_F(SettingsScreen, PrivacyReopensTheConsentPanelToChangeTheChoiceWithoutLeaving) {
    SettingsStore& store = world.engine().settings();
    // The test starts from a player who has already chosen and accepted, which is why the first
    // pass expects the panel to say that personalised ads are allowed.
    store.setInt(GDPRScript::kChoiceMadeKey, 1);
    store.setInt(GDPRScript::kAcceptedKey, 1);
    // The services take ownership of the network; the returned reference is cast back to the
    // recording type so that its metadata can be read later.
    auto& video = static_cast<test::RecordingVideoNetwork&>(
        world.engine().services().provide<VideoAdNetwork>(std::make_unique<test::RecordingVideoNetwork>()));
    // Inside this test the lambda hides the file's press(Toggle); it takes a path below
    // Canvas/Settings and reports why a press failed.
    const auto press = [](const std::string& path) {
        std::string why;
        EXPECT_TRUE(pressWidget("Canvas/Settings/" + path, why)) << path << ": " << why;
    };
    SceneObject* panel = findObject("Canvas/Settings/PrivacyPenal");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // The order matters: the text expected in each pass describes the choice left by the one
    // before. Rejecting comes first, against the stored acceptance, and accepting then finds the
    // rejection.
    for (const auto& [button, accepted, metadata, before] :
         {std::tuple{"RejectButton", 0, "false", "YOU NOW ALLOW PERSONALISED ADS"},
          std::tuple{"AcceptButton", 1, "true", "YOU NOW SEE LESS PERSONAL ADS"}}) {
        SCOPED_TRACE(button);
        press("Panel/PrivacyButton");
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(widgetText("Canvas/Settings/PrivacyPenal/Box/Choice"), before);
        press(std::string("PrivacyPenal/Box/") + button);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(video.metaData["gdpr/consent"], metadata);
        // A second store opened on the same path reads what reached the disk, not what the
        // engine's store holds in memory. The -1 default tells a missing key from a stored 0.
        SettingsStore onDisk;
        onDisk.open(store.path());
        EXPECT_EQ(onDisk.getInt(GDPRScript::kAcceptedKey, -1), accepted);
        EXPECT_EQ(onDisk.getInt(GDPRScript::kChoiceMadeKey), 1);
        // Runs one second past the panel's move-on delay, so a scene change on that timer would
        // have happened by the time the scene is checked.
        world.stepSeconds(GDPRScript::kMoveOnSeconds + 1.0);
        EXPECT_EQ(world.engine().scenes().activeScene().name(), "MainMenu");
        EXPECT_TRUE(settings->sceneObject().activeSelf()) << "the settings screen stays up";
    }
}

}  // namespace
