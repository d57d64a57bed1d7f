// The companions: each is an object under the weapon root with a rig its one clip keys, shown only while
// a weapon runs its action (the grenade throw or the knife swipe) and hidden again after the clip.

#include "game/content/HunterCompanions.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "game/content/HunterMesh.h"
#include "game/content/HunterProjectiles.h"
#include "game/player/FirstPersonWeapon.h"
#include "game/player/GrenadeThrow.h"
#include "game/player/KnifeMelee.h"
#include "game/player/raycastfire.h"
#include "game/player/weaponselector.h"

using namespace ww;

namespace {

using namespace HunterColours;

/// The grenade arm: the hunter's left hand holding a grenade, swung up over the shoulder and forward.
SceneObject& buildThrowArm(Scene& scene, SceneObject& root) {
    SceneObject& arm = scene.createObject("GrenadeThrow", &root);
    SceneObject& armRig = scene.createObject("Rig", &arm);
    HandGrip hold;
    hold.at = {0, 0, 0};
    hold.back = {0.0f, 0.0f, 1.0f};
    hold.around = {1.0f, 0.0f, 0.0f};
    hold.radius = 0.032f;
    hold.elbow = {-0.05f, -0.32f, 0.25f};
    firstPersonPart(armRig, "Hand", HunterMesh().grenade().hand(hold));
    auto& clips = arm.addComponent<AnimationPlayer>();
    auto swing = std::make_shared<AnimationClip>("throwstuff", 0.6f, WrapMode::Once);
    swing->positionKey("Rig", 0.0f, {-0.2f, -0.4f, -0.5f})
        .positionKey("Rig", 0.25f, {-0.12f, 0.02f, -0.38f})
        .positionKey("Rig", 0.6f, {0.0f, -0.3f, -0.8f});
    swing->rotationKeyEuler("Rig", 0.0f, {-30, 0, 0})
        .rotationKeyEuler("Rig", 0.25f, {35, 0, -10})
        .rotationKeyEuler("Rig", 0.6f, {-60, 0, 10});
    clips.addClip(swing);
    return arm;
}

/// The knife hand: a hunting knife in the right hand, slashed across the view from the right shoulder
/// down to the left, a pale streak following the blade through the stroke.
SceneObject& buildKnife(Scene& scene, SceneObject& root) {
    SceneObject& knife = scene.createObject("Knife", &root);
    SceneObject& knifeRig = scene.createObject("Rig", &knife);
    HunterMesh blade;
    blade.box({0.026f, 0.03f, 0.105f}, kLeather, {0, 0, 0.0f});
    for (float z : {-0.03f, 0.0f, 0.03f})
        blade.box({0.028f, 0.032f, 0.006f}, kDarkWood, {0, 0, z});
    blade.box({0.034f, 0.05f, 0.01f}, kSteel, {0, 0.004f, -0.057f});
    blade.tube({{{0, 0.004f, -0.062f}, 0.003f, 0.02f},
                {{0, 0.006f, -0.14f}, 0.0025f, 0.017f},
                {{0, -0.004f, -0.2f}, 0.0015f, 0.009f},
                {{0, 0.01f, -0.235f}, 0.001f, 0.002f}},
               {0.78f, 0.8f, 0.83f, 1}, 4);
    HandGrip grip;
    grip.axis = {0.0f, 0.0f, -1.0f};
    grip.back = {1.0f, 0.0f, 0.0f};
    grip.around = {0.0f, -1.0f, 0.0f};
    grip.radius = 0.016f;
    grip.elbow = {0.14f, -0.26f, 0.34f};
    firstPersonPart(knifeRig, "Hand", blade.hand(grip));
    // The streak: a thin curved band along the blade's path, shown only through the stroke.
    SceneObject& streak = scene.createObject("Streak", &knife);
    HunterMesh arc;
    std::vector<LoftRing> path;
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8.0f;
        path.push_back({{0.3f - 0.6f * t, 0.12f - 0.32f * t + 0.12f * std::sin(t * 3.14159f), -0.62f},
                        0.003f + 0.022f * std::sin(t * 3.14159f),
                        0.001f});
    }
    arc.tube(path, {0.93f, 0.95f, 0.97f, 1}, 4);
    firstPersonPart(streak, "Band", arc, {0, 0, 0}, {0, 0, 0}, true);
    streak.transform().setLocalScale(glm::vec3(0.0f));
    auto& clips = knife.addComponent<AnimationPlayer>();
    auto swipe = std::make_shared<AnimationClip>("melee", 0.45f, WrapMode::Once);
    swipe->positionKey("Rig", 0.0f, {0.3f, 0.02f, -0.38f})
        .positionKey("Rig", 0.08f, {0.24f, 0.06f, -0.45f})
        .positionKey("Rig", 0.2f, {-0.18f, -0.2f, -0.5f})
        .positionKey("Rig", 0.45f, {0.25f, -0.45f, -0.35f});
    swipe->rotationKeyEuler("Rig", 0.0f, {25, 30, -60})
        .rotationKeyEuler("Rig", 0.08f, {20, 40, -55})
        .rotationKeyEuler("Rig", 0.2f, {-5, -45, -70})
        .rotationKeyEuler("Rig", 0.45f, {-30, 20, -30});
    swipe->scaleKey("Streak", 0.0f, glm::vec3(0.0f))
        .scaleKey("Streak", 0.09f, glm::vec3(0.0f))
        .scaleKey("Streak", 0.13f, glm::vec3(1.0f))
        .scaleKey("Streak", 0.22f, glm::vec3(1.0f))
        .scaleKey("Streak", 0.26f, glm::vec3(0.0f));
    clips.addClip(swipe);
    return knife;
}

}  // namespace

void equipCompanions(SceneObject& root, SceneObject& player, weaponselector& selector, raycastfire& firer) {
    Scene& scene = root.scene();
    SceneObject& view = *player.findChild("Head/ViewCamera");
    SceneObject& arm = buildThrowArm(scene, root);
    auto& thrower = arm.addComponent<GrenadeThrow>();
    thrower.grenade = &HunterProjectiles::grenade();
    thrower.view = view;
    thrower.inventory = selector;

    SceneObject& knife = buildKnife(scene, root);
    auto& blade = knife.addComponent<KnifeMelee>();
    blade.view = view;
    blade.impacts = firer;
    blade.mask = firer.mask;

    for (Ref<SceneObject>& slot : selector.Weapons) {
        auto* w = slot->getComponent<FirstPersonWeapon>();
        w->throwCompanion = arm;
        w->meleeCompanion = knife;
    }
    arm.setActive(false);
    knife.setActive(false);
}
