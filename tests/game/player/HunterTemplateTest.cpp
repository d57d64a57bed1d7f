/*
 * Builds the complete hunter from its template and checks how its parts are joined: the body on
 * the ground, the two cameras, the animators and the HUD. The first test runs without a HUD; the
 * second makes one first and expects the hunter to point at that HUD's own widgets. Both let a
 * second pass before looking, so that start-up and the short drop to the ground are over.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Hunter.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/weaponselector.h"
#include "tests/game/player/HunterFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

TEST(HunterTemplate, StandsOnTheGroundLookingAheadWithTheWeaponCameraOverTheView) {
    TestEngine te;
    SceneObject& ground = te.make("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {100, 1, 100};
    // Made 5 cm above the ground, so it has to land by itself. The template's origin is at the
    // feet, hence a height near 0 below.
    SceneObject& hunter = instantiate(hunterTemplate(), {0, 0.05f, 0});
    te.stepSeconds(1.0);
    auto* body = hunter.getComponent<playercontroller>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->controller->isGrounded());
    EXPECT_NEAR(hunter.transform().position().y, 0.0f, 0.05f);
    const Transform& view = body->mycamera->transform();
    EXPECT_NEAR(view.position().y, 1.75f, 0.1f);
    EXPECT_NEAR(view.forward().y, 0.0f, 1e-3f);
    // The weapon camera draws over the view with its own field of view and only the first-person layer.
    const auto* weaponCamera = view.sceneObject().findChild("WeaponCamera")->getComponent<Camera>();
    const auto* viewCamera = view.sceneObject().getComponent<Camera>();
    EXPECT_GT(weaponCamera->depth, viewCamera->depth);
    EXPECT_EQ(weaponCamera->clearFlags, Camera::ClearFlags::Depth);
    EXPECT_EQ(weaponCamera->cullingMask, LayerMask::of(HunterLayers::FirstPerson));
    // The view leaves that layer out, or the weapon would be drawn by both cameras.
    EXPECT_EQ(viewCamera->cullingMask & LayerMask::of(HunterLayers::FirstPerson), 0u);
    EXPECT_EQ(body->weaponanimator->sceneObject().name(), "WeaponRoot");
    EXPECT_NE(body->headanimator.get(), nullptr);
}

}  // namespace

namespace {

TEST(HunterTemplate, TakesTheHudsCrosshairReadoutsPainFlashAndZoomButton) {
    TestEngine te;
    SceneObject& hudObject = te.make("Hud");
    // Kept inactive while its fields are filled, so that the controller becomes active with all of
    // them set.
    hudObject.setActive(false);
    auto& hud = hudObject.addComponent<HUDMenuController>();
    hud.AIM = te.make("Crosshair");
    hud.ammoText = te.make("Ammo").addComponent<Text>();
    hud.grenadeText = te.make("Grenades").addComponent<Text>();
    hud.painflashtexture = te.make("Flash").addComponent<Image>();
    SceneObject& zoom = te.make("Zoom");
    zoom.setActive(false);
    hud.TapOnZoomButton = zoom;
    hudObject.setActive(true);
    SceneObject& hunter = instantiate(hunterTemplate(), {0, 0.05f, 0});
    te.stepSeconds(1.0);
    const auto* selector = hunter.getComponent<weaponselector>();
    // Compares identity, not content: the hunter must hold the HUD's own objects.
    EXPECT_EQ(selector->AIM.get(), hud.AIM.get());
    EXPECT_EQ(selector->ammotext.get(), hud.ammoText.get());
    EXPECT_EQ(selector->grenadetext.get(), hud.grenadeText.get());
    EXPECT_EQ(hunter.getComponent<playercontroller>()->painflashtexture.get(), hud.painflashtexture.get());
    EXPECT_EQ(hud.ammoText->text(), "1 / 200");  // the bow's arrow and its quiver
    EXPECT_TRUE(zoom.activeSelf());              // the bow uses the zoom button
}

}  // namespace
