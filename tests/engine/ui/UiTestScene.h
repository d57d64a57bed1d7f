#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

namespace ww::test {

/// A headless engine with the UI running and one overlay canvas named "Canvas" at 1280x720.
struct UiTestScene {
    TestEngine te;
    UiSystem& ui = startUi(te.engine());
    SceneObject& canvas = makeCanvas();

    SceneObject& makeCanvas() {
        SceneObject& c = te.make("Canvas");
        c.addComponent<Canvas>();
        c.addComponent<RectTransform>();
        return c;
    }
    /// A widget with a RectTransform centred at `centre` (reference pixels from the top left) of size `size`.
    SceneObject& widget(const std::string& name, glm::vec2 centre, glm::vec2 size,
                        SceneObject* parent = nullptr) {
        SceneObject& o = te.make(name, parent ? parent : &canvas);
        o.addComponent<RectTransform>().place({0.0f, 0.0f}, centre, size);
        o.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        return o;
    }
    /// A widget with an Image, so it catches the pointer.
    SceneObject& panel(const std::string& name, glm::vec2 centre, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        SceneObject& o = widget(name, centre, size, parent);
        o.addComponent<Image>();
        return o;
    }
};

}  // namespace ww::test
