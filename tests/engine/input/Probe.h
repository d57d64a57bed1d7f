#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ww::test {

/// Runs `onFrame` in every update, where gameplay reads its input (edges are cleared at the end of a frame).
class Probe : public Component {
public:
    std::function<void()> onFrame;
    void onUpdate() override {
        if (onFrame)
            onFrame();
    }
};

}  // namespace ww::test
