#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace ww {

class RectTransform;

/// A track with a handle that the player drags; its value runs 0-1 along the track. The handle is a child
/// RectTransform that the scrollbar places along its own rectangle. Pressing the track away from the handle
/// jumps the handle there, then drags it.
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    Scrollbar();

    Direction direction = Direction::LeftToRight;
    /// The handle the scrollbar moves; its anchors are set by the scrollbar.
    Ref<RectTransform> handle;
    /// The handle's length as a fraction of the track. [Limit: 0-1]
    float handleSize = 0.2f;
    /// 0 for a continuous value, else the number of evenly spaced values it snaps to. [Limit: 0 or >= 2]
    int numberOfSteps = 0;

    float value() const { return m_value; }
    /// Sets the value (clamped, snapped to steps) and calls the listeners once if it changed.
    void setValue(float value);
    /// Sets the value without calling the listeners (screens showing a stored setting).
    void setValueWithoutNotify(float value);
    /// Adds `listener`, called with the new value after each change.
    void addListener(std::function<void(float)> listener);

    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onStart() override;

private:
    /// The value that puts the handle's centre at `point` (window pixels).
    float valueAt(glm::vec2 point) const;
    float snapped(float value) const;
    void placeHandle();

    float m_value = 0.0f;
    float m_grabOffset = 0.0f;  // pointer to handle centre along the track, in pixels
    std::vector<std::function<void(float)>> m_listeners;
};

}  // namespace ww
