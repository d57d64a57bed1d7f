#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ww {

class Engine;

/// What every button click does besides the button's own listeners (the menu's click sound). Each enabled
/// one of the engine runs, in the order they were enabled, before the clicked button's listeners; it goes
/// with its object, so a click never reaches a feedback of a scene that is gone or of another engine.
class ClickFeedback : public Component {
public:
    /// Called on each click of any button of this engine.
    std::function<void()> onClick;

    /// Runs every enabled feedback of `engine`.
    static void play(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
