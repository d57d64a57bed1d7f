#pragma once

#include "engine/core/Component.h"

namespace ww {

class Carousel;

/// A card in a Carousel: put one (or a class derived from it) on each child of the carousel. The carousel
/// calls the hooks as the row moves; game cards override them (lock badges, grey pictures).
class CarouselItem : public Component {
public:
    /// Called by `Carousel::start` with the card's position in the row. The default remembers it and makes
    /// a click of a Button on the card call `onClick` (once, however often it is initialised).
    virtual void initialise(int index);
    /// The card was tapped: the default brings it to the centre.
    virtual void onClick();
    /// Called as the row moves: `depthCurveValue` is 1 at the centre and falls towards 0 away from it. The
    /// default sets the card's drawing order to the whole part of `depthCurveValue` x `depthFactor`, so the
    /// centre card is drawn over its neighbours.
    virtual void setDepth(float depthCurveValue, float depthFactor, int itemCount);
    /// Called on every card when the centre card changes (and on `start`): true for the centre card only.
    virtual void setSelected(bool isCenter);

    /// The card's position in the row (-1 before the first `initialise`).
    int index() const { return m_index; }
    /// Whether this card was last told it is the centre one.
    bool selected() const { return m_selected; }
    /// The carousel on the card's parent, or null.
    Carousel* carousel() const;

private:
    int m_index = -1;
    bool m_selected = false;
    bool m_wired = false;
};

}  // namespace ww
