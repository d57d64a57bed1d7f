/*
 * Maps a pointer position along a track to a 0-1 value and lays out the handle to match. Drags,
 * and presses off the handle, pass through valueAt() and setValue(), which snaps and stores the
 * value, moves the handle and then calls the listeners. The handle's place is written as anchor
 * fractions, so it needs no new placement when the track is resized.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace ww {
namespace {

bool vertical(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::TopToBottom || d == Scrollbar::Direction::BottomToTop;
}
bool reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::BottomToTop;
}

}  // namespace

// A track does not shrink or darken while dragged.
Scrollbar::Scrollbar() {
    pressedScale = 1.0f;
    pressedTint = normalTint;
}

float Scrollbar::snapped(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    // Five steps have four gaps, so 0.6 becomes round(2.4) / 4 = 0.5. A count of 1 counts as
    // continuous, which avoids dividing by zero.
    if (numberOfSteps >= 2)
        value = std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return value;
}

void Scrollbar::setValue(float value) {
    const float v = snapped(value);
    // Compared after snapping, so dragging within one step does not call the listeners.
    if (v == m_value)
        return;
    m_value = v;
    placeHandle();
    // A listener may remove listeners: call a copy.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener(m_value);
}

void Scrollbar::setValueWithoutNotify(float value) {
    m_value = snapped(value);
    placeHandle();
}

void Scrollbar::addListener(std::function<void(float)> listener) {
    m_listeners.push_back(std::move(listener));
}

void Scrollbar::onStart() {
    placeHandle();
}

void Scrollbar::placeHandle() {
    RectTransform* h = handle.get();
    if (!h)
        return;
    const float size = std::clamp(handleSize, 0.0f, 1.0f);
    const float t = reversed(direction) ? 1.0f - m_value : m_value;
    // The handle starts within the space it leaves free: size 0.2 and t 0.5 span 0.4 to 0.6.
    const float start = t * (1.0f - size);
    const int axis = vertical(direction) ? 1 : 0;
    h->anchorMin = {0.0f, 0.0f};
    h->anchorMax = {1.0f, 1.0f};
    h->anchorMin[axis] = start;
    h->anchorMax[axis] = start + size;
    h->sizeDelta = {0.0f, 0.0f};
    h->anchoredPosition = {0.0f, 0.0f};
}

float Scrollbar::valueAt(glm::vec2 point) const {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt)
        return m_value;
    const UiRect& r = rt->rect();
    const int axis = vertical(direction) ? 1 : 0;
    const float length = r.size()[axis];
    const float handleLength = std::clamp(handleSize, 0.0f, 1.0f) * length;
    const float travel = length - handleLength;
    // A handle as long as the track, or a track of no length, leaves no travel to divide by, so
    // the value stays.
    if (travel <= 0.0f)
        return m_value;
    // On a 200 pixel track with size 0.2 the handle takes 40 and travels 160, so a point 100 along
    // gives (100 - 20) / 160 = 0.5.
    const float t = std::clamp((point[axis] - r.min[axis] - handleLength * 0.5f) / travel, 0.0f, 1.0f);
    return reversed(direction) ? 1.0f - t : t;
}

void Scrollbar::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    const int axis = vertical(direction) ? 1 : 0;
    const RectTransform* h = handle.get();
    if (h && h->rect().contains(e.position)) {
        // A press 5 pixels before the handle's centre stores 5, which each drag adds back, so the
        // handle does not jump to centre itself on the finger.
        m_grabOffset = h->rect().center()[axis] - e.position[axis];
    } else {
        m_grabOffset = 0.0f;
        setValue(valueAt(e.position));
    }
}

void Scrollbar::onPointerDrag(const PointerEvent& e) {
    const int axis = vertical(direction) ? 1 : 0;
    glm::vec2 p = e.position;
    p[axis] += m_grabOffset;
    setValue(valueAt(p));
}

}  // namespace ww
