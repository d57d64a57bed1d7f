#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Carousel;
}

/// On the bird selection screen: centres the chosen forest's bird carousel on its last unlocked bird
/// whenever this component is created, enabled or disabled.
class SettingCurrentBird : public ww::Component {
public:
    /// The bird carousel of forests 1, 2 and 3.
    ww::Ref<ww::Carousel> BirdsEnv01, BirdsEnv02, BirdsEnv03;
    /// Number of unlocked birds of the chosen forest, as last counted.
    int currentInt = 0;

    /// Counts the chosen forest's unlocked birds (EnvID 1-3) into currentInt, sets that forest's carousel
    /// to start on card currentInt - 1 (card 0 when none is unlocked) and restarts it. Any other EnvID does
    /// nothing but clear currentInt.
    void SettingCurrentUnlockedBird();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};
