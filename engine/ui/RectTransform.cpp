/*
 * Computes a widget's window rectangle from its parent's, and offers shortcuts that fill in the
 * placement fields it is computed from. The shortcuts leave the stored laid-out rectangle as it
 * was until a layout replaces it.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

namespace ww {

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch(float inset) {
    setOffsets({inset, inset}, {-inset, -inset});
}

void RectTransform::setOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Offsets 10 and -30 give size -40 and position -10, so at scale 1 a parent 200 wide yields a
    // span from 10 to 170.
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = (offsetMin + offsetMax) * 0.5f;
}

void RectTransform::mirrorHorizontally() {
    const float min = anchorMin.x;
    // The anchors trade places so that min stays <= max: 0.1 and 0.4 become 0.6 and 0.9.
    anchorMin.x = 1.0f - anchorMax.x;
    anchorMax.x = 1.0f - min;
    pivot.x = 1.0f - pivot.x;
    anchoredPosition.x = -anchoredPosition.x;
}

UiRect RectTransform::computeRect(const UiRect& parent, glm::vec2 scale) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta * scale;
    const glm::vec2 anchorPoint = parent.min + glm::mix(anchorMin, anchorMax, pivot) * parentSize;
    const glm::vec2 pivotPoint = anchorPoint + anchoredPosition * scale;
    const glm::vec2 min = pivotPoint - pivot * size;
    return {min, min + size};
}

}  // namespace ww
