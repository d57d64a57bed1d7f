#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/TapOnZoomButton.h"
#include "game/player/playerrotate.h"
#include "tests/game/player/HunterFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

struct PitchCase {
    const char* name;
    float mouseY;
    float limit;
};

class LookPitch : public HunterTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(LookPitch, StopsAtTheLimitAndAKickBeyondItLastsOneFrame) {
    input().setAxis("Mouse Y", GetParam().mouseY);
    te.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(look->rotationY, GetParam().limit);
    // Our positive pitch looks up, as rotationY does.
    EXPECT_NEAR(glm::degrees(glm::asin(view->transform().forward().y)), GetParam().limit, 0.01f);

    input().setAxis("Mouse Y", 0.0f);
    look->dorecoil(600.0f);
    EXPECT_GT(look->rotationY, GetParam().limit);
    te.step(1);
    EXPECT_FLOAT_EQ(look->rotationY, std::min(GetParam().limit + 600.0f * float(te.dt()) * 20.0f, 70.0f));
}

INSTANTIATE_TEST_SUITE_P(Player, LookPitch,
                         ::testing::Values(PitchCase{"Up", 60.0f, 70.0f}, PitchCase{"Down", -60.0f, -70.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AimCase {
    const char* name;
    bool aim;
    float degreesPerSecond;  // with a look axis of 60
};

class LookSpeed : public HunterTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(LookSpeed, AimingLooksThreeTimesSlower) {
    player->addComponent<playerrotate>();
    input().setButton("Aim", GetParam().aim);
    input().setAxis("Mouse X", 60.0f);
    input().setAxis("Mouse Y", 60.0f);
    te.stepSeconds(0.25);
    const float expected = GetParam().degreesPerSecond * 0.25f;
    // A turn to the right is a negative yaw of ours.
    EXPECT_NEAR(360.0f - player->transform().localEulerAngles().y, expected, 0.01f);
    EXPECT_NEAR(look->rotationY, expected, 0.01f);
    const glm::vec3 body = player->transform().localEulerAngles();
    EXPECT_NEAR(body.x, 0.0f, 1e-3f);
    EXPECT_NEAR(body.z, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Player, LookSpeed,
                         ::testing::Values(AimCase{"Normal", false, 180.0f}, AimCase{"Aiming", true, 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterTest, PointerIsCapturedOnlyWhileTheHudIsShown) {
    te.step(1);
    EXPECT_TRUE(input().pointerCaptured());  // no level: a sandbox keeps it
    SceneObject& hud = te.make("Hud");
    auto& controller = hud.addComponent<HUDMenuController>();
    hud.setActive(false);
    te.step(1);
    EXPECT_TRUE(input().pointerCaptured());  // a stage without the forest's level master never shows it
    SceneObject& level = te.make("GameMaster");
    level.setActive(false);
    controller._gameMaster = level.addComponent<GameMaster>();
    te.step(1);
    EXPECT_FALSE(input().pointerCaptured());  // in a forest level, a pause or end screen is up
    hud.setActive(true);
    te.step(1);
    EXPECT_TRUE(input().pointerCaptured());
    look->stop = true;  // Escape let the pointer go to click the pause button
    te.step(1);
    EXPECT_FALSE(input().pointerCaptured());
    look->setEnabled(false);  // the pause freezes the look
    EXPECT_FALSE(input().pointerCaptured());
    look->setEnabled(true);  // resumed: the view takes the pointer again
    te.step(1);
    EXPECT_TRUE(input().pointerCaptured());
}

class ZoomButton : public HunterTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomButton, ShownForTheBowAndTheSpinningGunOnly) {
    SceneObject& button = te.make("ZoomButton");
    SceneObject& weapon = *selector->Weapons[GetParam()];
    weapon.addComponent<TapOnZoomButton>().zoomButton = button;
    selector->currentWeapon = GetParam();
    weapon.setActive(true);
    EXPECT_EQ(button.activeSelf(), GetParam() == 0 || GetParam() == 3);
}

INSTANTIATE_TEST_SUITE_P(Player, ZoomButton, ::testing::Values(0, 1, 2, 3));

}  // namespace
