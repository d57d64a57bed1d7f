#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Image;
class Text;
}  // namespace ww

/// A stand-alone timed progress bar for a loading scene of its own: starts at 0.22 when shown and fills
/// like the splash bar.
class Loading_Garage : public ww::Component {
public:
    ww::Ref<ww::Image> slider;
    ww::Ref<ww::Text> ProgressText;

    /// Where the bar starts each time it is shown or hidden.
    static constexpr float kStartFill = 0.22f;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
};
