/*
 * Constructs a text that ignores the pointer, and stores its string.
 */
#include "engine/ui/Text.h"

namespace ww {

Text::Text() {
    raycastTarget = false;
}

void Text::setText(std::string text) {
    m_text = std::move(text);
}

}  // namespace ww
