#include "game/scenes/MyGameScene.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/content/Forests.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"

void buildMyGameScene(ww::Scene& scene) {
    // Before a forest is chosen (a start with --scene) the stage shows the first one.
    const int envId =
        DataCentre::EnvID >= 1 && DataCentre::EnvID <= SceneNames::kForests ? DataCentre::EnvID : 1;
    const Forest& forest = Forests::of(envId);
    scene.service<ww::RenderSettings>().apply(forest.look);
    ww::SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<ww::MeshRenderer>(std::make_shared<ww::Mesh>(ww::MeshBuilder::plane(
                                              {200.0f, 200.0f}, 1, glm::vec4(forest.palette.grass, 1.0f))),
                                          ww::Material::makeLit());

    ww::SceneObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0.0f, 1.7f, 0.0f});
    eye.transform().lookAt({0.0f, 1.7f, -10.0f});
    eye.addComponent<ww::Camera>();
    ww::Log::info("{}: forest {}, level {}", SceneNames::MyGameScene, DataCentre::EnvID,
                  DataCentre::CurrentLevel + 1);
}
