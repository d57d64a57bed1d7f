// The first-person weapons. Each weapon object is laid out the same way:
//
//   Bow               the weapon component, its AnimationPlayer and AudioSource
//     Model           moved and tilted by the pose (rest, aimed, lowered, running)
//       Rig           keyed by the clips (ready, fire, reload, hide, ...), so the clips never fight the pose
//         parts       low-poly meshes on the first-person layer, drawn only by the weapon camera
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
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/audio/synth/Synth.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/Hunter.h"
#include "game/content/Impacts.h"
#include "game/content/Weapons.h"
#include "game/core/DataCentre.h"
#include "game/player/Grenade.h"
#include "game/player/GrenadeThrow.h"
#include "game/player/KnifeMelee.h"
#include "game/player/ManageBullets.h"
#include "game/player/MyWeaponSettings.h"
#include "game/player/TapOnZoomButton.h"
#include "game/player/arrow.h"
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

const glm::vec4 kWood(0.45f, 0.27f, 0.14f, 1), kDarkWood(0.3f, 0.18f, 0.1f, 1),
    kSteel(0.32f, 0.34f, 0.37f, 1), kGunmetal(0.16f, 0.17f, 0.19f, 1), kBrass(0.83f, 0.64f, 0.26f, 1),
    kString(0.92f, 0.9f, 0.82f, 1), kGlove(0.22f, 0.19f, 0.15f, 1), kSleeve(0.28f, 0.33f, 0.22f, 1),
    kFletch(0.85f, 0.2f, 0.15f, 1);

/// The row of the weapon catalogue for `slot`.
const Weapon& figures(int slot) {
    for (const Weapon& w : Weapons::all())
        if (w.slot == slot)
            return w;
    static const Weapon none{};
    return none;
}

SceneObject& piece(Scene& scene, SceneObject& parent, const char* name, Mesh mesh, glm::vec3 at,
                   glm::vec3 euler = glm::vec3(0.0f)) {
    SceneObject& o = scene.createObject(name, &parent);
    o.setLayer(HunterLayers::FirstPerson);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(euler);
    auto& r = o.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Material::makeLit());
    r.castShadows = false;
    return o;
}

/// A rod from `at` towards -Z (the way the weapons point), tilted by `euler` on top of that.
SceneObject& rod(Scene& scene, SceneObject& parent, const char* name, float radius, float length,
                 glm::vec4 colour, glm::vec3 at, int sides = 8) {
    return piece(scene, parent, name, MeshBuilder::cylinder(radius, radius, length, sides, colour), at,
                 {-90.0f, 0.0f, 0.0f});
}

/// The gloved right hand on a grip at `at` and the sleeve going back to the edge of the view.
void hand(Scene& scene, SceneObject& rig, glm::vec3 at) {
    piece(scene, rig, "Hand", MeshBuilder::box({0.06f, 0.075f, 0.08f}, kGlove), at);
    // The forearm runs back and down from the wrist, out of the view's lower right corner.
    piece(scene, rig, "Sleeve", MeshBuilder::cylinder(0.034f, 0.042f, 0.45f, 8, kSleeve),
          at + glm::vec3(0.01f, -0.03f, 0.03f), {115.0f, 0.0f, -25.0f});
}

struct WeaponParts {
    SceneObject* weapon;
    SceneObject* model;
    SceneObject* rig;
    AudioSource* audio;
};

/// The weapon object with its model and rig, and its sound source (before the weapon component, so the
/// source is enabled by the time the weapon plays its ready sound).
WeaponParts weaponObject(Scene& scene, SceneObject& root, const char* name) {
    SceneObject& weapon = scene.createObject(name, &root);
    SceneObject& model = scene.createObject("Model", &weapon);
    SceneObject& rig = scene.createObject("Rig", &model);
    // Each weapon shows or hides the HUD's zoom button as it comes out.
    weapon.addComponent<TapOnZoomButton>();
    return {&weapon, &model, &rig, &weapon.addComponent<AudioSource>()};
}

/// A clip of the rig passing through `poses` (time, position, Euler degrees), played once.
struct RigKey {
    float time;
    glm::vec3 position, euler;
};

std::shared_ptr<AnimationClip> rigClip(const char* name, const std::vector<RigKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(name, keys.back().time, WrapMode::Once);
    for (const RigKey& k : keys) {
        clip->positionKey("Model/Rig", k.time, k.position);
        clip->rotationKeyEuler("Model/Rig", k.time, k.euler);
    }
    return clip;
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
    const Weapon& row = figures(slot);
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
    return w.fireAnimSpeed / figures(slot).rate;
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

// --- projectiles and shells ---------------------------------------------------------------------------

const Template& arrowTemplate() {
    static const Template t{"Arrow", [](Scene& scene) -> SceneObject& {
                                SceneObject& a = scene.createObject("Arrow");
                                a.setLayer(kDebrisLayer);
                                auto mesh = MeshBuilder::cylinder(0.006f, 0.006f, 0.75f, 6, kWood);
                                SceneObject& shaft = scene.createObject("Shaft", &a);
                                shaft.transform().setLocalEulerAngles({-90, 0, 0});
                                shaft.transform().setLocalPosition({0, 0, 0.35f});
                                shaft.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                                                 Material::makeLit());
                                auto& c = a.addComponent<BoxCollider>();
                                c.size = {0.03f, 0.03f, 0.3f};
                                auto& body = a.addComponent<Rigidbody>();
                                body.mass = 0.5f;
                                body.drag = 0.3f;
                                a.addComponent<arrow>().damage = figures(0).damage;
                                Engine::current().destroy(a, 30.0f);
                                return a;
                            }};
    return t;
}

const Template& shellTemplate() {
    static const Template t{"Shell", [](Scene& scene) -> SceneObject& {
                                SceneObject& s = scene.createObject("Shell");
                                s.setLayer(kDebrisLayer);
                                s.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::cylinder(
                                                                 0.006f, 0.006f, 0.025f, 6, kBrass)),
                                                             Material::makeLit());
                                s.addComponent<BoxCollider>().size = {0.012f, 0.025f, 0.012f};
                                auto& body = s.addComponent<Rigidbody>();
                                body.mass = 1.0f;
                                body.angularDrag = 2.0f;
                                Engine::current().destroy(s, 4.0f);
                                return s;
                            }};
    return t;
}

// --- the four weapons ---------------------------------------------------------------------------------

void buildBow(Scene& scene, SceneObject& root, SceneObject& player) {
    const WeaponParts parts = weaponObject(scene, root, "Bow");
    // Held canted, its top leaning left, as archers hold a bow; the clips key the rig above the cant.
    SceneObject& rig = scene.createObject("Cant", parts.rig);
    rig.transform().setLocalEulerAngles({0, 0, 14});
    piece(scene, rig, "Grip", MeshBuilder::box({0.035f, 0.13f, 0.045f}, kDarkWood), {0, 0, 0});
    // Each limb bends back towards the archer, then its tip curves away again: a recurve.
    for (float side : {1.0f, -1.0f}) {
        SceneObject& limb = piece(scene, rig, "Limb", MeshBuilder::cylinder(0.018f, 0.011f, 0.42f, 6, kWood),
                                  {0, 0.06f * side, 0}, {side > 0 ? 14.0f : 166.0f, 0, 0});
        piece(scene, limb, "Tip", MeshBuilder::cylinder(0.011f, 0.006f, 0.14f, 6, kDarkWood), {0, 0.42f, 0},
              {-38.0f, 0, 0});
    }
    piece(scene, rig, "String", MeshBuilder::box({0.003f, 0.98f, 0.003f}, kString), {0, 0, 0.13f});
    SceneObject& nocked = scene.createObject("Arrow", &rig);
    nocked.transform().setLocalPosition({0.015f, 0.0f, 0.13f});
    rod(scene, nocked, "Shaft", 0.005f, 0.72f, kWood, {0, 0, 0}, 6);
    piece(scene, nocked, "Head", MeshBuilder::cone(0.012f, 0.05f, 6, kSteel), {0, 0, -0.72f}, {-90, 0, 0});
    for (float a : {0.0f, 120.0f, 240.0f})
        piece(scene, nocked, "Fletch", MeshBuilder::box({0.002f, 0.025f, 0.08f}, kFletch), {0, 0, -0.05f},
              {0, 0, a});
    hand(scene, rig, {0.0f, -0.01f, 0.01f});

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<bow>();
    wireWeapon(w, parts, player, 0);
    w.normalposition = {0.26f, -0.2f, -1.05f};
    w.aimposition = {-0.04f, -0.05f, -0.95f};
    w.runposition = {0.3f, -0.36f, -1.0f};
    w.retractPos = {0.26f, -0.8f, -1.05f};
    w.runYrotation = 25.0f;
    w.fireSound = synth::preset("bowRelease");
    w.aimSound = bowDraw();
    w.projectile = &arrowTemplate();
    w.projectilePos = nocked;
    w.arrow = nocked;
    addCommonClips(clips, fireClipLength(w, 0), 6.0f, 1.0f);
    // Drawing: the arrow and the string come back towards the eye; the bow cants upright.
    auto aim = std::make_shared<AnimationClip>("aim", 0.45f, WrapMode::Once);
    aim->positionKey("Model/Rig/Cant/Arrow", 0, {0.015f, 0, 0.13f})
        .positionKey("Model/Rig/Cant/Arrow", 0.45f, {0.015f, 0, 0.33f});
    aim->scaleKey("Model/Rig/Cant/String", 0, {1, 1, 1})
        .scaleKey("Model/Rig/Cant/String", 0.45f, {1, 0.92f, 1});
    auto unaim = std::make_shared<AnimationClip>("unaim", 0.35f, WrapMode::Once);
    unaim->positionKey("Model/Rig/Cant/Arrow", 0, {0.015f, 0, 0.33f})
        .positionKey("Model/Rig/Cant/Arrow", 0.35f, {0.015f, 0, 0.13f});
    unaim->scaleKey("Model/Rig/Cant/String", 0, {1, 0.92f, 1})
        .scaleKey("Model/Rig/Cant/String", 0.35f, {1, 1, 1});
    clips.addClip(aim);
    clips.addClip(unaim);
}

void buildCrossbow(Scene& scene, SceneObject& root, SceneObject& player) {
    const WeaponParts parts = weaponObject(scene, root, "Crossbow");
    SceneObject& rig = *parts.rig;
    piece(scene, rig, "Stock", MeshBuilder::box({0.05f, 0.06f, 0.55f}, kWood), {0, 0, -0.1f});
    piece(scene, rig, "Butt", MeshBuilder::box({0.045f, 0.1f, 0.14f}, kDarkWood), {0, -0.04f, 0.2f});
    piece(scene, rig, "Trigger", MeshBuilder::box({0.012f, 0.04f, 0.012f}, kSteel), {0, -0.05f, 0.05f});
    // The prod: two limbs swept back from the front of the stock, and the string between their tips.
    for (float side : {1.0f, -1.0f})
        piece(scene, rig, "Prod", MeshBuilder::cylinder(0.012f, 0.008f, 0.3f, 6, kSteel), {0, 0.02f, -0.36f},
              {0, side * -18.0f, side * -80.0f});
    piece(scene, rig, "String", MeshBuilder::box({0.58f, 0.003f, 0.003f}, kString), {0, 0.07f, -0.27f});
    SceneObject& bolt = scene.createObject("Bolt", &rig);
    bolt.transform().setLocalPosition({0, 0.04f, -0.27f});
    rod(scene, bolt, "Shaft", 0.005f, 0.36f, kDarkWood, {0, 0, 0}, 6);
    piece(scene, bolt, "Head", MeshBuilder::cone(0.01f, 0.04f, 6, kSteel), {0, 0, -0.36f}, {-90, 0, 0});
    piece(scene, rig, "Stirrup", MeshBuilder::box({0.08f, 0.01f, 0.01f}, kSteel), {0, -0.02f, -0.4f});
    hand(scene, rig, {0.0f, -0.07f, 0.08f});

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<crossbow>();
    wireWeapon(w, parts, player, 1);
    w.normalposition = {0.22f, -0.2f, -0.8f};
    w.aimposition = {0.0f, -0.1f, -0.7f};
    w.runposition = {0.28f, -0.32f, -0.75f};
    w.retractPos = {0.22f, -0.7f, -0.8f};
    w.runYrotation = 30.0f;
    w.fireSound = synth::preset("crossbowShot");
    w.projectile = &arrowTemplate();
    w.projectilePos = bolt;
    w.arrow = bolt;
    addCommonClips(clips, fireClipLength(w, 1), 8.0f, 1.6f);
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
    const Weapon& row = figures(slot);
    g.muzzlesmoke = muzzleSmoke(muzzle.scene(), *muzzle.parent(), muzzle.transform().localPosition());
    g.weaponfirer = firer;
    g.damage = row.damage;
    g.range = row.range;
    g.muzzle = muzzle;
    g.shell = &shellTemplate();
    g.shellPos = shellPos;
    muzzle.setActive(false);
}

/// A star of two crossed quads in flame colours, drawn unlit.
SceneObject& muzzleFlash(Scene& scene, SceneObject& rig, glm::vec3 at) {
    SceneObject& flash = scene.createObject("Muzzle", &rig);
    flash.transform().setLocalPosition(at);
    for (float roll : {0.0f, 90.0f}) {
        SceneObject& blade = scene.createObject("Flame", &flash);
        blade.setLayer(HunterLayers::FirstPerson);
        blade.transform().setLocalEulerAngles({0, 0, roll});
        auto& r = blade.addComponent<MeshRenderer>(
            std::make_shared<Mesh>(MeshBuilder::box({0.09f, 0.015f, 0.12f}, {1.0f, 0.78f, 0.3f, 1})),
            Material::makeUnlit());
        r.castShadows = false;
    }
    return flash;
}

void buildMachineGun(Scene& scene, SceneObject& root, SceneObject& player, raycastfire& firer) {
    const WeaponParts parts = weaponObject(scene, root, "MachineGun");
    SceneObject& rig = *parts.rig;
    piece(scene, rig, "Receiver", MeshBuilder::box({0.055f, 0.08f, 0.28f}, kGunmetal), {0, 0, 0});
    piece(scene, rig, "Handguard", MeshBuilder::box({0.05f, 0.055f, 0.16f}, kSteel), {0, -0.005f, -0.22f});
    rod(scene, rig, "Barrel", 0.011f, 0.16f, kGunmetal, {0, 0.01f, -0.3f});
    piece(scene, rig, "Sight", MeshBuilder::box({0.012f, 0.03f, 0.02f}, kGunmetal), {0, 0.055f, -0.1f});
    piece(scene, rig, "Grip", MeshBuilder::box({0.035f, 0.1f, 0.045f}, kGunmetal), {0, -0.08f, 0.08f},
          {-15, 0, 0});
    piece(scene, rig, "Stock", MeshBuilder::box({0.035f, 0.05f, 0.2f}, kGunmetal), {0, -0.01f, 0.24f});
    SceneObject& magazine =
        piece(scene, rig, "Magazine", MeshBuilder::box({0.035f, 0.16f, 0.06f}, {0.25f, 0.24f, 0.2f, 1}),
              {0, -0.11f, -0.05f}, {12, 0, 0});
    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<machinegun>();
    // The magazine's side window: a column of eight rounds, the one nearest the top goes first.
    for (int i = 0; i < 8; ++i)
        w.bullets.push_back(piece(scene, magazine, "Round", MeshBuilder::box({0.006f, 0.012f, 0.03f}, kBrass),
                                  {0.019f, 0.065f - 0.016f * float(7 - i), 0}));
    hand(scene, rig, {0.0f, -0.085f, 0.085f});
    SceneObject& flash = muzzleFlash(scene, rig, {0, 0.01f, -0.52f});
    SceneObject& ejection = scene.createObject("ShellPos", &rig);
    ejection.transform().setLocalPosition({0.04f, 0.03f, -0.02f});

    wireWeapon(w, parts, player, 2);
    wireGun(w, firer, 2, flash, ejection);
    w.normalposition = {0.2f, -0.18f, -0.62f};
    w.aimposition = {0.0f, -0.095f, -0.7f};
    w.runposition = {0.26f, -0.3f, -0.58f};
    w.retractPos = {0.2f, -0.7f, -0.62f};
    w.runYrotation = 35.0f;
    w.fireSound = synth::preset("machineGunShot");
    w.reload2Sound = synth::preset("reload");
    addCommonClips(clips, fireClipLength(w, 2), 2.5f, 1.8f);
    clips.addClip(rigClip("reload2", {{0.0f, {0, 0, 0}, {0, 0, 0}},
                                      {0.3f, {-0.02f, -0.08f, 0.02f}, {-12, 0, 20}},
                                      {1.0f, {-0.02f, -0.08f, 0.02f}, {-10, 0, 22}},
                                      {1.3f, {0, 0, 0}, {0, 0, 0}}}));
}

void buildSpinningGun(Scene& scene, SceneObject& root, SceneObject& player, raycastfire& firer) {
    const WeaponParts parts = weaponObject(scene, root, "SpinningGun");
    SceneObject& rig = *parts.rig;
    piece(scene, rig, "Housing", MeshBuilder::box({0.11f, 0.1f, 0.22f}, kGunmetal), {0, 0, 0.05f});
    rod(scene, rig, "Motor", 0.035f, 0.1f, kSteel, {0, -0.02f, 0.26f}, 10);
    piece(scene, rig, "Handle", MeshBuilder::box({0.03f, 0.03f, 0.14f}, kSteel), {0, 0.08f, 0.05f});
    for (float z : {0.0f, 0.12f})
        piece(scene, rig, "HandlePost", MeshBuilder::box({0.02f, 0.05f, 0.02f}, kSteel), {0, 0.055f, z});
    SceneObject& barrels = scene.createObject("Barrels", &rig);
    barrels.transform().setLocalPosition({0, 0, -0.06f});
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * float(i));
        rod(scene, barrels, "Barrel", 0.011f, 0.42f, kGunmetal, {0.03f * std::cos(a), 0.03f * std::sin(a), 0},
            6);
    }
    for (float z : {-0.12f, -0.36f})
        rod(scene, barrels, "Clamp", 0.046f, 0.015f, kSteel, {0, 0, z}, 12);
    piece(scene, rig, "AmmoBox", MeshBuilder::box({0.08f, 0.07f, 0.12f}, {0.3f, 0.33f, 0.22f, 1}),
          {-0.08f, -0.07f, 0.1f});
    hand(scene, rig, {0.0f, -0.08f, 0.14f});
    SceneObject& flash = muzzleFlash(scene, rig, {0, 0, -0.52f});
    SceneObject& ejection = scene.createObject("ShellPos", &rig);
    ejection.transform().setLocalPosition({0.06f, 0.0f, 0.0f});

    auto& clips = parts.weapon->addComponent<AnimationPlayer>();
    auto& w = parts.weapon->addComponent<minigun>();
    wireWeapon(w, parts, player, 3);
    wireGun(w, firer, 3, flash, ejection);
    w.barrels = barrels;
    w.servo = parts.weapon->addComponent<AudioSource>();
    w.servo->setClip(servoLoop());
    w.normalposition = {0.24f, -0.22f, -0.8f};
    w.aimposition = {0.08f, -0.18f, -0.72f};
    w.runposition = {0.3f, -0.34f, -0.75f};
    w.retractPos = {0.24f, -0.75f, -0.8f};
    w.runYrotation = 30.0f;
    w.fireSound = synth::preset("machineGunShot");
    addCommonClips(clips, fireClipLength(w, 3), 1.0f, 2.2f);
}

// --- grenade and knife -------------------------------------------------------------------------------

/// The blast: a burst of fire, a cloud of smoke rising after it, and the bang's source.
const Template& blastTemplate() {
    static const Template t{"Blast", [](Scene& scene) -> SceneObject& {
                                SceneObject& root = scene.createObject("Blast");
                                auto& fire = root.addComponent<ParticleEmitter>();
                                fire.burst = 60;
                                fire.spread = 180.0f;
                                fire.speed = {3.0f, 9.0f};
                                fire.gravity = 2.0f;
                                fire.drag = 3.0f;
                                fire.particleLife = {0.2f, 0.5f};
                                fire.startSize = 0.5f;
                                fire.endSize = 0.15f;
                                fire.startColor = {1.0f, 0.92f, 0.55f, 1};
                                fire.endColor = {0.95f, 0.35f, 0.08f, 1};
                                SceneObject& cloud = scene.createObject("Smoke", &root);
                                auto& smoke = cloud.addComponent<ParticleEmitter>();
                                smoke.burst = 25;
                                smoke.spread = 70.0f;
                                smoke.speed = {0.5f, 2.5f};
                                smoke.gravity = -0.6f;
                                smoke.drag = 1.0f;
                                smoke.particleLife = {1.5f, 3.0f};
                                smoke.startSize = 0.4f;
                                smoke.endSize = 1.2f;
                                smoke.startColor = {0.35f, 0.33f, 0.3f, 1};
                                smoke.endColor = {0.75f, 0.76f, 0.78f, 1};
                                auto& sound = root.addComponent<AudioSource>();
                                sound.spatialBlend = 1.0f;
                                sound.minDistance = 8.0f;
                                Engine::current().destroy(root, 4.0f);
                                return root;
                            }};
    return t;
}

const Template& grenadeTemplate() {
    static const Template t{"Grenade", [](Scene& scene) -> SceneObject& {
                                const Weapon& row = *Weapons::find(ShopTab::Grenade, 0);
                                SceneObject& g = scene.createObject("Grenade");
                                g.setLayer(kDebrisLayer);
                                g.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::sphere(
                                                                 0.045f, 8, 6, {0.24f, 0.3f, 0.16f, 1})),
                                                             Material::makeLit());
                                g.addComponent<SphereCollider>().radius = 0.045f;
                                auto& body = g.addComponent<Rigidbody>();
                                body.mass = 0.4f;
                                body.angularDrag = 1.0f;
                                auto& fuse = g.addComponent<Grenade>();
                                fuse.damage = row.damage;
                                fuse.radius = row.range;
                                fuse.blast = &blastTemplate();
                                fuse.bang = synth::preset("gunshot");
                                return g;
                            }};
    return t;
}

/// The companions the weapons call for a grenade and a knife swipe, inactive until then: an arm that
/// swings a grenade over, and a hand that sweeps a knife across the view.
void buildCompanions(Scene& scene, SceneObject& root, SceneObject& player, weaponselector& selector) {
    SceneObject& view = *player.findChild("Head/ViewCamera");
    SceneObject& arm = scene.createObject("GrenadeThrow", &root);
    SceneObject& armRig = scene.createObject("Rig", &arm);
    piece(scene, armRig, "Grenade", MeshBuilder::sphere(0.045f, 8, 6, {0.24f, 0.3f, 0.16f, 1}),
          {0, 0.05f, 0});
    hand(scene, armRig, {0, 0, 0});
    auto& armClips = arm.addComponent<AnimationPlayer>();
    auto swing = std::make_shared<AnimationClip>("throwstuff", 0.6f, WrapMode::Once);
    swing->positionKey("Rig", 0.0f, {0.25f, -0.35f, -0.5f})
        .positionKey("Rig", 0.25f, {0.22f, 0.05f, -0.45f})
        .positionKey("Rig", 0.6f, {0.05f, -0.3f, -0.8f});
    swing->rotationKeyEuler("Rig", 0.0f, {-30, 0, 0})
        .rotationKeyEuler("Rig", 0.25f, {40, 0, 0})
        .rotationKeyEuler("Rig", 0.6f, {-60, 0, 0});
    armClips.addClip(swing);
    auto& thrower = arm.addComponent<GrenadeThrow>();
    thrower.grenade = &grenadeTemplate();
    thrower.view = view;
    thrower.inventory = selector;

    SceneObject& knife = scene.createObject("Knife", &root);
    SceneObject& knifeRig = scene.createObject("Rig", &knife);
    piece(scene, knifeRig, "Blade", MeshBuilder::box({0.012f, 0.03f, 0.2f}, {0.75f, 0.77f, 0.8f, 1}),
          {0, 0.02f, -0.12f});
    piece(scene, knifeRig, "Handle", MeshBuilder::box({0.022f, 0.03f, 0.09f}, kDarkWood), {0, 0.02f, 0.02f});
    hand(scene, knifeRig, {0, 0, 0.03f});
    auto& knifeClips = knife.addComponent<AnimationPlayer>();
    auto swipe = std::make_shared<AnimationClip>("melee", 0.45f, WrapMode::Once);
    swipe->positionKey("Rig", 0.0f, {0.3f, -0.15f, -0.45f})
        .positionKey("Rig", 0.2f, {-0.1f, -0.1f, -0.55f})
        .positionKey("Rig", 0.45f, {0.25f, -0.35f, -0.45f});
    swipe->rotationKeyEuler("Rig", 0.0f, {0, 50, 20})
        .rotationKeyEuler("Rig", 0.2f, {0, -40, -10})
        .rotationKeyEuler("Rig", 0.45f, {0, 50, 20});
    knifeClips.addClip(swipe);
    auto& blade = knife.addComponent<KnifeMelee>();
    blade.view = view;
    blade.mask = ~(LayerMask::of(HunterLayers::Body) | LayerMask::of(HunterLayers::FirstPerson) |
                   LayerMask::of(kDebrisLayer));

    for (Ref<SceneObject>& slot : selector.Weapons) {
        auto* w = slot->getComponent<FirstPersonWeapon>();
        w->throwCompanion = arm;
        w->meleeCompanion = knife;
    }
    arm.setActive(false);
    knife.setActive(false);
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
    buildCompanions(scene, root, player, selector);
}
