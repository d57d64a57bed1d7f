/*
 * Small helpers that test a reference before using it, so callers can pass unconnected parts
 * without checks of their own.
 */
#include "game/widgets/ScreenParts.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace screenparts {

void show(const ww::Ref<ww::SceneObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

void show(const ww::Ref<ww::Text>& text, bool shown) {
    // The whole object carrying the text is switched, not just the text component.
    if (text)
        text->sceneObject().setActive(shown);
}

void setText(const ww::Ref<ww::Text>& text, std::string value) {
    if (text)
        text->setText(std::move(value));
}

void setNumber(const ww::Ref<ww::Text>& text, int value) {
    setText(text, std::to_string(value));
}

// Logs and returns, so a chain of checks goes on and reports every unset part in one pass.
void PartCheck::missing(const std::string& name) const {
    ww::Log::error("{}: part \"{}\" is not set; the screen's builder must connect it",
                   m_screen.sceneObject().path(), name);
}

}  // namespace screenparts
