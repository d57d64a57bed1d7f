#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace ww {
class Image;
class Text;
}  // namespace ww

/// The boot scene's controller, where the game's own start-up begins: loads the profile (and with it the
/// save file), puts up the boot banners, runs the timed splash bar and, six real seconds after it started,
/// loads "MainMenu". It also keeps the screen from sleeping for as long as the game runs.
class SplashScript : public ww::Component {
public:
    /// The progress bar (its fill amount) and its percentage label.
    ww::Ref<ww::Image> slider;
    ww::Ref<ww::Text> ProgressText;

    /// Real seconds the boot scene stays before the main menu loads.
    static constexpr float kBootSeconds = 6.0f;

    void onStart() override;
    void onUpdate() override;

private:
    ww::Routine Boot();
};
