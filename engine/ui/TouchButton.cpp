/*
 * Passes presses on to the engine's virtual input: press and release both go through `hold`, which
 * skips an empty name.
 */
#include "engine/ui/TouchButton.h"

#include "engine/scene/Engine.h"

namespace ww {

void TouchButton::pressBegan() {
    hold(true);
}

void TouchButton::pressEnded(bool) {
    hold(false);
}

void TouchButton::hold(bool held) {
    VirtualInput& input = Engine::current().virtualInput();
    if (!button.empty())
        input.setButton(button, held);
    if (!axis.empty())
        input.setAxis(axis, held ? axisValue : 0.0f);
}

}  // namespace ww
