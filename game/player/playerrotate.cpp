#include "game/player/playerrotate.h"

#include "game/player/ComfortSettings.h"

#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"

using namespace ww;

void playerrotate::onUpdate() {
    Engine& engine = Engine::current();
    const VirtualInput& input = engine.virtualInput();
    sensitivityX = (input.button("Aim") ? aimSens : normalSens) * ComfortSettings::lookSensitivity();
    rotationX = input.axis("Mouse X") * sensitivityX * smooth * (engine.time().deltaTime() * speed);
    // A positive yaw of ours turns to the left, so a turn to the right subtracts.
    const float yaw = transform().localEulerAngles().y - rotationX;
    transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
}
