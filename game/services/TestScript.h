#pragma once

#include "engine/core/Component.h"

/// The developer's ad test panel: five buttons that call the ad orchestrator by hand. The menu shows it
/// only when the game runs with `--dev`.
class TestScript : public ww::Component {
public:
    /// Whether the panel is shown (set from `--dev` before the menus are built).
    static inline bool devPanel = false;

    /// The rectangle banner up.
    void ShowFBBanner();
    /// The rectangle banner down.
    void HideFBBanner();
    /// The second banner up.
    void ShowBanner();
    /// The second banner down.
    void HideBanner();
    /// An interstitial from ad sequence 0.
    void Showint();
};
