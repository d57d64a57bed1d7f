#include "engine/ui/ClickFeedback.h"

#include "engine/scene/Engine.h"

namespace ww {

void ClickFeedback::play(Engine& engine) {
    // A copy: a feedback may disable itself or another.
    const auto feedbacks = engine.live().of<ClickFeedback>();
    for (ClickFeedback* f : feedbacks)
        if (f->onClick && !f->isDestroying())
            f->onClick();
}

void ClickFeedback::onEnable() {
    Engine::of(*this).live().add(*this);
}

void ClickFeedback::onDisable() {
    Engine::of(*this).live().remove(*this);
}

}  // namespace ww
