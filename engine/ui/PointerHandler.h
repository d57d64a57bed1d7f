#pragma once

#include <glm/vec2.hpp>

namespace ww {

/// One pointer's event as a widget receives it. Positions are window pixels, origin top left.
struct PointerEvent {
    /// -1 for the mouse, else the finger's id.
    long pointerId = -1;
    glm::vec2 position{0.0f};
    /// Where this pointer went down.
    glm::vec2 pressPosition{0.0f};
    /// Movement since the last event of this pointer.
    glm::vec2 delta{0.0f};
    /// Whether `position` is inside the widget's rectangle (on release: the press counts as a click).
    bool inside = false;
};

/// The interactive side of a widget: a component that also derives from this receives the pointers that
/// land on it (or on a graphic of a child that is not interactive itself). The UI system calls these in its
/// input phase; each pointer stays with the widget it went down on until it is released.
///
/// A press that starts on a widget which does not drag (a button) and then moves farther than the drag
/// threshold is cancelled there and handed to the nearest dragging widget above it (a carousel), so a row of
/// buttons can still be dragged.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Whether the widget takes pointers now; one that does not still blocks the widgets under it.
    virtual bool acceptsPointer() const { return true; }
    /// Whether the widget wants drags (scrollbars, carousels, joysticks); others get cancelled on a drag.
    virtual bool handlesDrag() const { return false; }

    virtual void onPointerDown(const PointerEvent& e) { (void)e; }
    virtual void onPointerDrag(const PointerEvent& e) { (void)e; }
    /// The pointer went up; `e.inside` says whether over the widget.
    virtual void onPointerUp(const PointerEvent& e) { (void)e; }
    /// The press was taken away (handed to a dragging widget, or the widget was deactivated).
    virtual void onPointerCancel() {}
    /// The mouse wheel turned `notches` (positive away from the user) over the widget; return whether it
    /// was used, else it goes on to the widgets above.
    virtual bool onScroll(float notches) {
        (void)notches;
        return false;
    }
};

}  // namespace ww
