/*
 * Builds the objects that the weapons put into the world, each described by a static template
 * whose function assembles a fresh object in the scene it is given. Arrow and bolt share one
 * builder, while the case and the grenade have their own. Meshes and the material are made on
 * first use and then reused, whereas colliders, bodies and scripts belong to the single object.
 * Damage and blast radius are read from the weapon catalogue as an object is built. The grenade
 * carries a pointer to the blast template, and each of the other objects asks for its own timed
 * removal.
 */
#include "game/content/HunterProjectiles.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/HunterMesh.h"
#include "game/content/HunterWeapons.h"
#include "game/content/Weapons.h"
#include "game/player/Grenade.h"
#include "game/player/arrow.h"

using namespace ww;

namespace {

/// Draws `mesh` on `o`; every projectile shares one material and those of a kind one mesh, made once, so
/// a heap of cases goes out as one instanced draw.
void draw(SceneObject& o, const std::shared_ptr<Mesh>& mesh) {
    // One instance serves all arrows, cases and grenades, so changing it for one object changes
    // the look of them all.
    static const std::shared_ptr<Material> material = Material::makeLit();
    o.addComponent<MeshRenderer>(mesh, material);
}

// The copy is needed: `mesh()` returns a reference into a `HunterMesh` that is usually a
// temporary, gone at the end of the caller's statement.
std::shared_ptr<Mesh> shared(const HunterMesh& mesh) {
    return std::make_shared<Mesh>(mesh.mesh());
}

/// An arrow or bolt in flight; its origin is the head, so it sticks where the head went in.
SceneObject& flyingArrow(Scene& scene, const char* name, bool bolt) {
    SceneObject& a = scene.createObject(name);
    // `equipHunter` stops this layer colliding with the hunter's body and with itself, so an arrow
    // can't hit the one who shoots it or a case lying about.
    a.setLayer(kDebrisLayer);
    // The arrow points along -Z from its nock, so a nock at z = 0.75 and a length of 0.75 put the
    // tip at z = 0, the object's origin. Change both numbers together or the head leaves the
    // origin.
    static const auto arrowMesh = shared(HunterMesh().arrow({0.0f, 0.0f, 0.75f}, 0.75f));
    static const auto boltMesh = shared(HunterMesh().arrow({0.0f, 0.0f, 0.4f}, 0.4f, true));
    draw(a, bolt ? boltMesh : arrowMesh);
    // The box spans z = 0 to 0.3 (centre 0.15, half of 0.3 either way), covering the head and the
    // front of the shaft; the rest of the shaft doesn't collide.
    auto& c = a.addComponent<BoxCollider>();
    c.size = {0.03f, 0.03f, 0.3f};
    c.center = {0.0f, 0.0f, 0.15f};
    auto& body = a.addComponent<Rigidbody>();
    body.mass = 0.5f;
    body.drag = 0.3f;
    // Slots 0 and 1 match those `buildBow` and `buildCrossbow` wire. Inside `HunterProjectiles`
    // the name `arrow` would find the function instead of this component, so the builder stays
    // outside that namespace.
    a.addComponent<arrow>().damage = Weapons::inSlot(bolt ? 1 : 0).damage;
    Engine::current().destroy(a, 30.0f);
    return a;
}

// Gravity and drag are not parameters; callers set them on the returned emitter where they need
// them.
ParticleEmitter& emitter(SceneObject& o, int burst, glm::vec2 speed, float spread, glm::vec2 life, float size,
                         float endSize, glm::vec4 from, glm::vec4 to) {
    auto& e = o.addComponent<ParticleEmitter>();
    e.burst = burst;
    e.speed = speed;
    e.spread = spread;
    e.particleLife = life;
    e.startSize = size;
    e.endSize = endSize;
    e.startColor = from;
    e.endColor = to;
    return e;
}

/// The blast: a white-hot flash that turns orange, a ring of dust thrown out low, dark smoke rising and
/// spreading after it, sparks arcing out, and the bang's source.
const Template& blast() {
    static const Template t{
        "Blast", [](Scene& scene) -> SceneObject& {
            SceneObject& root = scene.createObject("Blast");
            auto& fire = emitter(root, 90, {3.0f, 10.0f}, 180.0f, {0.2f, 0.55f}, 1.1f, 0.2f,
                                 {1.0f, 0.96f, 0.7f, 1}, {0.95f, 0.3f, 0.05f, 1});
            fire.gravity = 2.0f;
            fire.drag = 4.0f;
            SceneObject& ring = scene.createObject("Dust", &root);
            ring.transform().setLocalEulerAngles({0, 0, 0});
            auto& dust = emitter(ring, 40, {4.0f, 8.0f}, 88.0f, {0.6f, 1.4f}, 0.45f, 1.1f,
                                 {0.5f, 0.43f, 0.33f, 1}, {0.7f, 0.66f, 0.58f, 1});
            dust.gravity = 1.0f;
            dust.drag = 3.0f;
            SceneObject& cloud = scene.createObject("Smoke", &root);
            cloud.transform().setLocalPosition({0, 0.4f, 0});
            auto& smoke = emitter(cloud, 30, {0.5f, 2.5f}, 70.0f, {1.8f, 3.5f}, 0.6f, 1.8f,
                                  {0.2f, 0.19f, 0.18f, 1}, {0.62f, 0.63f, 0.65f, 1});
            // Negative gravity makes the smoke rise, where the fire, dust and sparks are pulled
            // down.
            smoke.gravity = -0.7f;
            smoke.drag = 1.0f;
            SceneObject& sparkObject = scene.createObject("Sparks", &root);
            auto& sparks = emitter(sparkObject, 30, {6.0f, 14.0f}, 80.0f, {0.4f, 0.9f}, 0.06f, 0.02f,
                                   {1.0f, 0.9f, 0.5f, 1}, {1.0f, 0.4f, 0.1f, 1});
            sparks.gravity = 9.81f;
            // The source gets no clip here; the bang is given to the grenade's fuse.
            auto& sound = root.addComponent<AudioSource>();
            sound.spatialBlend = 1.0f;
            sound.minDistance = 8.0f;
            // The smoke's particles live longest, up to 3.5 s, so a delay much below 4 s could cut
            // the cloud off.
            Engine::current().destroy(root, 4.0f);
            return root;
        }};
    return t;
}

}  // namespace

namespace HunterProjectiles {

// Weapons keep the address of the template (`buildBow` stores it in `projectile`), so it must be a
// static, not a value made per call.
const Template& arrow() {
    static const Template t{"Arrow",
                            [](Scene& scene) -> SceneObject& { return flyingArrow(scene, "Arrow", false); }};
    return t;
}

const Template& bolt() {
    static const Template t{"Bolt",
                            [](Scene& scene) -> SceneObject& { return flyingArrow(scene, "Bolt", true); }};
    return t;
}

const Template& shell() {
    static const Template t{
        "Shell", [](Scene& scene) -> SceneObject& {
            SceneObject& s = scene.createObject("Shell");
            s.setLayer(kDebrisLayer);
            static const auto mesh = shared(
                HunterMesh()
                    .rod({0, -0.011f, 0}, {0, 0.011f, 0}, 0.0052f, 0.0052f, {0.85f, 0.66f, 0.27f, 1}, 8)
                    .rod({0, 0.011f, 0}, {0, 0.014f, 0}, 0.0052f, 0.0042f, {0.78f, 0.6f, 0.25f, 1}, 8));
            draw(s, mesh);
            // The case runs from y = -0.011 to 0.014; a centred box 0.028 high reaches 0.014 both
            // ways and so covers it.
            s.addComponent<BoxCollider>().size = {0.011f, 0.028f, 0.011f};
            auto& body = s.addComponent<Rigidbody>();
            body.mass = 1.0f;
            body.angularDrag = 2.0f;
            Engine::current().destroy(s, 4.0f);
            return s;
        }};
    return t;
}

const Template& grenade() {
    static const Template t{"Grenade", [](Scene& scene) -> SceneObject& {
                                // The catalogue must have this grenade entry, since the result is
                                // dereferenced directly.
                                const Weapon& row = *Weapons::find(ShopTab::Grenade, 0);
                                SceneObject& g = scene.createObject("Grenade");
                                g.setLayer(kDebrisLayer);
                                static const auto mesh = shared(HunterMesh().grenade());
                                draw(g, mesh);
                                // The body is 0.036 * 1.15 = 0.041 high from its centre, so the
                                // sphere encloses it while the fuse and lever stand out above.
                                g.addComponent<SphereCollider>().radius = 0.045f;
                                auto& body = g.addComponent<Rigidbody>();
                                body.mass = 0.4f;
                                body.angularDrag = 1.0f;
                                auto& fuse = g.addComponent<Grenade>();
                                fuse.damage = row.damage;
                                // For a grenade the catalogue's range is the blast radius, not a
                                // throwing distance.
                                fuse.radius = row.range;
                                fuse.blast = &blast();
                                fuse.bang = synth::preset("gunshot");
                                return g;
                            }};
    return t;
}

}  // namespace HunterProjectiles
