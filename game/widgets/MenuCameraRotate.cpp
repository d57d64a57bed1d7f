/*
 * Turns its object at a steady rate and stops the device from going to sleep.
 */
#include "game/widgets/MenuCameraRotate.h"

#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"

void MenuCameraRotate::onStart() {
    ww::Engine::current().device().setSleepTimeout(ww::Device::SleepTimeout::Never);
}

void MenuCameraRotate::onUpdate() {
    // Scaling by frame time makes the turn independent of frame rate: 0.5 s gives 3.5 degrees.
    transform().rotate({0.0f, kDegreesPerSecond * ww::Engine::current().time().deltaTime(), 0.0f});
}
