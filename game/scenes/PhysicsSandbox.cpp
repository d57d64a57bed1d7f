// The physics, navigation and animation sandbox: a patch of rolling ground with trunks and rocks, a
// capsule walked with the movement keys (or the bot's axes), a dozen of the hunt's animals patrolling way
// points round the obstacles, crates dropped from the sky and blown about with the grenade
// button (G), and the game's stag on show cycling its clips. Drawn when there is a display;
// headless it runs the same.
//
// The small behaviours below belong to this scene only, so they live here rather than in engine/.

#include "game/scenes/PhysicsSandbox.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procgen/QuadrupedRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/Animals.h"
#include "game/content/ForestModels.h"
#include "game/content/Hunter.h"
#include "game/level/GameMaster.h"

using namespace ww;

namespace {

constexpr float kSize = 80.0f;
constexpr int kCells = 80;

float groundHeight(float x, float z) {
    return 1.5f * std::sin(x / 9.0f) * std::cos(z / 11.0f) + 0.5f * std::sin((x + z) / 5.0f);
}

VirtualInput& input() {
    return Engine::current().virtualInput();
}

float dt() {
    return Engine::current().time().deltaTime();
}

/// Walks its character capsule with the movement axes (forward is away from the camera, -Z), jumps with
/// "Jump", and falls under gravity.
class SandboxWalker : public Component {
public:
    float speed = 5.0f;
    float jumpSpeed = 5.0f;

    void onUpdate() override {
        auto* capsule = getComponent<CharacterCapsule>();
        glm::vec3 move(input().axis("Horizontal"), 0.0f, -input().axis("Vertical"));
        if (glm::length(move) > 1.0f)
            move = glm::normalize(move);
        if (glm::length(move) > 0.1f)
            transform().lookAt(transform().position() + move);
        m_verticalSpeed = capsule->isGrounded() ? -1.0f : m_verticalSpeed - 9.81f * dt();
        if (capsule->isGrounded() && input().button("Jump"))
            m_verticalSpeed = jumpSpeed;
        capsule->move(move * speed * dt() + glm::vec3(0.0f, m_verticalSpeed * dt(), 0.0f));
    }

private:
    float m_verticalSpeed = 0.0f;
};

/// Blows the crates away from its object when "ThrowGrenade" goes down.
class SandboxBlaster : public Component {
public:
    float radius = 12.0f;
    float power = 14.0f;

    void onUpdate() override {
        if (!input().buttonDown("ThrowGrenade"))
            return;
        const glm::vec3 centre = transform().position();
        for (Collider* c : Physics::overlapSphere(centre, radius))
            if (Rigidbody* body = c->attachedRigidbody())
                body->addExplosionForce(power, centre, radius, 1.0f, ForceMode::VelocityChange);
    }
};

/// Keeps the camera above and behind its target, looking at it.
class SandboxFollowCamera : public Component {
public:
    Ref<SceneObject> target;
    glm::vec3 offset{0.0f, 10.0f, 15.0f};

    void onLateUpdate() override {
        if (!target)
            return;
        const glm::vec3 at = target->transform().position() + glm::vec3(0, 1, 0);
        transform().setPosition(at + offset);
        transform().lookAt(at);
    }
};

/// Cross-fades its player through every clip it has, `hold` seconds each.
class SandboxClipCycler : public Component {
public:
    std::vector<std::string> clips;
    float hold = 3.0f;

    void onUpdate() override {
        m_timer -= dt();
        if (m_timer > 0.0f || clips.empty())
            return;
        m_timer = hold;
        getComponent<AnimationPlayer>()->crossFade(clips[m_next++ % clips.size()], 0.4f);
    }

private:
    float m_timer = 0.0f;
    size_t m_next = 0;
};

std::shared_ptr<Material> lit(glm::vec4 color) {
    return Material::makeLit(color);
}

SceneObject& part(Scene& scene, const char* name, SceneObject* parent, glm::vec3 at,
                  std::shared_ptr<Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr) {
    SceneObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(at);
    if (mesh)
        o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

void buildGround(Scene& scene) {
    std::vector<float> heights;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i)
            heights.push_back(groundHeight(-kSize / 2 + i * kSize / kCells, -kSize / 2 + j * kSize / kCells));
    auto colour = [](glm::vec3 p, float upness) {
        const float t = glm::clamp(p.y / 4.0f + 0.5f, 0.0f, 1.0f);
        return glm::mix(glm::vec4(0.22f, 0.42f, 0.16f, 1), glm::vec4(0.45f, 0.55f, 0.25f, 1), t) * upness;
    };
    SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::terrain(heights, kCells, {kSize, kSize}, colour)),
        lit({1, 1, 1, 1}));
    auto& field = ground.addComponent<HeightfieldCollider>();
    field.cells = kCells;
    field.size = {kSize, kSize};
    field.heights = std::move(heights);
    field.navigationStatic = true;
}

/// Trunks with canopies and rocks, a fixed layout kept clear of the middle where the capsule starts.
void buildObstacles(Scene& scene) {
    auto material = lit({1, 1, 1, 1});
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-kSize / 2 + 4, kSize / 2 - 4), unit(0, 1);
    std::vector<glm::vec2> placed;
    while (placed.size() < 84) {
        const glm::vec2 p(coord(rng), coord(rng));
        // Clear of the start and of the camera's line of sight to it.
        bool clear = glm::length(p) > 7.0f && !(std::abs(p.x) < 6.0f && p.y > 0.0f && p.y < 24.0f);
        for (glm::vec2 q : placed)
            clear = clear && glm::distance(p, q) > 3.0f;
        if (!clear)
            continue;
        placed.push_back(p);
        const glm::vec3 base(p.x, groundHeight(p.x, p.y), p.y);
        if (placed.size() <= 70) {
            // The game's pine, its collider round the trunk.
            const float scale = 1.0f + 0.6f * unit(rng);
            SceneObject& trunk = part(scene, "Trunk", nullptr, base - glm::vec3(0, 0.3f, 0),
                                      ForestModels::tree(TreeKind::Pine), material);
            trunk.transform().setLocalScale(glm::vec3(scale));
            auto& c = trunk.addComponent<CylinderCollider>();
            c.radius = 0.25f;
            c.height = 8.0f;
            c.center = {0, 4.0f, 0};
            c.navigationStatic = true;
        } else {
            const glm::vec3 size(1.2f + 1.6f * unit(rng), 0.8f + 1.0f * unit(rng), 1.0f + 1.4f * unit(rng));
            SceneObject& rock = part(scene, "Rock", nullptr, base + glm::vec3(0, size.y * 0.3f, 0),
                                     ForestModels::rock(), material);
            rock.transform().setLocalScale(size / glm::vec3(2.0f, 1.3f, 2.0f));
            rock.transform().setEulerAngles({0, 360.0f * unit(rng), 0});
            auto& c = rock.addComponent<BoxCollider>();
            c.size = size;
            c.navigationStatic = true;
        }
    }
}

void buildCrates(Scene& scene) {
    static const auto mesh = std::make_shared<Mesh>(MeshBuilder::box({0.8f, 0.8f, 0.8f}));
    auto wood = lit({0.75f, 0.55f, 0.3f, 1});
    for (int i = 0; i < 10; ++i) {
        const float x = 3.0f + (i % 3) * 1.2f, z = -3.0f - (i / 3) * 1.2f;
        SceneObject& crate =
            part(scene, "Crate", nullptr, {x, groundHeight(x, z) + 4.0f + i * 0.9f, z}, mesh, wood);
        crate.transform().setEulerAngles({0, i * 17.0f, 0});
        crate.addComponent<BoxCollider>().size = {0.8f, 0.8f, 0.8f};
        crate.addComponent<Rigidbody>().mass = 10.0f;
    }
}

SceneObject& buildPlayer(Scene& scene) {
    SceneObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.setLayer(HunterLayers::Body);
    player.transform().setPosition({0, groundHeight(0, 0) + 0.2f, 2});
    auto& capsule = player.addComponent<CharacterCapsule>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
    part(scene, "Body", &player, {0, 0.9f, 0}, std::make_shared<Mesh>(MeshBuilder::capsule(0.4f, 1.8f, 10)),
         lit({0.2f, 0.35f, 0.8f, 1}));
    part(scene, "Nose", &player, {0, 1.5f, -0.4f},
         std::make_shared<Mesh>(MeshBuilder::box({0.2f, 0.15f, 0.3f})), lit({0.9f, 0.8f, 0.2f, 1}));
    player.addComponent<SandboxWalker>();
    player.addComponent<SandboxBlaster>();
    return player;
}

/// The hunt's animals, huntable and protected, patrolling a ring of way points under a level master: the
/// huntable ones notice the capsule (it stands on the hunter's layer), walk at it and stand facing it.
void buildAgents(Scene& scene) {
    auto& master = scene.createObject("GameMaster").addComponent<GameMaster>();
    for (int i = 0; i < 10; ++i) {
        const float a = glm::two_pi<float>() * i / 10.0f;
        const float x = 26.0f * std::cos(a), z = 26.0f * std::sin(a);
        master.wayPoints.push_back({x, groundHeight(x, z), z});
    }
    const ww::Template* herd[] = {&Animals::redStag(), &Animals::bullElk(), &Animals::greyWolf(),
                                  &Animals::doe(),     &Animals::fawn(),    &Animals::cowElk(),
                                  &Animals::calf()};
    for (int i = 0; i < 12; ++i) {
        const float a = glm::two_pi<float>() * i / 12.0f;
        const float x = 18.0f * std::cos(a), z = 18.0f * std::sin(a);
        instantiate(*herd[i % 7], {x, groundHeight(x, z), z}, glm::angleAxis(-a, glm::vec3(0, 1, 0)));
    }
    // A boar near the start: it wanders until it sees the capsule, then charges it.
    instantiate(Animals::boar(), {5, groundHeight(5, -7), -7});
}

/// The rig on show: a stag by the start cycling all its clips.
void buildShowcase(Scene& scene) {
    SceneObject& stag = Animals::stag().build(scene);
    stag.transform().setPosition({-4, groundHeight(-4, -2), -2});
    stag.transform().setEulerAngles({0, -60, 0});
    auto& cycler = stag.addComponent<SandboxClipCycler>();
    for (const auto& clip : Animals::stagRig().clips().all())
        cycler.clips.push_back(clip->name());
}

void buildViewAndLight(Scene& scene, SceneObject& player) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().fieldOfView = 60.0f;
    camera.addComponent<SandboxFollowCamera>().target = player;
    camera.transform().setPosition(player.transform().position() + glm::vec3(0, 10, 15));
    camera.transform().lookAt(player.transform().position());
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({-50, 35, 0});
    auto& light = sun.addComponent<Light>();
    light.type = Light::Type::Directional;
    light.color = {1.0f, 0.95f, 0.85f};
}

/// A line at the top left saying which keys do what.
void buildHelp(Scene& scene) {
    Text& help = ww::UiBuilder::label(ww::UiBuilder::canvas(scene), "Help",
                                      "WASD walk   Space jump   G blast the crates", {0, 0}, {24, 16},
                                      {900, 44}, Text::Font::Hud, 32.0f);
    help.align = Text::Align::Left;
    help.shadowOffset = {0.0f, 2.0f};
}

}  // namespace

void buildPhysicsSandbox(ww::Scene& scene) {
    buildGround(scene);
    buildObstacles(scene);
    buildCrates(scene);
    SceneObject& player = buildPlayer(scene);
    buildAgents(scene);
    buildShowcase(scene);
    buildViewAndLight(scene, player);
    buildHelp(scene);
}
