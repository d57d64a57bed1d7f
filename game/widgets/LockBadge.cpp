/*
 * Polls the array supplied by flags() and turns one entry into the visibility of three card parts,
 * so a new unlock shows without any event.
 */
#include "game/widgets/LockBadge.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/UnlockFlags.h"

void LockBadge::onUpdate() {
    const std::span<const bool> array = flags();
    if (array.empty())
        return;
    const std::optional<bool> unlocked = UnlockFlags::at(array, buttonID);
    // An array of 12 accepts 0 to 11; for -1 or 12 the parts keep their state.
    if (!unlocked) {
        if (!m_warned)
            ww::Log::warning(
                "{} on \"{}\": buttonID {} is outside its unlock array of {}; set it to the card's "
                "item index",
                typeName(), sceneObject().name(), buttonID, array.size());
        m_warned = true;
        return;
    }
    screenparts::show(TaptoPlay, *unlocked);
    screenparts::show(Locked, !*unlocked);
    screenparts::show(Info, !*unlocked);
}
