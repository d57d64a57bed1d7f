// The first-person weapons. Each weapon object is laid out the same way:
//
//   Bow               the weapon component, its AnimationPlayer and AudioSource, the run-tilt Animator
//     Model           moved by the pose (rest, aimed, lowered, running)
//       Tilt          keyed by the run-tilt clip while the hunter runs
//         Rig         keyed by the clips (ready, fire, reload, hide, ...), so no clip fights another
//           Hold      how the hands hold the weapon (turned a little, the bow canted)
//             parts   low-poly meshes on the first-person layer, drawn only by the weapon camera
//
// Positions are in the weapon camera's space (-Z ahead, +X right, +Y up), in metres. A weapon's rate of
// fire is its fire clip: the clip lasts fireAnimSpeed / rate seconds, played at fireAnimSpeed.

#include "game/content/HunterWeapons.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/Synth.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/Hunter.h"
#include "game/content/HunterCompanions.h"
#include "game/content/HunterMesh.h"
#include "game/content/HunterProjectiles.h"
#include "game/content/Impacts.h"
#include "game/content/Weapons.h"
#include "game/core/DataCentre.h"
#include "game/player/ManageBullets.h"
#include "game/player/MyWeaponSettings.h"
#include "game/player/TapOnZoomButton.h"
#include "game/player/bow.h"
#include "game/player/camerarotate.h"
#include "game/player/crossbow.h"
#include "game/player/machinegun.h"
#include "game/player/minigun.h"
#include "game/player/playercontroller.h"
#include "game/player/raycastfire.h"
#include "game/player/weaponselector.h"

using namespace ww;

namespace {

using namespace HunterColours;

/// Weapon camera's field of view at rest and aimed: wide enough that a weapon held at arm's length shows
/// whole with the hands round it; aiming narrows it in the same ratio as the view's.
constexpr float kWeaponFov = 52.0f, kWeaponAimFov = 36.0f;

/// An empty marker at `at` (where a projectile or shell leaves).
SceneObject& marker(Scene& scene, SceneObject& parent, const char* name, glm::vec3 at) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

/// A right hand on a pistol grip at `at` leaning back by `lean` degrees, its index finger along the trigger.
HandGrip pistolGrip(glm::vec3 at, float lean, glm::vec3 elbow) {
    const float a = glm::radians(lean);
    HandGrip g;
    g.at = at;
    g.axis = {0.0f, std::cos(a), -std::sin(a)};
    g.back = {1.0f, 0.0f, 0.0f};
    g.around = {0.0f, std::sin(a) * -1.0f, -std::cos(a)};
    g.elbow = elbow;
    g.triggerFinger = true;
    return g;
}

/// A left hand under a fore-end running along -Z through `at`: palm up, fingers round its right side.
HandGrip foreEnd(glm::vec3 at, float radius, glm::vec3 elbow) {
    HandGrip g;
    g.at = at;
    g.axis = {0.0f, 0.0f, -1.0f};
    g.back = {0.0f, -1.0f, 0.0f};
    g.around = {1.0f, 0.0f, 0.0f};
    g.elbow = elbow;
    g.radius = radius;
    return g;
}

struct WeaponParts {
    SceneObject* weapon;
    SceneObject* model;
    SceneObject* rig;
    AudioSource* audio;
    glm::vec3 hold;
};

/// The weapon object with its model and rig (held turned by `hold`, Euler degrees), and its sound source
/// (before the weapon component, so the source is enabled by the time the weapon plays its ready sound).
WeaponParts weaponObject(Scene& scene, SceneObject& root, const char* name, glm::vec3 hold) {
    SceneObject& weapon = scene.createObject(name, &root);
    SceneObject& model = scene.createObject("Model", &weapon);
    SceneObject& tilt = scene.createObject("Tilt", &model);
    SceneObject& rig = marker(scene, scene.createObject("Rig", &tilt), "Hold", {0, 0, 0});
    rig.transform().setLocalEulerAngles(hold);
    // Each weapon shows or hides the HUD's zoom button as it comes out.
    weapon.addComponent<TapOnZoomButton>();
    return {&weapon, &model, &rig, &weapon.addComponent<AudioSource>(), hold};
}

/// A clip of the rig passing through `poses` (time, position, Euler degrees), played once.
struct RigKey {
    float time;
    glm::vec3 position, euler;
};

/// The path of a weapon's rig, which its clips key.
constexpr const char* kRig = "Model/Tilt/Rig";

std::shared_ptr<AnimationClip> rigClip(const char* name, const std::vector<RigKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(name, keys.back().time, WrapMode::Once);
    for (const RigKey& k : keys) {
        clip->positionKey(kRig, k.time, k.position);
        clip->rotationKeyEuler(kRig, k.time, k.euler);
    }
    return clip;
}

/// The tilt clips, played by an Animator on the weapon from the pose's "running" and "aiming" parameters.
/// Running ("runtilt"), the weapon swings down and aside by `tilt` (Euler degrees) and `drop` (metres),
/// rocking with the hunter's stride (the run bob's 0.62 s), and comes back up when he stops. Aimed
/// ("aimed"), it turns straight (undoing `hold`, how the hands hold it at rest) so its sights line up.
void addTiltClips(SceneObject& weapon, glm::vec3 tilt, glm::vec3 drop, glm::vec3 hold) {
    auto& animator = weapon.addComponent<Animator>();
    animator.addParameter("running", Animator::Parameter::Bool);
    animator.addParameter("aiming", Animator::Parameter::Bool);
    auto still = [](const char* name, glm::quat turn) {
        auto clip = std::make_shared<AnimationClip>(name, 1.0f);
        clip->positionKey("Model/Tilt", 0.0f, glm::vec3(0.0f)).rotationKey("Model/Tilt", 0.0f, turn);
        return clip;
    };
    constexpr float kStride = 0.62f;
    auto run = std::make_shared<AnimationClip>("runtilt", kStride);
    for (int i = 0; i <= 4; ++i) {
        // Two footfalls a stride: the weapon dips at each and rocks from one side to the other once.
        const float t = kStride * float(i) / 4.0f;
        const float rock = i == 1 ? 1.0f : i == 3 ? -1.0f : 0.0f;
        const float dip = i % 2 == 0 ? 1.0f : 0.6f;
        run->positionKey("Model/Tilt", t, drop * dip + glm::vec3(0.012f * rock, 0.0f, 0.0f));
        run->rotationKeyEuler("Model/Tilt", t,
                              tilt + glm::vec3(2.0f * (1.0f - dip), 3.0f * rock, 4.0f * rock));
    }
    animator.addState("steady", still("steady", glm::quat(1, 0, 0, 0)));
    animator.addState("runtilt", run);
    animator.addState("aimed", still("aimed", glm::inverse(Transform::fromEuler(hold))));
    animator.addTransition("", "runtilt", 0.2f).when("running", Animator::Compare::If);
    animator.addTransition("", "aimed", 0.2f).when("aiming", Animator::Compare::If);
    animator.addTransition("runtilt", "steady", 0.25f).when("running", Animator::Compare::IfNot);
    animator.addTransition("aimed", "steady", 0.2f).when("aiming", Animator::Compare::IfNot);
}

/// Ready (raised from below), hide (lowered out of view), fire (a kick of `kick` degrees) and reload
/// (lowered and rolled over `reload` seconds).
void addCommonClips(AnimationPlayer& clips, float fire, float kick, float reload) {
    const glm::vec3 rest(0.0f), low(0.0f, -0.28f, 0.08f);
    clips.addClip(rigClip("ready", {{0.0f, low, {-40, 0, 0}}, {0.45f, rest, {0, 0, 0}}}));
    clips.addClip(rigClip("hide", {{0.0f, rest, {0, 0, 0}}, {0.3f, low, {-40, 0, 0}}}));
    clips.addClip(rigClip(
        "fire",
        {{0.0f, rest, {0, 0, 0}}, {fire * 0.2f, {0, 0.005f, 0.02f}, {kick, 0, 0}}, {fire, rest, {0, 0, 0}}}));
    clips.addClip(rigClip("reload", {{0.0f, rest, {0, 0, 0}},
                                     {reload * 0.25f, {-0.03f, -0.12f, 0.04f}, {-20, 0, 28}},
                                     {reload * 0.75f, {-0.03f, -0.12f, 0.04f}, {-18, 4, 30}},
                                     {reload, rest, {0, 0, 0}}}));
}

/// The fields every weapon takes from the hunter and the catalogue.
void wireWeapon(FirstPersonWeapon& w, const WeaponParts& parts, SceneObject& player, int slot) {
    const Weapon& row = Weapons::inSlot(slot);
    w.player = player;
    w.model = *parts.model;
    auto* view = player.findChild("Head/ViewCamera");
    w.cameracontroller = view->getComponent<camerarotate>();
    w.mainCamera = view->getComponent<Camera>();
    w.weaponCamera = view->findChild("WeaponCamera")->getComponent<Camera>();
    w.audioSource = *parts.audio;
    w.readySound = synth::preset("weaponSwitch");
    w.reloadSound = synth::preset("reload");
    w.emptySound = synth::preset("emptyClick");
    w.currentammo = row.magazine;
    w.ammo = row.reserve;
}

float fireClipLength(const FirstPersonWeapon& w, int slot) {
    return w.fireAnimSpeed / Weapons::inSlot(slot).rate;
}

/// The bow being drawn: the creak of the limbs bending, a band of noise rising in pitch, over the string's
/// low stretch.
AudioClipPtr bowDraw() {
    static const AudioClipPtr clip = [] {
        synth::Recipe r;
        r.name = "bowDraw";
        r.length = 0.45f;
        r.peak = 0.5f;
        synth::Layer creak;
        creak.wave = synth::Wave::Noise;
        creak.length = 0.45f;
        creak.attack = 0.05f;
        creak.hold = 0.3f;
        creak.release = 0.1f;
        creak.filter = synth::Filter::BandPass;
        creak.cutoff = 700.0f;
        creak.cutoffEnd = 1600.0f;
        creak.resonance = 4.0f;
        creak.tremoloRate = 35.0f;
        creak.tremoloDepth = 0.5f;
        synth::Layer stretch;
        stretch.wave = synth::Wave::Triangle;
        stretch.frequency = 140.0f;
        stretch.frequencyEnd = 190.0f;
        stretch.length = 0.45f;
        stretch.gain = 0.3f;
        stretch.attack = 0.08f;
        stretch.hold = 0.25f;
        stretch.release = 0.12f;
        r.layers = {creak, stretch};
        return synth::render(r);
    }();
    return clip;
}

/// The spinning gun's servo: an electric whine over a motor hum, a seamless one-second loop whose pitch
/// follows the spin.
AudioClipPtr servoLoop() {
    static const AudioClipPtr clip = [] {
        synth::Recipe r;
        r.name = "servoLoop";
        r.length = 1.0f;
        r.seamlessLoop = true;
        r.peak = 0.6f;
        synth::Layer hum;
        hum.wave = synth::Wave::Saw;
        hum.frequency = 110.0f;
        hum.length = 1.0f;
        hum.hold = 1.0f;
        hum.filter = synth::Filter::LowPass;
        hum.cutoff = 600.0f;
        hum.tremoloRate = 30.0f;
        hum.tremoloDepth = 0.3f;
        synth::Layer whine = hum;
        whine.wave = synth::Wave::Sine;
        whine.frequency = 880.0f;
        whine.gain = 0.35f;
        whine.filter = synth::Filter::None;
        whine.tremoloRate = 0.0f;
        r.layers = {hum, whine};
        return synth::render(r);
    }();
    return clip;
}

/// The view's hit-scan firer, at the view's centre, with an impact for every surface.
raycastfire& buildFirer(Scene& scene, SceneObject& player) {
    SceneObject& firer = scene.createObject("rayfirer", player.findChild("Head/ViewCamera"));
    auto& ray = firer.addComponent<raycastfire>();
    ray.mask = ~(LayerMask::of(HunterLayers::Body) | LayerMask::of(HunterLayers::FirstPerson) |
                 LayerMask::of(kDebrisLayer));
    ray.impactnormal = &Impacts::ground();
    ray.impactconcrete = &Impacts::concrete();
    ray.impactwood = &Impacts::wood();
    ray.impactblood = &Impacts::blood();
    ray.impactwater = &Impacts::water();
    ray.impactmetal = &Impacts::metal();
    ray.impactglass = &Impacts::glass();
    ray.impactmelee = &Impacts::slash();
    return ray;
}

/// The smoke a shot leaves at the muzzle: grey puffs that rise, spread and fade, drawn with the weapon.
ParticleEmitter& muzzleSmoke(Scene& scene, SceneObject& rig, glm::vec3 at) {
    SceneObject& o = scene.createObject("MuzzleSmoke", &rig);
    o.setLayer(HunterLayers::FirstPerson);
    o.transform().setLocalPosition(at);
    auto& smoke = o.addComponent<ParticleEmitter>();
    smoke.burst = 0;
    smoke.speed = {0.1f, 0.4f};
    smoke.spread = 60.0f;
    smoke.gravity = -0.4f;
    smoke.drag = 1.5f;
    smoke.particleLife = {0.5f, 0.9f};
    smoke.startSize = 0.008f;
    smoke.endSize = 0.025f;
    smoke.startColor = {0.62f, 0.62f, 0.6f, 1};
    smoke.endColor = {0.8f, 0.82f, 0.84f, 1};
    return smoke;
}

void wireGun(HitscanGun& g, raycastfire& firer, int slot, SceneObject& muzzle, SceneObject& shellPos) {
    const Weapon& row = Weapons::inSlot(slot);
    g.muzzlesmoke = muzzleSmoke(muzzle.scene(), *muzzle.parent(), muzzle.transform().localPosition());
    g.weaponfirer = firer;
    g.damage = row.damage;
    g.range = row.range;
    g.muzzle = muzzle;
    g.shell = &HunterProjectiles::shell();
    g.shellPos = shellPos;
    muzzle.setActive(false);
}

// --- the four weapons ---------------------------------------------------------------------------------

/// The fields of view and the poses shared by every weapon: at rest, aimed, running, lowered.
void setPoses(FirstPersonWeapon& w, glm::vec3 rest, glm::vec3 aimed, glm::vec3 running) {
    w.weaponnormalFOV = kWeaponFov;
    w.weaponaimFOV = kWeaponAimFov;
    w.normalposition = rest;
    w.aimposition = aimed;
    w.runposition = running;
    w.retractPos = rest + glm::vec3(0.0f, -0.45f, 0.0f);
    // The run-tilt clip carries the running tilt, so the pose adds none.
    w.runXrotation = w.runYrotation = 0.0f;
}

/// One limb of the recurve, from the riser's end out to the tip: it sweeps back towards the archer, then
/// its last hand's breadth curls away again. `up` is +1 for the upper limb, -1 for the lower.
std::vector<LoftRing> recurveLimb(float up) {
    const glm::vec3 path[] = {{0, 0.2f, 0.004f},  {0, 0.3f, 0.03f},   {0, 0.4f, 0.075f}, {0, 0.48f, 0.125f},
                              {0, 0.53f, 0.158f}, {0, 0.57f, 0.162f}, {0, 0.6f, 0.14f},  {0, 0.62f, 0.11f}};
    std::vector<LoftRing> rings;
    for (size_t i = 0; i < std::size(path); ++i) {
        const float t = float(i) / float(std::size(path) - 1);
        rings.push_back({{path[i].x, path[i].y * up, path[i].z}, 0.021f - 0.012f * t, 0.008f - 0.003f * t});
    }
    return rings;
}

/// Where the string leaves each recurve, and the nocking point between.
constexpr glm::vec3 kStringTop(0, 0.55f, 0.168f), kNock(0, 0.07f, 0.168f);
constexpr float kBowDraw = 0.5f;
/// How the bow is held at rest and drawn (Euler degrees).
constexpr glm::vec3 kBowRest(0, -28, 10), kBowDrawn(0, 0, 16);

/// A key of the bow's draw: string halves from each limb to the nock `drawn` metres back.
void drawKeys(AnimationClip& clip, float time, float drawn) {
    const std::string cant = std::string(kRig) + "/Hold/";
    for (float up : {1.0f, -1.0f}) {
        const glm::vec3 from(0, kStringTop.y * up, kStringTop.z);
        const glm::vec3 to = kNock + glm::vec3(0, 0, drawn);
        const glm::vec3 d = to - from;
        const float rest = std::abs(kNock.y - from.y);
        const std::string half = cant + (up > 0 ? "StringTop" : "StringBottom");
        clip.rotationKeyEuler(half, time,
                              {glm::degrees(std::atan2(d.z, std::abs(d.y))) * (up > 0 ? -1.0f : 1.0f), 0, 0});
        clip.scaleKey(half, time, {1, glm::length(d) / rest, 1});
    }
    clip.positionKey(cant + "Arrow", time, glm::vec3(0, 0, drawn));
    clip.rotationKeyEuler(std::string(kRig) + "/Hold", time, glm::mix(kBowRest, kBowDrawn, drawn / kBowDraw));
    clip.positionKey(cant + "DrawHand", time, glm::vec3(0, 0, drawn));
}

void buildBow(Scene& scene, SceneObject& root, SceneObject& player) {
    // Held canted, its top leaning left, as archers hold a bow, and at rest turned so its curves show.
    const WeaponParts parts = weaponObject(scene, root, "Bow", kBowRest);
    SceneObject& cant = *parts.rig;
    HunterMesh body;
    // The riser: a dark wooden handle swelling at the grip, with the arrow shelf cut on its left.
    body.tube({{{0, -0.21f, 0.0f}, 0.013f, 0.018f},
               {{0, -0.12f, 0.006f}, 0.015f, 0.024f},
               {{0, -0.05f, 0.026f}, 0.017f, 0.027f},
               {{0, 0.03f, 0.026f}, 0.017f, 0.027f},
               {{0, 0.06f, 0.004f}, 0.01f, 0.02f},
               {{0, 0.13f, 0.0f}, 0.014f, 0.023f},
               {{0, 0.21f, 0.0f}, 0.013f, 0.018f}},
              kDarkWood, 8);
    body.box({0.036f, 0.075f, 0.05f}, kLeather, {0, -0.01f, 0.028f});
    body.box({0.006f, 0.004f, 0.03f}, kLightWood, {-0.012f, 0.066f, 0.005f});
    for (float up : {1.0f, -1.0f}) {
        body.tube(recurveLimb(up), kLightWood, 6);
        body.rod({0, 0.6f * up, 0.14f}, {0, 0.625f * up, 0.105f}, 0.007f, 0.006f, kDarkWood, 6);
        // The string runs down the curl's belly to where it leaves the limb.
        body.rod({0, 0.612f * up, 0.122f}, {0, kStringTop.y * up, kStringTop.z}, 0.0018f, 0.0018f, kString,
                 4);
    }
    // The bow hand, closed round the grip from the archer's side, its forearm going back to the shoulder.
    HandGrip bowHand;
    bowHand.at = {0, -0.01f, 0.026f};
    bowHand.back = {-0.5f, 0.0f, 0.86f};
    bowHand.around = {-0.86f, 0.0f, -0.5f};
    bowHand.radius = 0.024f;
    bowHand.elbow = {-0.16f, -0.22f, 0.5f};
    body.hand(bowHand);
    firstPersonPart(cant, "Bow", body);
    // The string in two halves from the limbs to the nocking point, each pivoting where it leaves its limb.
    for (float up : {1.0f, -1.0f}) {
        SceneObject& half =
            marker(scene, cant, up > 0 ? "StringTop" : "StringBottom", {0, kStringTop.y * up, kStringTop.z});
        const float length = std::abs(kNock.y - kStringTop.y * up);
        firstPersonPart(half, "String",
                        HunterMesh().rod({0, 0, 0}, {0, -up * length, 0}, 0.0018f, 0.0018f, kString, 4));
    }
    // The nocked arrow and the hand drawing it, moved together by the draw.
    SceneObject& nocked = marker(scene, cant, "Arrow", {0, 0, 0});
    firstPersonPart(nocked, "Shaft", HunterMesh().arrow(kNock + glm::vec3(-0.012f, 0, 0), 0.75f));
    SceneObject& tip = marker(scene, nocked, "Tip", kNock + glm::vec3(-0.012f, 0, -0.75f));
    SceneObject& drawHand = marker(scene, cant, "DrawHand", {0, 0, 0});
    HandGrip draw;
    draw.at = kNock + glm::vec3(0.0f, -0.012f, 0.0f);
    draw.back = {1.0f, 0.0f, 0.0f};
    draw.around = {0.0f, 0.0f, -1.0f};
    draw.radius = 0.004f;
    draw.elbow = kNock + glm::vec3(0.35f, -0.25f, 0.3f);
    firstPersonPart(drawHand, "Hand", HunterMesh().hand(draw));

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<bow>();
    wireWeapon(w, parts, player, 0);
    setPoses(w, {-0.06f, -0.3f, -0.85f}, {-0.07f, -0.13f, -0.8f}, {0.0f, -0.42f, -0.8f});
    // The draw itself turns the bow straight.
    addTiltClips(*parts.weapon, {-12.0f, 18.0f, 20.0f}, {0.02f, -0.05f, 0.02f}, glm::vec3(0.0f));
    w.fireSound = synth::preset("bowRelease");
    w.aimSound = bowDraw();
    w.projectile = &HunterProjectiles::arrow();
    w.projectilePos = tip;
    w.arrow = nocked;
    addCommonClips(clips, fireClipLength(w, 0), 6.0f, 1.0f);
    // Drawing pulls the string back into a V with the arrow and the hand; letting down lets it go again.
    auto aim = std::make_shared<AnimationClip>("aim", 0.45f, WrapMode::Once);
    drawKeys(*aim, 0.0f, 0.0f);
    drawKeys(*aim, 0.45f, kBowDraw);
    auto unaim = std::make_shared<AnimationClip>("unaim", 0.35f, WrapMode::Once);
    drawKeys(*unaim, 0.0f, kBowDraw);
    drawKeys(*unaim, 0.35f, 0.0f);
    clips.addClip(aim);
    clips.addClip(unaim);
}

void buildCrossbow(Scene& scene, SceneObject& root, SceneObject& player) {
    const WeaponParts parts = weaponObject(scene, root, "Crossbow", {2, 8, -2});
    SceneObject& rig = *parts.rig;
    HunterMesh body;
    // The stock: a wooden beam with the steel flight rail on top, a thick butt and a pistol grip.
    body.box({0.046f, 0.05f, 0.46f}, kWood, {0, 0, -0.11f});
    body.box({0.022f, 0.012f, 0.4f}, kSteel, {0, 0.03f, -0.15f});
    body.box({0.006f, 0.004f, 0.4f}, kDark, {0, 0.037f, -0.15f});
    body.tube({{{0, 0.0f, 0.11f}, 0.024f, 0.03f},
               {{0, -0.03f, 0.22f}, 0.026f, 0.055f},
               {{0, -0.04f, 0.3f}, 0.026f, 0.06f}},
              kDarkWood, 8);
    body.box({0.05f, 0.044f, 0.08f}, kSteel, {0, 0.03f, 0.05f});
    body.box({0.012f, 0.03f, 0.014f}, kGunmetal, {0, 0.06f, 0.07f});
    body.box({0.005f, 0.012f, 0.012f}, kGunmetal, {-0.008f, 0.078f, 0.07f});
    body.box({0.005f, 0.012f, 0.012f}, kGunmetal, {0.008f, 0.078f, 0.07f});
    body.box({0.032f, 0.1f, 0.042f}, kDarkWood, {0, -0.07f, 0.09f}, {-15, 0, 0});
    body.box({0.006f, 0.006f, 0.05f}, kSteel, {0, -0.055f, 0.035f});
    body.box({0.005f, 0.022f, 0.006f}, kSteel, {0, -0.038f, 0.045f});
    // The prod: a steel block at the front with two limbs swept back and out, capped at the tips.
    body.box({0.08f, 0.045f, 0.05f}, kGunmetal, {0, 0.015f, -0.36f});
    body.box({0.006f, 0.03f, 0.01f}, kGunmetal, {0, 0.05f, -0.36f});
    constexpr float kTipX = 0.3f, kTipZ = -0.25f;
    for (float side : {1.0f, -1.0f}) {
        body.tube({{{0.035f * side, 0.015f, -0.37f}, 0.012f, 0.022f},
                   {{0.13f * side, 0.015f, -0.355f}, 0.01f, 0.02f},
                   {{0.22f * side, 0.015f, -0.31f}, 0.008f, 0.017f},
                   {{kTipX * side, 0.015f, kTipZ}, 0.007f, 0.014f}},
                  kPolymer, 6);
        body.rod({kTipX * side, 0.0f, kTipZ}, {kTipX * side, 0.03f, kTipZ}, 0.012f, 0.012f, kSteel, 8);
        // Cocked: the string runs from each tip back to the latch.
        body.rod({kTipX * side, 0.015f, kTipZ}, {0.01f * side, 0.04f, 0.01f}, 0.0022f, 0.0022f, kString, 4);
    }
    // The cocking stirrup in front of the prod.
    body.rod({-0.04f, 0.0f, -0.39f}, {-0.045f, -0.06f, -0.45f}, 0.006f, 0.006f, kSteel, 6);
    body.rod({0.04f, 0.0f, -0.39f}, {0.045f, -0.06f, -0.45f}, 0.006f, 0.006f, kSteel, 6);
    body.rod({-0.045f, -0.06f, -0.45f}, {0.045f, -0.06f, -0.45f}, 0.006f, 0.006f, kSteel, 6);
    body.hand(pistolGrip({0, -0.07f, 0.09f}, 15.0f, {0.16f, -0.34f, 0.42f}));
    body.hand(foreEnd({0, 0.0f, -0.2f}, 0.027f, {-0.2f, -0.36f, 0.26f}));
    firstPersonPart(rig, "Body", body);
    SceneObject& bolt = marker(scene, rig, "Bolt", {0, 0, 0});
    firstPersonPart(bolt, "Shaft", HunterMesh().arrow({0, 0.043f, 0.01f}, 0.4f, true));
    SceneObject& tip = marker(scene, bolt, "Tip", {0, 0.043f, -0.39f});

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<crossbow>();
    wireWeapon(w, parts, player, 1);
    setPoses(w, {0.15f, -0.13f, -0.58f}, {0.0f, -0.075f, -0.47f}, {0.13f, -0.2f, -0.52f});
    addTiltClips(*parts.weapon, {-20.0f, 28.0f, 16.0f}, {0.02f, -0.06f, 0.03f}, parts.hold);
    w.fireSound = synth::preset("crossbowShot");
    w.projectile = &HunterProjectiles::bolt();
    w.projectilePos = tip;
    w.arrow = bolt;
    addCommonClips(clips, fireClipLength(w, 1), 8.0f, 1.6f);
}

/// A muzzle flash: a white-hot core, four petals of flame round it and a tongue out ahead, drawn unlit.
SceneObject& muzzleFlash(Scene& scene, SceneObject& rig, glm::vec3 at, float size) {
    SceneObject& flash = marker(scene, rig, "Muzzle", at);
    HunterMesh flame;
    const glm::vec4 core(1.0f, 0.97f, 0.82f, 1), petal(1.0f, 0.72f, 0.25f, 1);
    flame.tube({{{0, 0, 0.005f}, 0.012f * size, 0.012f * size},
                {{0, 0, -0.03f * size}, 0.022f * size, 0.022f * size},
                {{0, 0, -0.11f * size}, 0.004f, 0.004f}},
               core, 6);
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(45.0f + 90.0f * float(i));
        const glm::vec3 out(std::cos(a), std::sin(a), 0.0f);
        flame.tube({{{0, 0, -0.005f}, 0.008f * size, 0.004f * size},
                    {out * 0.04f * size + glm::vec3(0, 0, -0.02f * size), 0.01f * size, 0.004f * size},
                    {out * 0.075f * size + glm::vec3(0, 0, -0.03f * size), 0.002f, 0.002f}},
                   petal, 4);
    }
    firstPersonPart(flash, "Flame", flame, {0, 0, 0}, {0, 0, 0}, true);
    return flash;
}

void buildMachineGun(Scene& scene, SceneObject& root, SceneObject& player, raycastfire& firer) {
    const WeaponParts parts = weaponObject(scene, root, "MachineGun", {3, 11, -4});
    SceneObject& rig = *parts.rig;
    HunterMesh body;
    // The receiver with its top rail and iron sights, the ejection port and the charging handle.
    body.box({0.05f, 0.07f, 0.27f}, kGunmetal, {0, 0, 0});
    body.box({0.028f, 0.01f, 0.25f}, kPolymer, {0, 0.04f, -0.005f});
    for (int i = 0; i < 9; ++i)
        body.box({0.032f, 0.005f, 0.008f}, kSteel, {0, 0.047f, -0.115f + 0.027f * float(i)});
    body.box({0.03f, 0.02f, 0.022f}, kPolymer, {0, 0.056f, 0.11f});
    for (float x : {-0.011f, 0.011f})
        body.box({0.007f, 0.016f, 0.016f}, kPolymer, {x, 0.072f, 0.11f});
    body.box({0.002f, 0.022f, 0.06f}, kDark, {0.0255f, 0.012f, -0.02f});
    body.box({0.028f, 0.012f, 0.014f}, kSteel, {-0.035f, 0.02f, 0.06f});
    // The fore-end with cooling slots, the gas block carrying the front sight, the barrel and its brake.
    body.box({0.054f, 0.058f, 0.17f}, kPolymer, {0, -0.004f, -0.22f});
    for (float x : {-0.0275f, 0.0275f})
        for (int i = 0; i < 3; ++i)
            body.box({0.002f, 0.012f, 0.03f}, kDark, {x, 0.008f, -0.17f - 0.05f * float(i)});
    body.box({0.03f, 0.024f, 0.03f}, kGunmetal, {0, 0.038f, -0.285f});
    body.box({0.006f, 0.03f, 0.008f}, kGunmetal, {0, 0.062f, -0.285f});
    for (float x : {-0.012f, 0.012f})
        body.box({0.005f, 0.028f, 0.014f}, kGunmetal, {x, 0.06f, -0.285f});
    body.rod({0, 0.008f, -0.3f}, {0, 0.008f, -0.37f}, 0.011f, 0.011f, kGunmetal, 8);
    body.rod({0, 0.008f, -0.37f}, {0, 0.008f, -0.41f}, 0.016f, 0.016f, kSteel, 8);
    body.box({0.035f, 0.004f, 0.03f}, kDark, {0, 0.024f, -0.39f});
    // The magazine well, grip, trigger and its guard, and the folding wire stock.
    body.box({0.042f, 0.04f, 0.068f}, kGunmetal, {0, -0.05f, -0.06f});
    body.box({0.034f, 0.1f, 0.046f}, kPolymer, {0, -0.075f, 0.075f}, {-15, 0, 0});
    body.box({0.006f, 0.006f, 0.06f}, kPolymer, {0, -0.07f, 0.02f});
    body.box({0.006f, 0.034f, 0.006f}, kPolymer, {0, -0.053f, -0.01f});
    body.box({0.005f, 0.022f, 0.006f}, kSteel, {0, -0.048f, 0.028f});
    // A short end cap with a sling loop: the compact gun has no stock.
    body.box({0.052f, 0.066f, 0.02f}, kPolymer, {0, -0.004f, 0.145f});
    body.rod({-0.028f, 0.0f, 0.13f}, {-0.028f, -0.02f, 0.13f}, 0.004f, 0.004f, kSteel, 6);
    body.hand(pistolGrip({0, -0.078f, 0.075f}, 15.0f, {0.16f, -0.34f, 0.42f}));
    body.hand(foreEnd({0, -0.004f, -0.21f}, 0.031f, {-0.2f, -0.36f, 0.26f}));
    firstPersonPart(rig, "Body", body);
    // The magazine, in a colour of its own so it reads at a glance, with a window on the rounds left.
    SceneObject& magazine =
        firstPersonPart(rig, "Magazine",
                        HunterMesh()
                            .box({0.034f, 0.2f, 0.062f}, kMagazine, {0, 0, 0})
                            .box({0.038f, 0.02f, 0.07f}, kGunmetal, {0, -0.105f, 0})
                            .box({0.002f, 0.15f, 0.024f}, kDark, {-0.0175f, 0.015f, 0.0f}),
                        {0, -0.15f, -0.07f}, {10, 0, 0});
    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<machinegun>();
    // Eight rounds behind the window, the top one goes first.
    for (int i = 0; i < 8; ++i) {
        const float y = 0.08f - 0.017f * float(7 - i);
        w.bullets.push_back(firstPersonPart(
            magazine, "Round",
            HunterMesh()
                .rod({0.018f, y, 0.011f}, {0.018f, y, -0.006f}, 0.0055f, 0.0055f, kBrass, 6)
                .rod({0.018f, y, -0.006f}, {0.018f, y, -0.014f}, 0.0055f, 0.002f, kCopper, 6)));
    }
    SceneObject& flash = muzzleFlash(scene, rig, {0, 0.008f, -0.415f}, 1.0f);
    SceneObject& ejection = marker(scene, rig, "ShellPos", {0.035f, 0.012f, -0.02f});

    wireWeapon(w, parts, player, 2);
    wireGun(w, firer, 2, flash, ejection);
    setPoses(w, {0.19f, -0.11f, -0.6f}, {0.0f, -0.078f, -0.58f}, {0.15f, -0.17f, -0.55f});
    addTiltClips(*parts.weapon, {-22.0f, 32.0f, 18.0f}, {0.02f, -0.06f, 0.03f}, parts.hold);
    w.fireSound = synth::preset("machineGunShot");
    w.reload2Sound = synth::preset("reload");
    addCommonClips(clips, fireClipLength(w, 2), 2.5f, 1.8f);
    clips.addClip(rigClip("reload2", {{0.0f, {0, 0, 0}, {0, 0, 0}},
                                      {0.3f, {-0.02f, -0.08f, 0.02f}, {-12, 0, 20}},
                                      {1.0f, {-0.02f, -0.08f, 0.02f}, {-10, 0, 22}},
                                      {1.3f, {0, 0, 0}, {0, 0, 0}}}));
}

void buildSpinningGun(Scene& scene, SceneObject& root, SceneObject& player, raycastfire& firer) {
    const WeaponParts parts = weaponObject(scene, root, "SpinningGun", {3, 16, -4});
    SceneObject& rig = *parts.rig;
    HunterMesh body;
    // The rotor housing the barrels turn in, the motor behind it, the carrying handle over both.
    body.rod({0, 0, -0.01f}, {0, 0, 0.11f}, 0.056f, 0.056f, kGunmetal, 12);
    body.rod({0, 0, -0.02f}, {0, 0, -0.01f}, 0.05f, 0.05f, kSteel, 12);
    body.box({0.1f, 0.11f, 0.16f}, kGunmetal, {0, -0.005f, 0.18f});
    for (int i = 0; i < 4; ++i)
        body.box({0.104f, 0.004f, 0.01f}, kDark, {0, 0.03f - 0.02f * float(i), 0.22f});
    for (float z : {0.06f, 0.24f})
        body.box({0.016f, 0.03f, 0.016f}, kSteel, {0, 0.066f, z});
    body.box({0.024f, 0.02f, 0.22f}, kPolymer, {0, 0.088f, 0.15f});
    // The rear grip with its trigger under the motor, and the fore grip under the housing.
    body.box({0.034f, 0.1f, 0.046f}, kPolymer, {0, -0.1f, 0.23f}, {-12, 0, 0});
    body.box({0.006f, 0.006f, 0.06f}, kPolymer, {0, -0.09f, 0.175f});
    body.box({0.005f, 0.022f, 0.006f}, kSteel, {0, -0.07f, 0.18f});
    body.box({0.03f, 0.095f, 0.036f}, kPolymer, {0, -0.1f, 0.0f});
    // The ammunition box on the right and the belt chute up into the housing, a row of rounds showing.
    body.box({0.085f, 0.11f, 0.15f}, kOlive, {0.12f, -0.08f, 0.16f});
    body.box({0.09f, 0.012f, 0.155f}, {0.27f, 0.3f, 0.17f, 1}, {0.12f, -0.022f, 0.16f});
    body.box({0.03f, 0.02f, 0.006f}, kSteel, {0.12f, -0.07f, 0.084f});
    body.tube({{{0.11f, -0.02f, 0.1f}, 0.022f, 0.01f},
               {{0.1f, 0.03f, 0.07f}, 0.022f, 0.01f},
               {{0.055f, 0.035f, 0.045f}, 0.022f, 0.01f}},
              kSteel, 4);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 at(0.105f - 0.011f * float(i), 0.043f + 0.002f * float(i),
                           0.085f - 0.009f * float(i));
        body.rod(at + glm::vec3(0, 0, 0.012f), at - glm::vec3(0, 0, 0.01f), 0.0055f, 0.0055f, kBrass, 6);
    }
    body.hand(pistolGrip({0, -0.105f, 0.23f}, 12.0f, {0.18f, -0.36f, 0.52f}));
    HandGrip fore;
    fore.at = {0, -0.1f, 0.0f};
    fore.back = {-1.0f, 0.0f, 0.0f};
    fore.around = {0.0f, 0.0f, -1.0f};
    fore.radius = 0.02f;
    fore.elbow = {-0.24f, -0.38f, 0.3f};
    body.hand(fore);
    firstPersonPart(rig, "Body", body);
    // Six barrels round a spindle, held by two clamps, turning together.
    SceneObject& barrels = marker(scene, rig, "Barrels", {0, 0, -0.02f});
    HunterMesh cluster;
    cluster.rod({0, 0, 0}, {0, 0, -0.44f}, 0.012f, 0.012f, kSteel, 6);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * float(i));
        const glm::vec3 at(0.034f * std::cos(a), 0.034f * std::sin(a), 0.0f);
        cluster.rod(at, at + glm::vec3(0, 0, -0.55f), 0.0105f, 0.0105f, kGunmetal, 6);
        cluster.rod(at + glm::vec3(0, 0, -0.545f), at + glm::vec3(0, 0, -0.552f), 0.006f, 0.006f, kDark, 6);
    }
    for (float z : {-0.2f, -0.5f})
        cluster.rod({0, 0, z + 0.01f}, {0, 0, z - 0.01f}, 0.05f, 0.05f, kSteel, 12);
    firstPersonPart(barrels, "Cluster", cluster);
    SceneObject& flash = muzzleFlash(scene, rig, {0.034f, 0.0f, -0.58f}, 1.3f);
    SceneObject& ejection = marker(scene, rig, "ShellPos", {-0.07f, -0.02f, 0.04f});

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<minigun>();
    wireWeapon(w, parts, player, 3);
    wireGun(w, firer, 3, flash, ejection);
    w.barrels = barrels;
    w.servo = parts.weapon->addComponent<AudioSource>();
    w.servo->setClip(servoLoop());
    setPoses(w, {0.18f, -0.12f, -0.78f}, {0.11f, -0.11f, -0.7f}, {0.16f, -0.18f, -0.72f});
    // Fired from the hip, it stays turned as it is held when aimed.
    addTiltClips(*parts.weapon, {-20.0f, 28.0f, 16.0f}, {0.02f, -0.06f, 0.03f}, glm::vec3(0.0f));
    w.fireSound = synth::preset("machineGunShot");
    addCommonClips(clips, fireClipLength(w, 3), 1.0f, 2.2f);
}

}  // namespace

void equipHunter(Scene& scene, SceneObject& player) {
    auto& world = scene.service<PhysicsWorld>();
    world.setLayerCollision(HunterLayers::Body, kDebrisLayer, false);
    world.setLayerCollision(kDebrisLayer, kDebrisLayer, false);

    SceneObject& root = *player.findChild("Head/ViewCamera/WeaponCamera/WeaponRoot");
    raycastfire& firer = buildFirer(scene, player);
    buildBow(scene, root, player);
    buildCrossbow(scene, root, player);
    buildMachineGun(scene, root, player, firer);
    buildSpinningGun(scene, root, player, firer);

    // The loadout goes first: it tells the selector the owned slots and the current one before the
    // selector takes that weapon out.
    player.addComponent<MyWeaponSettings>();
    player.addComponent<ManageBullets>();
    auto& selector = player.addComponent<weaponselector>();
    for (Transform* slot : root.transform().children()) {
        slot->sceneObject().setActive(false);
        selector.Weapons.push_back(slot->sceneObject());
    }
    selector.switchsound = synth::preset("weaponSwitch");
    selector.switchSource = player.getComponents<AudioSource>().back();
    // The grenade packs bought in the shop are what the hunter carries into the level.
    selector.grenade = DataCentre::totalGrenades;
    equipCompanions(root, player, selector, firer);
}
