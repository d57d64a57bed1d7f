// "MyGameScene": a roaming hunt for the second level master. An open clearing of the chosen forest (level
// ground, because the roe deer that roam here keep their height and pass through whatever stands in their
// way, so nothing stands there), the hunter at the level's start point, roe bucks brought in waves round
// him until the level's number is out, and a board at the top showing how many are left. Shooting the
// level's number ends the hunt: a result panel, then back to the main menu.

#include "game/scenes/MyGameScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/content/Forests.h"
#include "game/content/Hunter.h"
#include "game/content/LevelLayout.h"
#include "game/content/RoamingAnimals.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"
#include "game/level/GameMaster1.h"
#include "game/level/WaveSpawner.h"
#include "game/menus/LevelExits.h"
#include "game/menus/MenuManager.h"
#include "game/player/weaponselector.h"
#include "game/scenes/RangeControls.h"

using namespace ww;

namespace {

/// Side of the level ground, metres: the roaming deer drift a long way round the hunter.
constexpr float kGroundSize = 2000.0f;
/// Radius of the ring of spawn points round the clearing's middle, metres.
constexpr float kSpawnRing = 28.0f;
constexpr int kSpawnPoints = 12;
/// Seconds the result panel shows before the main menu comes back.
constexpr float kResultSeconds = 4.0f;

/// The board at the top of the screen: deer left and the hunter's health, and the result panel when the
/// level master has seen the goal reached or the hunter's health run out.
class RushBoard : public Component {
public:
    Ref<GameMaster1> master;
    Ref<Text> status;
    Ref<SceneObject> panel;
    Ref<Text> result;

    void onUpdate() override {
        if (!master)
            return;
        const GameMaster1& m = *master;
        const int left = std::max(0, m.TotalRobotsToSpawn - m.TotalRobotsToDestoyed);
        status->setText("ROE LEFT " + std::to_string(left) + "    HEALTH " +
                        std::to_string(int(std::ceil(std::max(0.0f, m.healthPlayer)))));
        if (m_showing < 0.0f && (m.abb == 2 || m.ad == 2))
            show(m.ad == 2 ? "YOU ARE DOWN" : "HUNT COMPLETE");
        if (m_showing >= 0.0f && (m_showing += Engine::of(*this).time().deltaTime()) >= kResultSeconds) {
            m_showing = -1e9f;  // once
            leave();
        }
    }

private:
    void show(const char* text) {
        result->setText(text);
        panel->setActive(true);
        m_showing = 0.0f;
    }
    static void leave() {
        if (MenuManager::Instance())
            LevelExits::loadMainMenu();
        else
            Engine::current().scenes().loadScene(SceneNames::MainMenu);
    }

    float m_showing = -1.0f;
};

void buildGround(Scene& scene, const Forest& forest) {
    SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<MeshRenderer>(
        std::make_shared<Mesh>(
            MeshBuilder::plane({kGroundSize, kGroundSize}, 1, glm::vec4(forest.palette.grass, 1.0f))),
        Material::makeLit());
    auto& floor = ground.addComponent<BoxCollider>();
    floor.size = {kGroundSize, 1.0f, kGroundSize};
    floor.center = {0.0f, -0.5f, 0.0f};
    SceneObject& sun = scene.createObject("Sun");
    sun.addComponent<Light>().type = Light::Type::Directional;
    sun.transform().lookAt(scene.service<RenderSettings>().sunDirection);
}

/// The level master with a start point for each level index (a short row across the clearing's middle)
/// and its ring of spawn points.
GameMaster1& buildMaster(Scene& scene, SceneObject& hunter) {
    SceneObject& object = scene.createObject("GameMaster1");
    auto& master = object.addComponent<GameMaster1>();
    for (int i = 0; i < LevelLayout::kLevelsPerForest; ++i) {
        SceneObject& start = scene.createObject("Start" + std::to_string(i + 1), &object);
        start.transform().setPosition({float(i - 5) * 2.0f, 0.05f, 6.0f});
        start.setActive(false);
        master.PlayerPosition.emplace_back(start);
    }
    for (int i = 0; i < kSpawnPoints; ++i) {
        const float a = 6.2831853f * float(i) / float(kSpawnPoints);
        master.EnemyWaypoints.push_back({kSpawnRing * std::cos(a), 0.0f, kSpawnRing * std::sin(a)});
    }
    master.player = hunter;
    auto& spawner = object.addComponent<WaveSpawner>();
    spawner.master = master;
    spawner.enemy = &RoamingAnimals::roeBuck();
    return master;
}

void buildBoard(Scene& scene, GameMaster1& master, SceneObject& hunter) {
    SceneObject& canvas = UiBuilder::canvas(scene);
    canvas.addComponent<RangeControls>();
    SceneObject& crosshair = UiBuilder::widget(canvas, "Crosshair", {0.5f, 0.5f}, {0, 0}, {24, 24});
    for (glm::vec2 bar : {glm::vec2(2, 10), glm::vec2(10, 2)})
        UiBuilder::shape(UiBuilder::widget(crosshair, "Bar", {0.5f, 0.5f}, {0, 0}, bar * 2.0f),
                         Image::Shape::RoundedRect, {1, 1, 1, 0.9f});
    Text& ammo = UiBuilder::label(canvas, "Ammo", "", {0, 1}, {32, -80}, {260, 56}, Text::Font::Hud, 44.0f);
    ammo.align = Text::Align::Left;
    ammo.shadowOffset = {0.0f, 2.0f};
    if (auto* selector = hunter.getComponent<weaponselector>()) {
        selector->AIM = crosshair;
        selector->ammotext = ammo;
    }
    Text& status =
        UiBuilder::label(canvas, "Status", "", {0.5f, 0}, {0, 16}, {800, 56}, Text::Font::Hud, 44.0f);
    status.align = Text::Align::Center;
    status.shadowOffset = {0.0f, 2.0f};
    SceneObject& panel = UiBuilder::widget(canvas, "Result", {0.5f, 0.5f}, {0, 0}, {720, 220});
    UiBuilder::shape(panel, Image::Shape::RoundedRect, {0.08f, 0.1f, 0.08f, 0.88f});
    Text& result = UiBuilder::label(panel, "Text", "", {0, 0}, {0, 0}, {720, 220}, Text::Font::Hud, 72.0f);
    panel.setActive(false);
    auto& board = canvas.addComponent<RushBoard>();
    board.master = master;
    board.status = status;
    board.panel = panel;
    board.result = result;
}

}  // namespace

void buildMyGameScene(ww::Scene& scene) {
    // Before a forest is chosen (a start with --scene) the stage is the first one, as if it had been
    // chosen: the level master's table has no deer for no forest.
    if (DataCentre::EnvID < 1 || DataCentre::EnvID > SceneNames::kForests)
        DataCentre::EnvID = 1;
    const Forest& forest = Forests::of(DataCentre::EnvID);
    scene.service<RenderSettings>().apply(forest.look);
    buildGround(scene, forest);
    SceneObject& hunter = instantiate(hunterTemplate(), {0.0f, 0.05f, 6.0f});
    GameMaster1& master = buildMaster(scene, hunter);
    buildBoard(scene, master, hunter);
    Log::info("{}: forest {}, level {}", SceneNames::MyGameScene, DataCentre::EnvID,
              DataCentre::CurrentLevel + 1);
}
