#include "game/economy/RewardManager.h"

#include "engine/core/OperationTable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "game/economy/FreeTimeController.h"
#include "game/level/GameMaster.h"
#include "game/menus/MenuManager.h"

const ww::OperationTable* RewardManager::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("ResetABFreeTime", &RewardManager::ResetABFreeTime);
    return &table;
}

void RewardManager::onUpdate() {
    if (!freeTimeController)
        freeTimeController = ww::findObjectOfType<FreeTimeController>();
}

void RewardManager::ManageAllRewards() {
    if (RewardType == kExtraTime)
        grantExtraTime();
}

void RewardManager::grantExtraTime() {
    GameMaster* master = ww::findObjectOfType<GameMaster>();
    if (abFreeTime || !master)
        return;
    abFreeTime = 1;
    ww::Engine::current().time().setTimeScale(1.0f);
    master->currentGameTime = kExtraSeconds;
    master->watchVideoAb = 1;
    if (!freeTimeController)
        freeTimeController = ww::findObjectOfType<FreeTimeController>();
    if (MenuManager* menus = MenuManager::Instance(); menus && freeTimeController)
        menus->SwitchPreviousMenu(freeTimeController.get());
    invoke("ResetABFreeTime", 3.0f);
}

void RewardManager::ResetABFreeTime() {
    abFreeTime = 0;
}
