#include "game/scenes/MyGameScene.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/DataCentre.h"
#include "game/core/SceneNames.h"

void buildMyGameScene(ww::Scene& scene) {
    ww::SceneObject& ground = scene.createObject("Ground");
    ground.addComponent<ww::MeshRenderer>(
        std::make_shared<ww::Mesh>(ww::MeshBuilder::plane({200.0f, 200.0f}, 1, {0.36f, 0.5f, 0.22f, 1.0f})),
        ww::Material::makeLit());

    ww::SceneObject& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0.0f, 1.7f, 0.0f});
    eye.transform().lookAt({0.0f, 1.7f, -10.0f});
    eye.addComponent<ww::Camera>();
    ww::Log::info("{}: forest {}, level {}", SceneNames::MyGameScene, DataCentre::EnvID,
                  DataCentre::CurrentLevel + 1);
}
