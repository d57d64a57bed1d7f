/*
 * Turns a level's unlock flag into a card's wording and animation, polled so that a change of
 * forest or unlock shows in the next update.
 */
#include "game/widgets/TaptoPlayORLocked.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "game/core/DataCentre.h"
#include "game/widgets/CarouselCardHorizontal.h"
#include "game/widgets/UnlockFlags.h"

void TaptoPlayORLocked::onStart() {
    if (mybutton)
        buttonid = mybutton->buttonId;
}

void TaptoPlayORLocked::onUpdate() {
    if (!mybutton)
        return;
    // The index is read from the card itself each time, so later changes to its buttonId are
    // followed.
    const std::optional<bool> unlocked =
        UnlockFlags::at(UnlockFlags::levels(DataCentre::EnvID), mybutton->buttonId);
    if (!unlocked)
        return;
    if (auto* text = getComponent<ww::Text>())
        text->setText(*unlocked ? "Tap to Play" : "Locked");
    if (auto* animation = getComponent<ww::AnimationPlayer>())
        animation->setEnabled(*unlocked);
}
