/*
 * Keeps a button and its label in step with the level centred in a carousel. Each update reads the
 * centre index anew, and the same two queries, `centredLevel` and `offered`, decide both whether
 * the button is enabled and whether a press goes through. The forest comes from the static
 * `DataCentre::EnvID`, so no selection is stored here.
 */
#include "game/menus/BoarRushButton.h"

#include <string>

#include "engine/core/OperationTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Text.h"
#include "game/core/DataCentre.h"
#include "game/level/GameMaster1.h"
#include "game/menus/LevelSelectionController.h"
#include "game/menus/MainMenuController.h"

const ww::OperationTable* BoarRushButton::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("Press", &BoarRushButton::Press);
    return &table;
}

int BoarRushButton::centredLevel() const {
    if (!levels)
        return -1;
    const ww::Ref<ww::Carousel>* carousels[] = {&levels->levelEnv01, &levels->levelEnv02,
                                                &levels->levelEnv03};
    const int env = DataCentre::EnvID;
    // The range test must come first, since `env - 1` indexes the array: an `EnvID` of 0 would
    // read before its start.
    if (env < 1 || env > 3 || !*carousels[env - 1])
        return -1;
    return (*carousels[env - 1])->centreIndex();
}

bool BoarRushButton::offered(int level) const {
    const auto* unlocks = DataCentre::LevelUnlocks(DataCentre::EnvID);
    // The bounds are tested before `level` is used as an index, so the -1 of `centredLevel` gives
    // false.
    return level >= 0 && level < 10 && unlocks && (*unlocks)[size_t(level)] &&
           GameMaster1::RequiredEnemies(DataCentre::EnvID, level) > 0;
}

void BoarRushButton::onUpdate() {
    const int level = centredLevel();
    const bool canRush = offered(level);
    if (button && button->interactable() != canRush)
        button->setInteractable(canRush);
    if (!label)
        return;
    // A locked level still shows its count; only the button's state tells that it is locked.
    const int boars = level < 0 ? 0 : GameMaster1::RequiredEnemies(DataCentre::EnvID, level);
    const std::string text = boars > 0 ? "BOAR RUSH: " + std::to_string(boars) : "NO BOAR RUSH";
    if (label->text() != text)
        label->setText(text);
}

void BoarRushButton::Press() {
    const int level = centredLevel();
    if (!offered(level) || !mainMenu)
        return;
    if (levels) {
        levels->IsFocus(false);
        levels->Deactivate();
    }
    // The main menu's level numbers count from 1.
    mainMenu->LoadLevel(level + 1);
}
