/*
 * Looks a pressed icon's name up in the promotion settings table and opens the address stored
 * there.
 */
#include "game/services/IconPromo_script.h"

#include "engine/scene/Engine.h"
#include "game/core/GameSettings.h"

void IconPromo_script::Button_Click(const std::string& btname) {
    const auto table = GameSettings::Table(kTable);
    if (auto page = table.find(btname); page != table.end())
        ww::Engine::current().device().openURL(page->second);
}
