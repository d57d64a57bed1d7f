/*
 * Copies the virtual buttons into the level master's static flags at each update, then shows or
 * hides the stage's touch controls to match a flag shared with the HUD.
 */
#include "game/scenes/RangeControls.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "game/level/GameMaster.h"
#include "game/menus/HUDMenuController.h"

void RangeControls::onUpdate() {
    ww::Engine& engine = ww::Engine::of(*this);
    const ww::VirtualInput& input = engine.virtualInput();
    if (input.buttonDown("Zoom"))
        m_zoomToggled = !m_zoomToggled;
    GameMaster::isFiring = input.button("Fire");
    // With the toggle on, letting go of "Aim" leaves the zoom on.
    GameMaster::isZooming = m_zoomToggled || input.button("Aim");
    GameMaster::isReloading = input.button("Reload");
    // Nothing here clears the flag again, so the controls stay up once the finger lifts.
    if (!engine.input().touches().empty())
        HUDMenuController::showTouchControls = true;
    if (touchControls && touchControls->activeSelf() != HUDMenuController::showTouchControls)
        touchControls->setActive(HUDMenuController::showTouchControls);
}
