#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace ww {

/// An on-screen control button: holds virtual button `button` while a finger is on it and, when `axis` is
/// set, holds that virtual axis at `axisValue` too (the weapon-cycle arrows).
class TouchButton : public Selectable {
public:
    /// Virtual button held while pressed ("Jump", "Crouch", "Aim", ...); empty for none.
    std::string button;
    /// Virtual axis set while pressed (and back to 0 on release); empty for none.
    std::string axis;
    float axisValue = 1.0f;

    bool handlesDrag() const override { return true; }

protected:
    void pressBegan() override;
    void pressEnded(bool clicked) override;

private:
    void hold(bool held);
};

}  // namespace ww
