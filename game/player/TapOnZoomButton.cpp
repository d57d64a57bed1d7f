/*
 * Matches the button's visibility to the selector's current slot on each enable, so currentWeapon
 * must already hold the new slot when this object is activated.
 */
#include "game/player/TapOnZoomButton.h"

#include "engine/scene/Find.h"
#include "game/menus/HUDMenuController.h"
#include "game/player/weaponselector.h"

using namespace ww;

void TapOnZoomButton::onEnable() {
    if (!zoomButton)
        if (auto* hud = findObjectOfType<HUDMenuController>())
            zoomButton = hud->TapOnZoomButton;
    const auto* selector = findObjectOfType<weaponselector>();
    if (!zoomButton || !selector)
        return;
    const int slot = selector->currentWeapon;
    zoomButton->setActive(slot == 0 || slot == 3);
}
