#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ww {

/// The on-screen look area: a finger dragged across it turns the view, through
/// `VirtualInput::addLookDelta` (which turns the pixels into "Mouse X" / "Mouse Y" look speed).
class LookPad : public Component, public PointerHandler {
public:
    /// Whether a finger is on the pad now.
    bool held() const { return m_held; }

    bool handlesDrag() const override { return true; }
    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerCancel() override;

private:
    bool m_held = false;
};

}  // namespace ww
