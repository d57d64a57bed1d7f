/*
 * Sets a horizontal card's tint and button state from the shared unlock arrays. SetSelectState
 * greys an off-centre card; for the centre card it picks the arrays its flags name and hands each
 * to applyLock, which reads entry buttonId.
 */
#include "game/widgets/CarouselCardHorizontal.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/core/DataCentre.h"
#include "game/widgets/UnlockFlags.h"

void CarouselCardHorizontal::SetSelectState(bool isCenter) {
    if (!isCenter) {
        tint(false);
        return;
    }
    if (isEnvironment)
        applyLock(DataCentre::UnlockEnvironment);
    const bool levelFlags[] = {isBird01_Env01, isBird01_Env02, isBird01_Env03};
    // Forests count from 1 and the array from 0: with EnvID 2, only levelFlags[1], the
    // isBird01_Env02 flag, can match.
    for (int env = 1; env <= 3; ++env)
        if (levelFlags[env - 1] && DataCentre::EnvID == env)
            applyLock(UnlockFlags::levels(env));
}

void CarouselCardHorizontal::applyLock(std::span<const bool> flags) {
    const std::optional<bool> unlocked = UnlockFlags::at(flags, buttonId);
    // With no entry to judge by, the tint and button keep their former state.
    if (!unlocked) {
        ww::Log::warning(
            "CarouselCardHorizontal \"{}\": buttonId {} is outside its unlock array of {}; set it "
            "to the card's item index",
            sceneObject().name(), buttonId, flags.size());
        return;
    }
    tint(*unlocked);
    if (uButton)
        uButton->setEnabled(*unlocked);
}
