#include "game/content/Animals.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/procgen/QuadrupedRig.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/AnimalSounds.h"
#include "game/content/Hunter.h"
#include "game/content/Impacts.h"
#include "game/wildlife/AnimalFlinch.h"
#include "game/wildlife/AnimalGait.h"
#include "game/wildlife/AnimalTurn.h"
#include "game/wildlife/AnimalVoice.h"
#include "game/wildlife/DamageManager.h"
#include "game/wildlife/DeadBodyFade.h"
#include "game/wildlife/HealthBar.h"
#include "game/wildlife/InnocentAI.h"
#include "game/wildlife/InnocentDamageManager.h"
#include "game/wildlife/SoldierAI.h"
#include "game/wildlife/creeper.h"

using namespace ww;

namespace Animals {

namespace {

// Shapes. The adults share a deer's build; the elk are bigger and paler, the young ones small and light.

QuadrupedShape stagShape() {
    QuadrupedShape s;
    s.name = "Stag";
    s.shoulderHeight = 1.22f;
    s.bodyLength = 1.55f;
    s.bodyDepth = 0.58f;
    s.bodyWidth = 0.44f;
    s.neckLength = 0.62f;
    s.neckAngle = 52.0f;
    s.neckThickness = 0.19f;
    s.headLength = 0.5f;
    s.headThickness = 0.21f;
    s.tines = 5;
    s.antlerHeight = 0.72f;
    s.antlerSpread = 0.48f;
    s.antlerSweep = 0.15f;
    s.antler = {0.74f, 0.64f, 0.5f, 1.0f};
    s.coat = {0.58f, 0.33f, 0.17f, 1.0f};
    s.neck = {0.40f, 0.25f, 0.15f, 1.0f};
    s.legs = {0.40f, 0.27f, 0.17f, 1.0f};
    s.rump = {0.88f, 0.78f, 0.6f, 1.0f};
    return s;
}

QuadrupedShape hindShape() {
    QuadrupedShape s;
    s.name = "Hind";
    s.shoulderHeight = 1.05f;
    s.bodyLength = 1.35f;
    s.bodyDepth = 0.5f;
    s.bodyWidth = 0.38f;
    s.neckLength = 0.58f;
    s.neckThickness = 0.15f;
    s.headLength = 0.44f;
    s.headThickness = 0.18f;
    s.earLength = 0.2f;
    s.tines = 0;
    s.coat = {0.72f, 0.50f, 0.30f, 1.0f};
    s.neck = {0.64f, 0.44f, 0.27f, 1.0f};
    s.legs = {0.52f, 0.37f, 0.24f, 1.0f};
    s.rump = {0.94f, 0.88f, 0.76f, 1.0f};
    return s;
}

QuadrupedShape fawnShape() {
    QuadrupedShape s = hindShape();
    s.name = "Fawn";
    s.shoulderHeight = 0.66f;
    s.bodyLength = 0.82f;
    s.bodyDepth = 0.32f;
    s.bodyWidth = 0.24f;
    s.neckLength = 0.36f;
    s.neckThickness = 0.1f;
    s.headLength = 0.3f;
    s.headThickness = 0.14f;
    s.earLength = 0.15f;
    s.legThickness = 0.04f;
    s.walkSpeed = 1.1f;
    s.spots = true;
    s.coat = {0.72f, 0.47f, 0.26f, 1.0f};
    s.neck = {0.68f, 0.45f, 0.26f, 1.0f};
    return s;
}

QuadrupedShape bullElkShape() {
    QuadrupedShape s;
    s.name = "BullElk";
    s.shoulderHeight = 1.5f;
    s.bodyLength = 1.9f;
    s.bodyDepth = 0.72f;
    s.bodyWidth = 0.55f;
    s.neckLength = 0.72f;
    s.neckAngle = 48.0f;
    s.neckThickness = 0.26f;
    s.headLength = 0.6f;
    s.headThickness = 0.25f;
    s.legThickness = 0.09f;
    s.tines = 6;
    s.antlerHeight = 1.0f;
    s.antlerSpread = 0.55f;
    s.antlerSweep = 0.5f;
    s.walkSpeed = 1.8f;
    s.coat = {0.72f, 0.6f, 0.42f, 1.0f};
    s.neck = {0.32f, 0.22f, 0.14f, 1.0f};
    s.legs = {0.3f, 0.21f, 0.14f, 1.0f};
    s.rump = {0.9f, 0.84f, 0.68f, 1.0f};
    return s;
}

QuadrupedShape cowElkShape() {
    QuadrupedShape s = bullElkShape();
    s.name = "CowElk";
    s.shoulderHeight = 1.35f;
    s.bodyLength = 1.7f;
    s.bodyDepth = 0.64f;
    s.bodyWidth = 0.5f;
    s.neckThickness = 0.21f;
    s.headLength = 0.55f;
    s.headThickness = 0.22f;
    s.earLength = 0.2f;
    s.tines = 0;
    s.walkSpeed = 1.7f;
    s.neck = {0.45f, 0.33f, 0.22f, 1.0f};
    return s;
}

QuadrupedShape calfShape() {
    QuadrupedShape s = cowElkShape();
    s.name = "Calf";
    s.shoulderHeight = 0.85f;
    s.bodyLength = 1.0f;
    s.bodyDepth = 0.4f;
    s.bodyWidth = 0.3f;
    s.neckLength = 0.42f;
    s.neckThickness = 0.13f;
    s.headLength = 0.36f;
    s.headThickness = 0.16f;
    s.earLength = 0.17f;
    s.legThickness = 0.05f;
    s.walkSpeed = 1.25f;
    s.spots = true;
    s.coat = {0.66f, 0.5f, 0.33f, 1.0f};
    return s;
}

QuadrupedShape wolfShape() {
    QuadrupedShape s;
    s.name = "Wolf";
    s.shoulderHeight = 0.8f;
    s.bodyLength = 1.1f;
    s.bodyDepth = 0.4f;
    s.bodyWidth = 0.3f;
    s.neckLength = 0.32f;
    s.neckAngle = 35.0f;
    s.neckThickness = 0.13f;
    s.headLength = 0.31f;
    s.headThickness = 0.2f;
    s.headDroop = 10.0f;
    s.earLength = 0.14f;
    s.earRise = 68.0f;
    s.hooves = false;
    s.grazes = false;
    s.tailLength = 0.42f;
    s.bushyTail = true;
    s.walkSpeed = 1.3f;
    // Cool greys, so the wolf stays grey in Duskmire's warm dusk light (by the campfire it glows).
    s.coat = {0.4f, 0.41f, 0.45f, 1.0f};
    s.neck = {0.47f, 0.48f, 0.51f, 1.0f};
    s.legs = {0.36f, 0.37f, 0.4f, 1.0f};
    s.hoof = {0.2f, 0.19f, 0.18f, 1.0f};
    s.rump = {0.58f, 0.58f, 0.6f, 1.0f};
    return s;
}

QuadrupedShape boarShape() {
    QuadrupedShape s;
    s.name = "Boar";
    s.shoulderHeight = 0.85f;
    s.bodyLength = 1.3f;
    s.bodyDepth = 0.62f;
    s.bodyWidth = 0.5f;
    s.neckLength = 0.22f;
    s.neckAngle = 10.0f;
    s.neckThickness = 0.26f;
    s.headLength = 0.52f;
    s.headThickness = 0.26f;
    s.headDroop = 25.0f;
    s.earLength = 0.1f;
    s.earRise = 50.0f;
    s.legThickness = 0.07f;
    s.tailLength = 0.2f;
    s.tuskLength = 0.17f;
    s.snout = true;
    s.bristles = true;
    // The walk and the charge keep their feet at the boar's own wander and charge speeds.
    s.walkSpeed = 2.0f;
    s.runSpeed = 5.0f;
    s.coat = {0.27f, 0.22f, 0.18f, 1.0f};
    s.neck = {0.2f, 0.16f, 0.13f, 1.0f};
    s.legs = {0.17f, 0.14f, 0.12f, 1.0f};
    s.nose = {0.42f, 0.3f, 0.28f, 1.0f};
    s.rump = {0.24f, 0.2f, 0.17f, 1.0f};
    return s;
}

/// One rig per shape, made on first use.
template <QuadrupedShape (*Shape)()>
const QuadrupedRig& rigOf() {
    static const QuadrupedRig rig(Shape());
    return rig;
}

/// Builds `rig` with a player holding its clips, `first` playing from the start.
SceneObject& buildPosed(Scene& scene, const QuadrupedRig& rig, const char* first) {
    SceneObject& root = rig.build(scene);
    auto& player = root.addComponent<AnimationPlayer>();
    for (const auto& clip : rig.clips().all())
        player.addClip(clip);
    player.defaultClip = first;
    return root;
}

// The live animals.

/// Seconds a dead body lies before it is removed, so a long level does not fill up with them.
constexpr float kBodyLifetime = 40.0f;
/// Sight range of the huntable animals, metres: beyond the run-at band's outer edge.
constexpr float kSightRadius = 22.0f;

/// What tells one animal from another in the hunt.
struct Kind {
    const char* name;
    const QuadrupedRig& (*rig)();
    bool huntable;
    float hitpoints;
    AnimalSounds::Voice voice;
};

/// An animal's live template and its dead body, made once.
struct KindTemplates {
    Kind kind;
    Template dead;
    Template alive;
};

/// A source of the animal's sounds, heard from where it stands.
AudioSource& addSource(SceneObject& root) {
    auto& source = root.addComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = 4.0f;
    source.maxDistance = 80.0f;
    return source;
}

/// The dead body named `name`: the animal folding into its death pose, one rigid body the death push throws,
/// resting on a low box so it settles on the ground, fading out at the end of its time.
SceneObject& buildDeadBody(Scene& scene, const QuadrupedRig& rig, const std::string& name,
                           AnimalSounds::Voice voice) {
    const QuadrupedShape& s = rig.shape();
    SceneObject& root = buildPosed(scene, rig, "death");
    root.setName(name);
    root.setLayer(AnimalLayers::Flesh);
    auto& box = root.addComponent<BoxCollider>();
    box.size = {s.bodyWidth * 1.6f, 0.3f * s.shoulderHeight, s.bodyLength};
    box.center = {0.0f, 0.15f * s.shoulderHeight, 0.0f};
    auto& body = root.addComponent<Rigidbody>();
    body.mass = 2.0f;
    body.angularDrag = 2.0f;
    // The cry comes from the body: the animal's own object, and its sources, go in the frame it dies.
    AudioSource& cry = addSource(root);
    cry.setClip(AnimalSounds::deathCry(voice));
    cry.playOnEnable = true;
    root.addComponent<DeadBodyFade>().lifetime = kBodyLifetime;
    return root;
}

/// A hit box on joint `path`: the joint's object takes the collider and the "flesh" tag.
void hitBox(SceneObject& root, const char* path, glm::vec3 size, glm::vec3 center) {
    SceneObject& part = *root.findChild(path);
    part.setTag("flesh");
    part.setLayer(AnimalLayers::Flesh);
    auto& box = part.addComponent<BoxCollider>();
    box.size = size;
    box.center = center;
}

/// Boxes round the body, the neck and the head, in each joint's frame (the legs are too thin to matter).
void addHitBoxes(SceneObject& root, const QuadrupedShape& s) {
    hitBox(root, "Body", {s.bodyWidth, s.bodyDepth, s.bodyLength}, glm::vec3(0.0f));
    const float a = glm::radians(s.neckAngle), t = s.neckThickness, l = s.neckLength;
    hitBox(root, "Body/Neck", {1.4f * t, l * std::sin(a) + t, l * std::cos(a) + t},
           glm::vec3(0.0f, std::sin(a), -std::cos(a)) * (0.5f * l));
    const float d = glm::radians(s.headDroop), h = s.headLength, ht = s.headThickness;
    hitBox(root, "Body/Neck/Head", {1.1f * ht, h * std::sin(d) + ht, h * std::cos(d) + 0.5f * ht},
           glm::vec3(0.0f, -std::sin(d), -std::cos(d)) * (0.45f * h));
}

/// The turn state of a controller whose idle, walk and other states are in, stepping round while
/// `AnimalTurn` says the animal turns on the spot; from standing or walking into it and back to standing
/// (the walk follows when the animal moves off).
void addTurning(Animator& a, const QuadrupedRig& rig) {
    a.addParameter("turning", Animator::Parameter::Bool);
    a.addState("turn", rig.clips().turn);
    for (const char* from : {"idle", "walk"})
        a.addTransition(from, "turn", 0.2f).when("turning", Animator::Compare::If);
    a.addTransition("turn", "idle", 0.25f).when("turning", Animator::Compare::IfNot);
}

/// Measures the animal's turning for its controller's turn state.
void addTurn(SceneObject& root, NavAgent& agent, Animator& controller) {
    auto& turn = root.addComponent<AnimalTurn>();
    turn.agent = agent;
    turn.animator = controller;
}

/// The controller the patrol behaviours drive: grazing while it stands, the walk while it moves on patrol
/// or at the hunter, the lunge while it stands and attacks (lunge, recover, lunge), and a flinch when shot.
Animator& addController(SceneObject& root, const QuadrupedRig& rig) {
    auto& a = root.addComponent<Animator>();
    for (const char* p : {"StandPatrol", "CanWalk", "CanTurn"})
        a.addParameter(p, Animator::Parameter::Bool);
    a.addParameter("speed", Animator::Parameter::Float);
    a.addParameter("hit", Animator::Parameter::Trigger);
    a.addState("idle", rig.clips().idle);
    a.addState("walk", rig.clips().walk);
    a.addState("attack", rig.clips().attack);
    a.addState("getHit", rig.clips().getHit);
    addTurning(a, rig);
    for (const char* moving : {"StandPatrol", "CanWalk"})
        a.addTransition("idle", "walk", 0.25f)
            .when(moving, Animator::Compare::If)
            .when("speed", Animator::Compare::Greater, 0.4f);
    a.addTransition("walk", "idle", 0.3f).when("speed", Animator::Compare::Less, 0.15f);
    for (const char* from : {"idle", "walk", "turn"})
        a.addTransition(from, "attack", 0.15f).when("CanTurn", Animator::Compare::If);
    a.addTransition("attack", "idle", 0.2f, 1.0f);
    a.addTransition("", "getHit", 0.08f).when("hit", Animator::Compare::If);
    a.addTransition("getHit", "idle", 0.2f, 1.0f);
    return a;
}

/// The health bar floating over a huntable animal: a camera-space canvas of its own under the animal (so the
/// HUD stays on top and the bar goes with the animal), its fill shown by `ai`.
void addHealthBar(Scene& scene, SceneObject& root, const QuadrupedShape& s, SoldierAI& ai) {
    SceneObject& point = scene.createObject("HealthBarPoint", &root);
    const float top = s.shoulderHeight + s.neckLength * std::sin(glm::radians(s.neckAngle)) +
                      (s.tines > 0 ? s.antlerHeight : s.earLength) + 0.25f;
    point.transform().setLocalPosition({0.0f, top, -0.3f * s.bodyLength});
    SceneObject& canvas = UiBuilder::canvas(scene, "HealthBar", Canvas::RenderMode::CameraSpace);
    canvas.transform().setParent(&root.transform(), false);
    Image& fill = UiBuilder::bar(canvas, "Bar", {0.0f, 0.0f}, {0.0f, 0.0f}, {96.0f, 14.0f},
                                 {0.86f, 0.22f, 0.16f, 1.0f});
    fill.setFillAmount(1.0f);
    // Only a sight: touches and clicks pass through to the controls and the view.
    for (Image* image : canvas.getComponentsInChildren<Image>())
        image->raycastTarget = false;
    auto& bar = root.addComponent<HealthBar>();
    bar.anchor = point;
    bar.bar = *fill.sceneObject().parent()->getComponent<RectTransform>();
    ai.healthbar = fill;
}

SceneObject& buildAlive(Scene& scene, const KindTemplates& k) {
    const QuadrupedRig& rig = k.kind.rig();
    SceneObject& root = rig.build(scene);
    addHitBoxes(root, rig.shape());
    auto& agent = root.addComponent<NavAgent>();
    agent.angularSpeed = 240.0f;
    Animator& controller = addController(root, rig);
    auto& gait = root.addComponent<AnimalGait>();
    gait.agent = agent;
    gait.animator = controller;
    addTurn(root, agent, controller);
    gait.walkSpeed = rig.shape().walkSpeed;
    auto& voice = root.addComponent<AnimalVoice>();
    voice.stepSource = addSource(root);
    voice.voiceSource = addSource(root);
    voice.agent = agent;
    voice.call = AnimalSounds::call(k.kind.voice);
    voice.steps = AnimalSounds::steps(rig.shape().hooves);
    voice.walkSpeed = rig.shape().walkSpeed;

    PatrollingAnimal* behaviour = nullptr;
    if (k.kind.huntable) {
        root.setTag("Animal");
        root.setLayer(AnimalLayers::Sight);
        // The sight sphere only ever needs to meet the hunter's capsule.
        auto& world = scene.service<PhysicsWorld>();
        for (int layer = 0; layer < 32; ++layer)
            world.setLayerCollision(AnimalLayers::Sight, layer, layer == HunterLayers::Body);
        auto& sphere = root.addComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = kSightRadius;
        auto& hp = root.addComponent<DamageManager>();
        hp.hitpoints = k.kind.hitpoints;
        hp.spawnobject = &k.dead;
        hp.explosion = &Impacts::blood();
        auto& ai = root.addComponent<SoldierAI>();
        ai.head = *root.findChild("Body/Neck/Head");
        // The hunter's capsule, and the ground, rocks and trunks (layer 0) that hide him.
        ai.layermask = LayerMask::of(HunterLayers::Body) | LayerMask::of(0);
        addHealthBar(scene, root, rig.shape(), ai);
        behaviour = &ai;
    } else {
        root.setTag("InnocentAnimal");
        auto& hp = root.addComponent<InnocentDamageManager>();
        hp.hitpoints = k.kind.hitpoints;
        hp.spawnobject = &k.dead;
        hp.explosion = &Impacts::blood();
        behaviour = &root.addComponent<InnocentAI>();
    }
    auto& flinch = root.addComponent<AnimalFlinch>();
    flinch.hitPoints = *root.getComponent<AnimalHitPoints>();
    flinch.animator = controller;
    behaviour->nav = agent;
    behaviour->animatorController = controller;
    return root;
}

std::unique_ptr<KindTemplates> makeKind(Kind kind) {
    auto k = std::make_unique<KindTemplates>();
    k->kind = kind;
    const KindTemplates* self = k.get();
    k->dead = {std::string(kind.name) + "Body", [self](Scene& s) -> SceneObject& {
                   return buildDeadBody(s, self->kind.rig(), self->dead.name, self->kind.voice);
               }};
    k->alive = {kind.name, [self](Scene& s) -> SceneObject& { return buildAlive(s, *self); }};
    return k;
}

// The hostile boar.

/// Where the boar starts to halt short of the hunter's feet, metres, braking hard from the charge: its
/// middle ends about 1.6 m from him and its snout, 1.2 m ahead of its middle, at him.
constexpr float kBoarStandOff = 2.1f;
/// Where the blow lands in the attack clip: the lunge's thrust, seconds.
constexpr float kBlowTime = 0.55f;

/// The boar's attack: the rig's lunge, striking the hunter at the thrust.
std::shared_ptr<const AnimationClip> boarAttack() {
    static const auto clip = [] {
        auto c = std::make_shared<AnimationClip>(*rigOf<boarShape>().clips().attack);
        c->event(kBlowTime, "Attack");
        return c;
    }();
    return clip;
}

/// The controller `creeper` drives: "speed" (ground speed over the wander speed) moves it from grazing to
/// the walk and to the charge, "attack" lunges again and again, "gethit" flinches.
Animator& addBoarController(SceneObject& root, const QuadrupedRig& rig) {
    auto& a = root.addComponent<Animator>();
    a.addParameter("speed", Animator::Parameter::Float);
    a.addParameter("gethit", Animator::Parameter::Bool);
    a.addParameter("attack", Animator::Parameter::Bool);
    a.addState("idle", rig.clips().idle);
    a.addState("walk", rig.clips().walk);
    a.addState("run", rig.clips().run);
    a.addState("attack", boarAttack());
    a.addState("getHit", rig.clips().getHit);
    addTurning(a, rig);
    a.addTransition("idle", "walk", 0.25f).when("speed", Animator::Compare::Greater, 0.2f);
    a.addTransition("walk", "idle", 0.3f).when("speed", Animator::Compare::Less, 0.08f);
    a.addTransition("walk", "run", 0.2f).when("speed", Animator::Compare::Greater, 1.6f);
    a.addTransition("run", "walk", 0.3f).when("speed", Animator::Compare::Less, 1.3f);
    for (const char* from : {"idle", "walk", "run", "turn"})
        a.addTransition(from, "attack", 0.1f).when("attack", Animator::Compare::If);
    a.addTransition("attack", "idle", 0.2f, 1.0f);
    a.addTransition("", "getHit", 0.08f).when("gethit", Animator::Compare::If);
    a.addTransition("getHit", "idle", 0.2f, 1.0f);
    return a;
}

SceneObject& buildBoar(Scene& scene, const Template& dead) {
    const QuadrupedRig& rig = rigOf<boarShape>();
    SceneObject& root = rig.build(scene);
    addHitBoxes(root, rig.shape());
    // The hurt source first: the boar takes its object's first source as its own.
    addSource(root);
    auto& agent = root.addComponent<NavAgent>();
    agent.angularSpeed = 300.0f;
    agent.acceleration = 20.0f;
    // It halts with its tusks at the hunter rather than its body in him: the root is mid-body, and its
    // capsule would be shoved aside (or through the ground) by the boar's hit boxes.
    agent.stoppingDistance = kBoarStandOff;
    addTurn(root, agent, addBoarController(root, rig));
    auto& voice = root.addComponent<AnimalVoice>();
    voice.stepSource = addSource(root);
    voice.voiceSource = addSource(root);
    voice.agent = agent;
    voice.call = AnimalSounds::call(AnimalSounds::Voice::Boar);
    voice.steps = AnimalSounds::steps(true);
    voice.walkSpeed = rig.shape().walkSpeed;

    auto& ai = root.addComponent<creeper>();
    ai.wanderRadius = 12.0f;
    ai.wanderTimer = 6.0f;
    ai.spawnobject = &dead;
    ai.walkspeed = rig.shape().walkSpeed;
    ai.runspeed = rig.shape().runSpeed;
    ai.hurtSounds = AnimalSounds::hurtSounds(AnimalSounds::Voice::Boar);
    ai.attackdistance = kBoarStandOff + 0.2f;
    // The ground, rocks and trunks.
    ai.mask = LayerMask::of(0);
    return root;
}

}  // namespace

const Template& boarBody() {
    static const Template dead{"BoarBody", [](Scene& s) -> SceneObject& {
                                   return buildDeadBody(s, rigOf<boarShape>(), "BoarBody",
                                                        AnimalSounds::Voice::Boar);
                               }};
    return dead;
}

const Template& boar() {
    static const Template alive{"Boar", [](Scene& s) -> SceneObject& { return buildBoar(s, boarBody()); }};
    return alive;
}

const QuadrupedRig& stagRig() {
    return rigOf<stagShape>();
}

const Template& stag() {
    static const Template t{
        "Stag", [](Scene& scene) -> SceneObject& { return buildPosed(scene, stagRig(), "idle"); }};
    return t;
}

const QuadrupedRig& hindRig() {
    return rigOf<hindShape>();
}

const Template& hind() {
    static const Template t{
        "Hind", [](Scene& scene) -> SceneObject& { return buildPosed(scene, hindRig(), "idle"); }};
    return t;
}

const Template& redStag() {
    static const auto k = makeKind({"RedStag", &rigOf<stagShape>, true, 100.0f, AnimalSounds::Voice::Stag});
    return k->alive;
}

const Template& bullElk() {
    static const auto k = makeKind({"BullElk", &rigOf<bullElkShape>, true, 150.0f, AnimalSounds::Voice::Elk});
    return k->alive;
}

const Template& greyWolf() {
    static const auto k = makeKind({"GreyWolf", &rigOf<wolfShape>, true, 80.0f, AnimalSounds::Voice::Wolf});
    return k->alive;
}

const Template& doe() {
    static const auto k = makeKind({"Doe", &rigOf<hindShape>, false, 100.0f, AnimalSounds::Voice::Hind});
    return k->alive;
}

const Template& fawn() {
    static const auto k = makeKind({"Fawn", &rigOf<fawnShape>, false, 60.0f, AnimalSounds::Voice::Young});
    return k->alive;
}

const Template& cowElk() {
    static const auto k = makeKind({"CowElk", &rigOf<cowElkShape>, false, 120.0f, AnimalSounds::Voice::Hind});
    return k->alive;
}

const Template& calf() {
    static const auto k = makeKind({"Calf", &rigOf<calfShape>, false, 70.0f, AnimalSounds::Voice::Young});
    return k->alive;
}

std::vector<const Template*> huntableIn(int forest) {
    switch (forest) {
        case 1:
            return {&redStag()};
        case 2:
            return {&bullElk()};
        case 3:
            return {&greyWolf()};
        default:
            return {};
    }
}

std::vector<const Template*> protectedIn(int forest) {
    switch (forest) {
        case 1:
        case 3:
            return {&doe(), &fawn()};
        case 2:
            return {&cowElk(), &calf()};
        default:
            return {};
    }
}

}  // namespace Animals
