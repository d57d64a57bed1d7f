#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ww {

class SceneObject;

/// A row (or column) of cards, one of them in the centre. The cards are the active children of the
/// carousel's object, each with a RectTransform and usually a CarouselItem; the carousel places them along
/// its axis, shrinks them with distance from the centre and orders their drawing so the centre card is on
/// top. The player drags the row (it snaps to the nearest card when let go, flicks carry on) or taps a card
/// to bring it to the centre; only the centre card acts (see CarouselItem). The arrow keys along its axis
/// step the row and Enter or Space chooses the centre card. Motion runs on real time, so it works while the
/// game is paused.
class Carousel : public Component, public PointerHandler {
public:
    enum class Orientation { Horizontal, Vertical };

    Orientation orientation = Orientation::Horizontal;
    /// The card centred by `start`. Out-of-range values are clamped (with a warning).
    int startCenterIndex = 0;
    /// Distance between neighbouring card centres, in reference pixels. [Limit: > 0]
    float spacing = 300.0f;
    /// Scale of a card one step from the centre; two steps and more use `sideScale` squared. [Limit: 0-1]
    float sideScale = 0.78f;
    /// Passed to each card's `setDepth`.
    float depthFactor = 100.0f;
    /// Seconds (real time) for the row to cover 63% of the way to its resting card. [Limit: > 0]
    float snapTime = 0.08f;
    /// Whether the carousel takes the keys above. They reach it only while nothing covers its centre, so a
    /// popup over the row takes them away.
    bool keyboard = true;

    /// Lays the cards out, calls `initialise` on each and centres `startCenterIndex` at once. Runs when the
    /// carousel starts; call it again to re-centre (after changing `startCenterIndex` or the cards).
    void start();
    /// Moves the row so card `index` is in the centre, gliding there or at once. [Limit: clamped to cards]
    void centreOn(int index, bool animate = true);
    /// The card in the centre now (nearest to it while moving), or -1 without cards.
    int centreIndex() const { return m_centre; }
    /// The row's position in cards: 2.0 has card 2 exactly in the centre.
    float position() const { return m_position; }
    int itemCount() const;
    /// Card `index`, or null.
    SceneObject* item(int index) const;
    /// Adds `listener`, called with the new centre index each time it changes.
    void addCentreListener(std::function<void(int)> listener);

    bool handlesDrag() const override { return true; }
    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerCancel() override;
    /// One card back per notch away from the user, one on per notch towards.
    bool onScroll(float notches) override;
    void onStart() override;
    void onUpdate() override;

private:
    std::vector<SceneObject*> cards() const;
    /// Places, scales and orders the cards for the current position and updates the centre card.
    void apply();
    void settle(float velocity);
    void tapAt(glm::vec2 point);
    /// The arrow keys and Enter/Space of this frame, when the carousel is the topmost widget at its centre.
    void readKeys();
    bool uncovered() const;

    float m_position = 0.0f;
    float m_target = 0.0f;
    int m_centre = -1;
    bool m_dragging = false;
    bool m_moved = false;
    float m_velocity = 0.0f;  // cards per second while dragged
    double m_lastDragTime = 0.0;
    std::vector<std::function<void(int)>> m_listeners;
};

}  // namespace ww
