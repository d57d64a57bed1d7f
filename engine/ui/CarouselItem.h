#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {

class Button;
class Carousel;

/// A card in a Carousel: put one (or a class derived from it) on each child of the carousel. The carousel
/// calls the hooks as the row moves; game cards override them (lock badges, grey pictures).
///
/// Only the centre card acts. A press of one of the card's tap buttons (the Button on the card's own object,
/// and any given to `tapWith`) on a side card only brings it to the centre; on the centre card it chooses
/// the card, which calls the chosen listeners. A card whose buttons cannot be pressed (disabled, hidden or
/// not interactable, as a lock makes them) can be centred by a tap on the row but never chosen.
class CarouselItem : public Component {
public:
    /// Called by `Carousel::start` with the card's position in the row. The default remembers it and makes
    /// the Button on the card a tap button (once, however often it is initialised).
    virtual void initialise(int index);
    /// The card was tapped off centre: the default brings it to the centre.
    virtual void onClick();
    /// Called as the row moves: `depthCurveValue` is 1 at the centre and falls towards 0 away from it. The
    /// default sets the card's drawing order to the whole part of `depthCurveValue` x `depthFactor`, so the
    /// centre card is drawn over its neighbours.
    virtual void setDepth(float depthCurveValue, float depthFactor, int itemCount);
    /// Called on every card when the centre card changes (and on `start`): true for the centre card only.
    virtual void setSelected(bool isCenter);

    /// Makes a click of `button` (a widget on the card or inside it) the card's tap, as described above.
    void tapWith(Button& button);
    /// Adds `listener`, called each time the card is chosen.
    void addChosenListener(std::function<void()> listener);
    /// Chooses the centre card from the keyboard: clicks its first tap button that can be pressed now.
    /// Returns false (and does nothing) off centre or when no tap button can be pressed.
    bool pressFromKeyboard();

    /// The card's position in the row (-1 before the first `initialise`).
    int index() const { return m_index; }
    /// Whether this card was last told it is the centre one.
    bool selected() const { return m_selected; }
    /// The carousel on the card's parent, or null.
    Carousel* carousel() const;

private:
    void tapped();

    int m_index = -1;
    bool m_selected = false;
    bool m_wired = false;
    std::vector<Ref<Button>> m_tapButtons;
    std::vector<std::function<void()>> m_chosen;
};

}  // namespace ww
