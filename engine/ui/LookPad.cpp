/*
 * Forwards the pixel movement of each drag to the virtual input; the held flag only reports state
 * and gates nothing here.
 */
#include "engine/ui/LookPad.h"

#include "engine/scene/Engine.h"

namespace ww {

void LookPad::onPointerDown(const PointerEvent&) {
    m_held = true;
}

void LookPad::onPointerDrag(const PointerEvent& e) {
    Engine::current().virtualInput().addLookDelta(e.delta);
}

void LookPad::onPointerUp(const PointerEvent&) {
    m_held = false;
}

void LookPad::onPointerCancel() {
    m_held = false;
}

}  // namespace ww
