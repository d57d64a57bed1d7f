// Every bird is one small rig: Body (the hull, the head with its beak, the two wings on shoulder pivots,
// the tail) over two legs. The clips key those joints only, so one set of clip builders serves every
// look; a look only says how big the bird is, its colours and how high its flush lifts it.

#include "game/content/Birds.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/procgen/Loft.h"
#include "engine/procgen/ShadowCaster.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/AnimalSounds.h"
#include "game/content/Animals.h"
#include "game/wildlife/AnimalVoice.h"
#include "game/wildlife/AttackScript.h"
#include "game/wildlife/BirdAIScript.h"
#include "game/wildlife/BirdDeadScript.h"
#include "game/wildlife/BirdWings.h"
#include "game/wildlife/DeadBodyFade.h"
#include "game/wildlife/FlyingBirdAI.h"
#include "game/wildlife/RandomPositionScript.h"
#include "game/wildlife/RoamingBird.h"
#include "game/wildlife/RunningScript.h"

using namespace ww;

namespace {

struct Look {
    const char* name;
    /// Radius of the body, metres; everything else is in proportion.
    float r;
    glm::vec4 body, wing, head, beak, tail, legs;
    /// Tail length in body radii.
    float tailLength;
    /// Leg length in body radii.
    float leg;
    /// How high the flight clip lifts the body off the agent, metres (a ground bird's flush).
    float lift;
    /// A ring round the neck under the head and patches round the eyes (a cock pheasant's white collar and
    /// red wattles); none where the alpha is 0.
    glm::vec4 collar{0.0f}, face{0.0f};
};

const Look kPheasant{"Pheasant",
                     0.16f,
                     {0.62f, 0.3f, 0.12f, 1},
                     {0.5f, 0.36f, 0.2f, 1},
                     {0.08f, 0.26f, 0.16f, 1},
                     {0.85f, 0.78f, 0.5f, 1},
                     {0.55f, 0.42f, 0.24f, 1},
                     {0.5f, 0.42f, 0.32f, 1},
                     3.2f,
                     1.3f,
                     2.2f,
                     {0.92f, 0.9f, 0.86f, 1},
                     {0.78f, 0.12f, 0.1f, 1}};
const Look kCrow{"Crow",
                 0.16f,
                 {0.07f, 0.07f, 0.09f, 1},
                 {0.1f, 0.1f, 0.13f, 1},
                 {0.06f, 0.06f, 0.07f, 1},
                 {0.15f, 0.14f, 0.13f, 1},
                 {0.08f, 0.08f, 0.1f, 1},
                 {0.12f, 0.12f, 0.12f, 1},
                 1.5f,
                 0.6f,
                 0.0f};
// The two birds that roam high over the woods: a buzzard, brown with a pale breast band and yellow feet,
// broad-winged (about 1.8 m across, a big female, so she shows from the ground), and a raven, bigger than the
// crows, with a heavy beak.
const Look kBuzzard{"Buzzard",
                    0.23f,
                    {0.42f, 0.3f, 0.2f, 1},
                    {0.36f, 0.25f, 0.16f, 1},
                    {0.48f, 0.36f, 0.25f, 1},
                    {0.2f, 0.18f, 0.16f, 1},
                    {0.52f, 0.4f, 0.28f, 1},
                    {0.85f, 0.72f, 0.3f, 1},
                    1.8f,
                    0.6f,
                    0.0f,
                    {0.8f, 0.72f, 0.58f, 1}};
const Look kRaven{"Raven",
                  0.19f,
                  {0.05f, 0.05f, 0.08f, 1},
                  {0.07f, 0.07f, 0.11f, 1},
                  {0.05f, 0.05f, 0.07f, 1},
                  {0.1f, 0.1f, 0.1f, 1},
                  {0.06f, 0.06f, 0.09f, 1},
                  {0.1f, 0.1f, 0.1f, 1},
                  1.9f,
                  0.6f,
                  0.0f};
const Look kSwallow{"Swallow",
                    0.07f,
                    {0.12f, 0.16f, 0.32f, 1},
                    {0.1f, 0.12f, 0.26f, 1},
                    {0.6f, 0.2f, 0.14f, 1},
                    {0.1f, 0.1f, 0.1f, 1},
                    {0.1f, 0.12f, 0.26f, 1},
                    {0.1f, 0.1f, 0.1f, 1},
                    2.2f,
                    0.4f,
                    0.0f};

SceneObject& part(Scene& scene, SceneObject& parent, const char* name, glm::vec3 at) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

/// Body radii from the camera within which the part named `key` is drawn: a pixel's width at 1280x720,
/// about, for the thin or small parts (beak, legs, wing tips, collar, wattles), the head and the rest.
float seenWithin(const std::string& key) {
    for (const char* small : {"Beak", "Collar", "WattleL", "WattleR", "Leg", "TipL", "TipR"})
        if (key == small)
            return 250.0f;
    return key == "Head" ? 450.0f : 800.0f;
}

/// Draws a part of a bird of look `k` on `o`, the part named `key` in that look. Every bird of a look
/// shares its parts' meshes, made by `make` on first use, and every bird the one material, so a flock
/// goes out as one instanced draw per part (nothing changes a bird's material: a fading body takes copies).
void draw(SceneObject& o, const Look& k, const char* key, const std::function<Mesh()>& make) {
    struct Made {
        std::shared_ptr<Mesh> mesh, shadow;
    };
    static std::map<std::pair<const Look*, std::string>, Made> made;
    static const std::shared_ptr<Material> material = Material::makeLit();
    Made& m = made[{&k, key}];
    if (!m.mesh) {
        m.mesh = std::make_shared<Mesh>(make());
        m.shadow = std::make_shared<Mesh>(shadowCaster(*m.mesh));
    }
    auto& drawn = o.addComponent<MeshRenderer>(m.mesh, material);
    drawn.shadowMesh = m.shadow;
    // Past the distance at which a part is a pixel or less it is not drawn (an empty stand-in), so a
    // flock far over the trees or swallows across the pond cost nothing they do not show.
    static const auto nothing = std::make_shared<Mesh>();
    drawn.lods.push_back({seenWithin(key) * k.r, nothing});
}

/// `mesh` scaled by `scale`, its normals turned to match.
Mesh stretched(const Mesh& mesh, glm::vec3 scale) {
    Mesh m;
    m.append(mesh, glm::scale(glm::mat4(1.0f), scale));
    return m;
}

/// A faceted tube of the rig, lit in four-cornered facets.
Mesh vane(const std::vector<LoftRing>& rings, glm::vec4 colour) {
    return loft(rings, 4, colour, LoftFacets::Quads);
}

/// The body centre stands a leg length and a body radius above the feet.
float bodyY(const Look& k) {
    return k.leg * k.r + k.r;
}

/// A wing on its shoulder pivot: `side` -1 left, +1 right, the blade reaching out along x.
void wing(Scene& scene, SceneObject& body, const Look& k, const char* name, float side) {
    const float r = k.r;
    SceneObject& pivot = part(scene, body, name, {side * 0.55f * r, 0.35f * r, -0.1f * r});
    SceneObject& blade = part(scene, pivot, "Blade", {side * 1.1f * r, 0.0f, 0.15f * r});
    blade.transform().setLocalEulerAngles({0.0f, side * 12.0f, 0.0f});
    // Each blade is a flat tapering vane, broad at the shoulder, its trailing edge swept back to the tip.
    draw(blade, k, side < 0.0f ? "BladeL" : "BladeR", [&] {
        return vane({{{-side * 1.1f * r, 0.0f, -0.05f * r}, 0.52f * r, 0.06f * r},
                     {{0.0f, 0.0f, 0.02f * r}, 0.5f * r, 0.045f * r},
                     {{side * 1.1f * r, 0.0f, 0.12f * r}, 0.34f * r, 0.03f * r}},
                    k.wing);
    });
    SceneObject& tip = part(scene, blade, "Tip", {side * 1.6f * r, 0.0f, 0.2f * r});
    tip.transform().setLocalEulerAngles({0.0f, side * 25.0f, 0.0f});
    draw(tip, k, side < 0.0f ? "TipL" : "TipR", [&] {
        return vane({{{-side * 0.6f * r, 0.0f, 0.0f}, 0.32f * r, 0.03f * r},
                     {{side * 0.65f * r, 0.0f, 0.12f * r}, 0.05f * r, 0.012f * r}},
                    k.wing * glm::vec4(0.8f, 0.8f, 0.8f, 1));
    });
}

/// The bird's parts under `root`.
void buildRig(Scene& scene, SceneObject& root, const Look& k) {
    const float r = k.r;
    SceneObject& body = part(scene, root, "Body", {0.0f, bodyY(k), 0.0f});
    // The body is smooth, a round feathered breast rather than a faceted ball. Its stretch is in the mesh:
    // birds drawn together in one call get no correction of their normals for a stretching transform.
    SceneObject& hull = part(scene, body, "Hull", glm::vec3(0.0f));
    draw(hull, k, "Hull", [&] {
        return stretched(MeshBuilder::sphere(r, 10, 7, k.body), {0.85f, 0.8f, 1.35f});
    });
    SceneObject& head = part(scene, body, "Head", {0.0f, 0.75f * r, -1.15f * r});
    draw(head, k, "Head", [&] { return MeshBuilder::sphere(0.48f * r, 6, 4, k.head, true); });
    SceneObject& beak = part(scene, head, "Beak", {0.0f, -0.05f * r, -0.4f * r});
    beak.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    draw(beak, k, "Beak", [&] { return MeshBuilder::cone(0.16f * r, 0.55f * r, 4, k.beak); });
    if (k.collar.a > 0.0f) {
        SceneObject& collar = part(scene, head, "Collar", {0.0f, -0.36f * r, 0.1f * r});
        draw(collar, k, "Collar",
             [&] { return MeshBuilder::cylinder(0.34f * r, 0.3f * r, 0.1f * r, 7, k.collar, true); });
    }
    if (k.face.a > 0.0f)
        for (float side : {-1.0f, 1.0f}) {
            const char* name = side < 0 ? "WattleL" : "WattleR";
            SceneObject& wattle = part(scene, head, name, {side * 0.3f * r, 0.06f * r, -0.12f * r});
            draw(wattle, k, name, [&] {
                return stretched(MeshBuilder::sphere(0.22f * r, 5, 3, k.face, true), {0.45f, 1.0f, 1.0f});
            });
        }
    wing(scene, body, k, "WingL", -1.0f);
    wing(scene, body, k, "WingR", 1.0f);
    SceneObject& tail = part(scene, body, "Tail", {0.0f, 0.2f * r, 1.05f * r});
    tail.transform().setLocalEulerAngles({12.0f, 0.0f, 0.0f});
    SceneObject& fan = part(scene, tail, "Fan", {0.0f, 0.0f, 0.5f * k.tailLength * r});
    // The tail tapers from the rump to a point, its feathers fanned a little where it leaves the body.
    const float t = k.tailLength * r;
    draw(fan, k, "Fan", [&] {
        return vane({{{0.0f, 0.0f, -0.5f * t}, 0.34f * r, 0.1f * r},
                     {{0.0f, 0.0f, -0.1f * t}, 0.3f * r, 0.07f * r},
                     {{0.0f, 0.0f, 0.5f * t}, 0.06f * r, 0.025f * r}},
                    k.tail);
    });
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& leg = part(scene, root, side < 0 ? "LegL" : "LegR", {side * 0.3f * r, 0.0f, 0.0f});
        // Up into the belly, so no daylight shows between the body and the legs, with toes on the ground.
        draw(leg, k, "Leg", [&] {
            Mesh m = MeshBuilder::cylinder(0.07f * r, 0.06f * r, (k.leg + 0.5f) * r, 4, k.legs, true);
            m.append(MeshBuilder::box({0.16f * r, 0.05f * r, 0.5f * r}, k.legs),
                     glm::translate(glm::mat4(1.0f), {0.0f, 0.025f * r, -0.12f * r}));
            return m;
        });
    }
}

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// How much of its length a wing blade keeps folded against the body.
constexpr float kFoldedBlade = 0.7f;

/// The wing beat: both wings from high to low and back, `beats` times in the clip.
void flap(AnimationClip& c, float length, int beats, float up, float down) {
    const float beat = length / float(beats);
    for (int i = 0; i <= beats; ++i) {
        const float t = beat * float(i);
        c.rotationKeyEuler("Body/WingL", t, {0, 0, -up}).rotationKeyEuler("Body/WingR", t, {0, 0, up});
        if (i < beats)
            c.rotationKeyEuler("Body/WingL", t + 0.5f * beat, {0, 0, down})
                .rotationKeyEuler("Body/WingR", t + 0.5f * beat, {0, 0, -down});
    }
}

/// The wings laid back along the body, as a bird on the ground holds them: each blade turned back and
/// rolled down against the flank, its tip folded in over it.
void tuckWings(AnimationClip& c, float r) {
    c.rotationKeyEuler("Body/WingL", 0.0f, {80, 84, -8}).rotationKeyEuler("Body/WingR", 0.0f, {80, -84, 8});
    // Folded, the blade is shorter from the shoulder, so it ends at the rump instead of standing out
    // behind the body.
    for (float side : {-1.0f, 1.0f}) {
        const std::string blade = side < 0.0f ? "Body/WingL/Blade" : "Body/WingR/Blade";
        c.positionKey(blade, 0.0f, {side * kFoldedBlade * 1.1f * r, 0.0f, 0.15f * r})
            .scaleKey(blade, 0.0f, {kFoldedBlade, 1.0f, 1.0f});
    }
    c.positionKey("Body/WingL/Blade/Tip", 0.0f, {-0.4f * r, 0.03f * r, 0.1f * r})
        .positionKey("Body/WingR/Blade/Tip", 0.0f, {0.4f * r, 0.03f * r, 0.1f * r});
}

/// The wing tips out at the ends of the blades, as in flight.
void spreadTips(AnimationClip& c, float r) {
    for (float side : {-1.0f, 1.0f}) {
        const std::string blade = side < 0.0f ? "Body/WingL/Blade" : "Body/WingR/Blade";
        c.positionKey(blade, 0.0f, {side * 1.1f * r, 0.0f, 0.15f * r}).scaleKey(blade, 0.0f, glm::vec3(1.0f));
    }
    c.positionKey("Body/WingL/Blade/Tip", 0.0f, {-1.6f * r, 0.0f, 0.2f * r})
        .positionKey("Body/WingR/Blade/Tip", 0.0f, {1.6f * r, 0.0f, 0.2f * r});
}

/// Both wings raised by `angle` degrees (lowered when negative).
void foldWings(AnimationClip& c, float t, float angle) {
    c.rotationKeyEuler("Body/WingL", t, {0, 0, -angle}).rotationKeyEuler("Body/WingR", t, {0, 0, angle});
}

/// Pecking at the ground: the head dips twice and the body tips forward with it.
ClipPtr idleClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("idle3", 2.4f);
    const glm::vec3 head{0.0f, 0.75f * k.r, -1.15f * k.r}, dipped{0.0f, 0.1f * k.r, -1.45f * k.r};
    for (float t : {0.0f, 0.7f, 1.3f, 2.4f})
        c->positionKey("Body/Head", t, head).rotationKeyEuler("Body", t, {0, 0, 0});
    for (float t : {0.9f, 1.1f})
        c->positionKey("Body/Head", t, dipped).rotationKeyEuler("Body", t, {-18, 0, 0});
    c->positionKey("Body/Head", 1.0f, head * glm::vec3(1, 0.7f, 1));
    tuckWings(*c, k.r);
    return c;
}

/// Walking: the legs swing, the body bobs and the head pumps back and forth.
ClipPtr walkClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("walk", 0.6f);
    const float y = bodyY(k);
    for (float t : {0.0f, 0.3f, 0.6f}) {
        const float s = (t == 0.3f) ? -1.0f : 1.0f;
        c->rotationKeyEuler("LegL", t, {28 * s, 0, 0}).rotationKeyEuler("LegR", t, {-28 * s, 0, 0});
        c->positionKey("Body/Head", t, {0.0f, 0.75f * k.r, -1.3f * k.r});
    }
    for (float t : {0.15f, 0.45f}) {
        c->positionKey("Body", t, {0.0f, y + 0.12f * k.r, 0.0f});
        c->positionKey("Body/Head", t, {0.0f, 0.75f * k.r, -0.95f * k.r});
    }
    for (float t : {0.0f, 0.3f, 0.6f})
        c->positionKey("Body", t, {0.0f, y, 0.0f});
    tuckWings(*c, k.r);
    return c;
}

/// Flight: fast beats, the legs tucked, the body `lift` metres up (for a flushing ground bird).
ClipPtr flyClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("fly", 0.5f);
    flap(*c, 0.5f, 2, 55.0f, 35.0f);
    spreadTips(*c, k.r);
    c->positionKey("Body", 0.0f, {0.0f, bodyY(k) + k.lift, 0.0f});
    c->positionKey("Body/Head", 0.0f, {0.0f, 0.6f * k.r, -1.3f * k.r});
    for (const char* leg : {"LegL", "LegR"})
        c->rotationKeyEuler(leg, 0.0f, {70, 0, 0})
            .positionKey(leg, 0.0f, {0.0f, bodyY(k) + k.lift - k.r, 0.0f});
    return c;
}

/// Gliding: the wings held out, level.
ClipPtr glideClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("glide", 1.0f);
    foldWings(*c, 0.0f, 4.0f);
    spreadTips(*c, k.r);
    c->positionKey("Body", 0.0f, {0.0f, bodyY(k) + k.lift, 0.0f});
    return c;
}

/// The legs drawn up under the body, as in flight.
void tuckLegs(AnimationClip& c, const Look& k) {
    for (const char* leg : {"LegL", "LegR"})
        c.rotationKeyEuler(leg, 0.0f, {70, 0, 0}).positionKey(leg, 0.0f, {0.0f, bodyY(k) - k.r, 0.0f});
}

/// Soaring: the wings held out in a shallow V for most of the clip, with two slow, deep beats now and
/// then, the head a little forward. It is a roaming bird's "walk".
ClipPtr soarClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("walk", 6.0f);
    for (float t : {0.0f, 2.6f, 4.4f, 6.0f})
        foldWings(*c, t, 9.0f);
    foldWings(*c, 1.3f, 13.0f);
    foldWings(*c, 3.0f, 38.0f);
    foldWings(*c, 3.4f, -22.0f);
    foldWings(*c, 3.8f, 34.0f);
    foldWings(*c, 4.15f, -18.0f);
    spreadTips(*c, k.r);
    tuckLegs(*c, k);
    c->positionKey("Body/Head", 0.0f, {0.0f, 0.55f * k.r, -1.3f * k.r});
    return c;
}

/// Flapping flight at `beatSeconds` a beat, as `name`: a roaming bird's unhurried "walk" or its "run".
ClipPtr beatClip(const Look& k, const char* name, float beatSeconds, float up, float down) {
    auto c = std::make_shared<AnimationClip>(name, 2.0f * beatSeconds);
    flap(*c, 2.0f * beatSeconds, 2, up, down);
    spreadTips(*c, k.r);
    tuckLegs(*c, k);
    c->positionKey("Body/Head", 0.0f, {0.0f, 0.6f * k.r, -1.3f * k.r});
    return c;
}

/// Killed in the air: the wings fold up and the body rolls over, then it holds.
ClipPtr deathClip(const char* name, WrapMode mode) {
    auto c = std::make_shared<AnimationClip>(name, 0.8f, mode);
    foldWings(*c, 0.0f, -20.0f);
    foldWings(*c, 0.4f, -80.0f);
    foldWings(*c, 0.8f, -60.0f);
    c->rotationKeyEuler("Body", 0.0f, {0, 0, 0})
        .rotationKeyEuler("Body", 0.4f, {-40, 0, 120})
        .rotationKeyEuler("Body", 0.8f, {-80, 0, 200});
    return c;
}

/// Shot: the bird tips over onto its side with its wings splayed and its body down on the ground, and
/// stays so.
ClipPtr downedClip(const Look& k) {
    auto c = std::make_shared<AnimationClip>("shotDown", 0.5f, WrapMode::ClampForever);
    c->positionKey("Body", 0.0f, {0.0f, bodyY(k), 0.0f}).positionKey("Body", 0.5f, {0.0f, 0.75f * k.r, 0.0f});
    c->rotationKeyEuler("Body", 0.0f, {0, 0, 0}).rotationKeyEuler("Body", 0.5f, {-8, 20, 88});
    foldWings(*c, 0.0f, 30.0f);
    foldWings(*c, 0.5f, -12.0f);
    c->positionKey("Body/Head", 0.0f, {0.0f, 0.75f * k.r, -1.15f * k.r})
        .positionKey("Body/Head", 0.5f, {0.0f, 0.2f * k.r, -1.3f * k.r});
    // The legs go down with the body and stick out from its underside.
    for (float side : {-1.0f, 1.0f}) {
        const char* leg = side < 0.0f ? "LegL" : "LegR";
        c->positionKey(leg, 0.0f, {side * 0.3f * k.r, 0.0f, 0.0f})
            .positionKey(leg, 0.5f, {-0.7f * k.r, 0.45f * k.r, side * 0.25f * k.r})
            .rotationKeyEuler(leg, 0.0f, {0, 0, 0})
            .rotationKeyEuler(leg, 0.5f, {10, 0, 80});
    }
    return c;
}

AnimationPlayer& addPlayer(SceneObject& root, std::initializer_list<ClipPtr> clips, const char* first) {
    auto& player = root.addComponent<AnimationPlayer>();
    for (const ClipPtr& clip : clips)
        player.addClip(clip);
    player.defaultClip = first;
    return player;
}

/// A hit box round the body on the layer the bullets and arrows hit.
void fleshBox(SceneObject& root, const Look& k) {
    SceneObject& body = *root.findChild("Body");
    body.setTag("flesh");
    body.setLayer(AnimalLayers::Flesh);
    auto& box = body.addComponent<BoxCollider>();
    box.size = {2.0f * k.r, 1.8f * k.r, 3.0f * k.r};
}

/// A source of the bird's sounds, heard from where it is.
AudioSource& addSource(SceneObject& root) {
    auto& source = root.addComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = 3.0f;
    source.maxDistance = 70.0f;
    return source;
}

/// Now and then the bird calls, every `minInterval` to `maxInterval` seconds.
AudioSource& addCalls(SceneObject& root, AnimalSounds::Bird bird, float minInterval, float maxInterval) {
    AudioSource& source = addSource(root);
    auto& voice = root.addComponent<AnimalVoice>();
    voice.voiceSource = source;
    voice.call = AnimalSounds::birdCall(bird);
    voice.minCallInterval = minInterval;
    voice.maxCallInterval = maxInterval;
    return source;
}

SceneObject& rig(Scene& scene, const Look& k) {
    SceneObject& root = scene.createObject(k.name);
    buildRig(scene, root, k);
    return root;
}

SceneObject& buildPheasant(Scene& scene) {
    SceneObject& root = rig(scene, kPheasant);
    fleshBox(root, kPheasant);
    addPlayer(root, {idleClip(kPheasant), walkClip(kPheasant), glideClip(kPheasant), flyClip(kPheasant)},
              "idle3");
    auto& agent = root.addComponent<NavAgent>();
    agent.radius = 0.3f;
    agent.angularSpeed = 360.0f;
    auto& ai = root.addComponent<BirdAIScript>();
    ai.deadBody = &Birds::shotPheasant();
    auto& wings = root.addComponent<BirdWings>();
    wings.bird = ai;
    wings.source = addCalls(root, AnimalSounds::Bird::Pheasant, 10.0f, 30.0f);
    wings.flaps = AnimalSounds::wingFlaps();
    return root;
}

/// A flying bird's body as one sphere on its root, tagged "flesh" for the hunter's shots. Moved with the
/// bird, it is what the "Desert" triggers and the animals' triggers find inside them, so the bird's own
/// components hear of it.
void feelSphere(SceneObject& root, const Look& k) {
    root.setTag("flesh");
    root.setLayer(AnimalLayers::Flesh);
    auto& sphere = root.addComponent<SphereCollider>();
    sphere.radius = 1.3f * k.r;
    sphere.center = {0.0f, bodyY(k), 0.0f};
}

SceneObject& buildCrow(Scene& scene) {
    SceneObject& root = rig(scene, kCrow);
    addPlayer(root, {flyClip(kCrow), deathClip("deathGoToFall", WrapMode::ClampForever)}, "fly");
    feelSphere(root, kCrow);
    root.addComponent<FlyingBirdAI>().deadBody = &Birds::fallingCrow();
    addCalls(root, AnimalSounds::Bird::Crow, 5.0f, 16.0f);
    return root;
}

SceneObject& buildSwallow(Scene& scene) {
    SceneObject& root = rig(scene, kSwallow);
    addPlayer(root, {flyClip(kSwallow)}, "fly");
    feelSphere(root, kSwallow);
    root.addComponent<RandomPositionScript>();
    addCalls(root, AnimalSounds::Bird::Swallow, 4.0f, 12.0f);
    return root;
}

SceneObject& buildBuzzard(Scene& scene) {
    SceneObject& root = rig(scene, kBuzzard);
    addPlayer(root, {soarClip(kBuzzard)}, "walk");
    feelSphere(root, kBuzzard);
    auto& soar = root.addComponent<AttackScript>();
    // A buzzard circles slowly while it turns onto a new heading and glides on faster between turns.
    soar.TurnSpeed = 4.0f;
    soar.WalkSpeed = 8.0f;
    soar.AnimTurnSpeed = 1.0f;
    soar.AnimWalkSpeed = 1.0f;
    root.addComponent<RoamingBird>().deadBody = &Birds::fallingBuzzard();
    return root;
}

SceneObject& buildRaven(Scene& scene) {
    SceneObject& root = rig(scene, kRaven);
    addPlayer(root,
              {beatClip(kRaven, "walk", 0.55f, 34.0f, 26.0f), beatClip(kRaven, "run", 0.2f, 55.0f, 40.0f),
               deathClip("death", WrapMode::ClampForever)},
              "walk");
    feelSphere(root, kRaven);
    root.addComponent<RunningScript>();
    root.addComponent<RoamingBird>().deadBody = &Birds::fallingRaven();
    addCalls(root, AnimalSounds::Bird::Crow, 8.0f, 20.0f);
    return root;
}

/// Seconds a shot ground bird lies before it fades away.
constexpr float kShotBirdLifetime = 20.0f;

SceneObject& buildShot(Scene& scene, const Look& k, const std::string& name) {
    SceneObject& root = scene.createObject(name);
    buildRig(scene, root, k);
    root.setLayer(AnimalLayers::Flesh);
    addPlayer(root, {downedClip(k)}, "shotDown");
    // A flat box round the body as it lies, so the bird drops, settles and stays put on a slope.
    auto& box = root.addComponent<BoxCollider>();
    box.size = {2.4f * k.r, 1.5f * k.r, 3.0f * k.r};
    box.center = {0.0f, 0.75f * k.r, 0.0f};
    auto& body = root.addComponent<Rigidbody>();
    body.mass = 0.5f;
    body.angularDrag = 3.0f;
    root.addComponent<DeadBodyFade>().lifetime = kShotBirdLifetime;
    return root;
}

SceneObject& buildFalling(Scene& scene, const Look& k, const std::string& name) {
    SceneObject& root = scene.createObject(name);
    buildRig(scene, root, k);
    root.setLayer(AnimalLayers::Flesh);
    addPlayer(root, {deathClip("inAirDeathGoToFall", WrapMode::Loop)}, "");
    auto& sphere = root.addComponent<SphereCollider>();
    sphere.radius = k.r;
    sphere.center = {0.0f, bodyY(k), 0.0f};
    auto& body = root.addComponent<Rigidbody>();
    body.mass = 0.5f;
    root.addComponent<BirdDeadScript>();
    return root;
}

}  // namespace

namespace Birds {

const Template& pheasant() {
    static const Template t{"Pheasant", &buildPheasant};
    return t;
}

const Template& crow() {
    static const Template t{"Crow", &buildCrow};
    return t;
}

const Template& swallow() {
    static const Template t{"Swallow", &buildSwallow};
    return t;
}

const Template& shotPheasant() {
    static const Template t{"ShotPheasant",
                            [](Scene& s) -> SceneObject& { return buildShot(s, kPheasant, "ShotPheasant"); }};
    return t;
}

const Template& fallingCrow() {
    static const Template t{"FallingCrow",
                            [](Scene& s) -> SceneObject& { return buildFalling(s, kCrow, "FallingCrow"); }};
    return t;
}

const Template& buzzard() {
    static const Template t{"Buzzard", &buildBuzzard};
    return t;
}

const Template& raven() {
    static const Template t{"Raven", &buildRaven};
    return t;
}

const Template& fallingBuzzard() {
    static const Template t{"FallingBuzzard", [](Scene& s) -> SceneObject& {
                                return buildFalling(s, kBuzzard, "FallingBuzzard");
                            }};
    return t;
}

const Template& fallingRaven() {
    static const Template t{"FallingRaven",
                            [](Scene& s) -> SceneObject& { return buildFalling(s, kRaven, "FallingRaven"); }};
    return t;
}

}  // namespace Birds
