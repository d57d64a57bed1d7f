/*
 * Recounts the unlocked birds and restarts the matching carousel in each of three lifecycle hooks,
 * so the result does not depend on an earlier count.
 */
#include "game/wildlife/SettingCurrentBird.h"

#include <algorithm>
#include <array>

#include "engine/ui/Carousel.h"
#include "game/core/DataCentre.h"
#include "game/widgets/UnlockFlags.h"

void SettingCurrentBird::onCreate() {
    SettingCurrentUnlockedBird();
}
void SettingCurrentBird::onEnable() {
    SettingCurrentUnlockedBird();
}
void SettingCurrentBird::onDisable() {
    SettingCurrentUnlockedBird();
}

void SettingCurrentBird::SettingCurrentUnlockedBird() {
    currentInt = 0;
    const int env = DataCentre::EnvID;
    if (env < 1 || env > 3)
        return;
    const std::array<const ww::Ref<ww::Carousel>*, 3> carousels = {&BirdsEnv01, &BirdsEnv02, &BirdsEnv03};
    currentInt = UnlockFlags::count(UnlockFlags::birds(env));
    if (ww::Carousel* carousel = carousels[size_t(env - 1)]->get()) {
        // A count becomes a card index from 0: three unlocked birds give card 2, and the lower
        // bound turns -1 into 0 when none is unlocked.
        carousel->startCenterIndex = std::max(0, currentInt - 1);
        carousel->start();
    }
}
