#include "game/player/camerarotate.h"

#include <algorithm>

#include "engine/core/OperationTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/ComfortSettings.h"

using namespace ww;

const OperationTable* camerarotate::operations() const {
    static const OperationTable table =
        OperationTable(Component::operations()).add("dorecoil", &camerarotate::dorecoil);
    return &table;
}

void camerarotate::onUpdate() {
    Engine& engine = Engine::current();
    VirtualInput& input = engine.virtualInput();
    if (engine.input().keyDown(Key::Escape))
        stop = !stop;
    if (!m_hud)
        m_hud = HUDMenuController::shown();
    // A hidden HUD counts too (a pause screen is up); walking every component for it is only worth it once
    // something new has been made since the last look.
    if (!m_hud && engine.components().size() != m_componentsSeen) {
        m_componentsSeen = engine.components().size();
        m_hud = findObjectOfType<HUDMenuController>(true);
    }
    // A forest level's screens take the pointer whenever its HUD is down; a stage without the HUD's level
    // master (the boar rush) never shows the HUD, so only Escape lets the pointer go there.
    const bool hudLevel = m_hud && m_hud->_gameMaster;
    input.setPointerCaptured(!stop && (!hudLevel || m_hud->isActiveAndEnabled()));

    sensitivityY = (input.button("Aim") ? aimSens : normalSens) * ComfortSettings::lookSensitivity();
    const float look = input.axis("Mouse Y") * (ComfortSettings::invertLook() ? -1.0f : 1.0f);
    rotationY += look * sensitivityY * smooth * (engine.time().deltaTime() * speed);
    rotationY = std::clamp(rotationY, minimumY, maximumY);
    transform().setLocalEulerAngles({rotationY, transform().localEulerAngles().y, 0.0f});
}

void camerarotate::onDisable() {
    // A paused or finished level gives the pointer back to the menus; a pointer let go with Escape to
    // click the pause button is taken again once the level resumes.
    stop = false;
    Engine::current().virtualInput().setPointerCaptured(false);
}

void camerarotate::dorecoil(float recoil) {
    rotationY += Engine::current().time().deltaTime() * recoil * 20.0f;
}
