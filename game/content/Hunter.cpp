// The hunter's hierarchy:
//
//   Player            capsule, playercontroller, playerrotate, the two audio sources
//     Head            animator: the head bob (moves everything the hunter sees)
//       ViewCamera    the main camera, camerarotate (pitch), the audio listener
//         WeaponCamera  depth-only camera over the view, first-person layer only, its own field of view
//           WeaponRoot  animator: the weapon bob; the four weapons hang below it (HunterWeapons)
//         rayfirer    the guns' hit-scan firer at the view's centre
//
// Both bobbing animators share one state layout (idle, walk, run, air) driven by the body's "speed",
// "grounded" and "jump" parameters; only the size of the sway differs.

#include "game/content/Hunter.h"
#include "game/content/HunterWeapons.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"

using namespace ww;

namespace {

/// How far a bobbing part sways: metres up and down and side to side, and degrees of roll.
struct Sway {
    float lift, side, roll;
};

/// One pass of two steps: down at each footfall, side to side once, rolling with the side sway.
std::shared_ptr<const AnimationClip> stepClip(const char* name, float length, Sway sway) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    const float q = length / 4.0f;
    for (int i = 0; i <= 4; ++i) {
        const float side = i == 1 ? 1.0f : i == 3 ? -1.0f : 0.0f;
        const float lift = (i % 2 == 0 ? -1.0f : 1.0f) * sway.lift;
        clip->positionKey("", q * float(i), {side * sway.side, lift, 0.0f});
        clip->rotationKeyEuler("", q * float(i), {0.0f, 0.0f, -side * sway.roll});
    }
    return clip;
}

/// A slow breath while standing still.
std::shared_ptr<const AnimationClip> breathClip(float lift) {
    auto clip = std::make_shared<AnimationClip>("idle", 3.0f);
    clip->positionKey("", 0.0f, {0, 0, 0})
        .positionKey("", 1.5f, {0, lift, 0})
        .positionKey("", 3.0f, {0, 0, 0});
    clip->rotationKeyEuler("", 0.0f, {0, 0, 0});
    return clip;
}

/// Held still in the air, a little raised, as the legs tuck.
std::shared_ptr<const AnimationClip> airClip(float lift) {
    auto clip = std::make_shared<AnimationClip>("air", 0.5f);
    clip->positionKey("", 0.0f, {0, lift, 0}).rotationKeyEuler("", 0.0f, {0, 0, 0});
    return clip;
}

/// The bobbing controller: walk from a speed of 0.5 m/s, run from 5.5 m/s, air while off the ground.
void addBob(SceneObject& part, Sway walk, Sway run) {
    auto& animator = part.addComponent<Animator>();
    animator.addParameter("jump", Animator::Parameter::Bool);
    animator.addParameter("grounded", Animator::Parameter::Bool, 1.0f);
    animator.addParameter("speed", Animator::Parameter::Float);
    animator.addState("idle", breathClip(walk.lift * 0.25f));
    animator.addState("walk", stepClip("walk", 1.0f, walk));
    animator.addState("run", stepClip("run", 0.62f, run));
    animator.addState("air", airClip(walk.lift));
    animator.addTransition("idle", "walk", 0.25f).when("speed", Animator::Compare::Greater, 0.5f);
    animator.addTransition("walk", "idle", 0.3f).when("speed", Animator::Compare::Less, 0.3f);
    animator.addTransition("walk", "run", 0.25f).when("speed", Animator::Compare::Greater, 5.5f);
    animator.addTransition("run", "walk", 0.25f).when("speed", Animator::Compare::Less, 5.0f);
    animator.addTransition("", "air", 0.15f).when("grounded", Animator::Compare::IfNot);
    animator.addTransition("air", "idle", 0.15f).when("grounded", Animator::Compare::If);
}

SceneObject& buildHunter(Scene& scene) {
    SceneObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.setLayer(HunterLayers::Body);
    auto& capsule = player.addComponent<CharacterCapsule>();
    capsule.radius = 0.4f;
    capsule.stepOffset = 0.35f;
    auto& loop = player.addComponent<AudioSource>();
    loop.setClip(synth::preset("footstepWalk"));
    auto& oneShots = player.addComponent<AudioSource>();

    SceneObject& head = scene.createObject("Head", &player);
    addBob(head, {0.035f, 0.02f, 0.4f}, {0.07f, 0.04f, 0.9f});

    SceneObject& view = scene.createObject("ViewCamera", &head);
    view.setTag("MainCamera");
    view.transform().setLocalPosition({0.0f, 1.75f, 0.0f});
    auto& camera = view.addComponent<Camera>();
    camera.fieldOfView = 65.0f;
    camera.nearClip = 0.05f;
    camera.cullingMask &= ~LayerMask::of(HunterLayers::FirstPerson);
    view.addComponent<camerarotate>();
    view.addComponent<AudioListener>();

    SceneObject& weaponView = scene.createObject("WeaponCamera", &view);
    auto& weaponCamera = weaponView.addComponent<Camera>();
    weaponCamera.fieldOfView = 52.0f;
    weaponCamera.nearClip = 0.01f;
    weaponCamera.farClip = 10.0f;
    weaponCamera.depth = 1.0f;
    weaponCamera.clearFlags = Camera::ClearFlags::Depth;
    weaponCamera.cullingMask = LayerMask::of(HunterLayers::FirstPerson);

    SceneObject& weaponRoot = scene.createObject("WeaponRoot", &weaponView);
    addBob(weaponRoot, {0.012f, 0.012f, 1.2f}, {0.025f, 0.03f, 2.5f});

    auto& body = player.addComponent<playercontroller>();
    body.mycamera = view;
    body.recoilCamera = view;
    body.weaponroot = weaponRoot;
    body.head = head;
    body.mask = ~(LayerMask::of(HunterLayers::Body) | LayerMask::of(HunterLayers::FirstPerson));
    body.myAudioSource = loop;
    body.myAudioSource2 = oneShots;
    body.walkloop = synth::preset("footstepWalk");
    body.runloop = synth::preset("footstepRun");
    body.crouchloop = synth::preset("footstepCrouch");
    body.climbloop = synth::preset("climbLoop");
    body.jumpclip = synth::preset("jump");
    body.landclip = synth::preset("land");
    body.hurtsounds = {synth::preset("hurt0"), synth::preset("hurt1"), synth::preset("hurt2"),
                       synth::preset("hurt3")};
    body.falldamage = 10.0f;
    // A jump of about 0.75 m under the body's gravity of 20 (the component's own 2 m/s is a 0.1 m hop).
    body.jumpHeight = 5.5f;
    player.addComponent<playerrotate>();
    equipHunter(scene, player);
    return player;
}

}  // namespace

const Template& hunterTemplate() {
    static const Template hunter{"Hunter", buildHunter};
    return hunter;
}
