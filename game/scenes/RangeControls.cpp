#include "game/scenes/RangeControls.h"

#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "game/level/GameMaster.h"

void RangeControls::onUpdate() {
    const ww::VirtualInput& input = ww::Engine::of(*this).virtualInput();
    if (input.buttonDown("Zoom"))
        m_zoomToggled = !m_zoomToggled;
    GameMaster::isFiring = input.button("Fire");
    GameMaster::isZooming = m_zoomToggled || input.button("Aim");
    GameMaster::isReloading = input.button("Reload");
}
