#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/CarouselItem.h"

namespace ww {
class Button;
class Image;
}  // namespace ww

/// What the game's carousel cards share: the card's own button and picture, found when the carousel
/// initialises the card, and the carousel's item hooks under the names the cards answer to. Each card
/// decides in `SetSelectState` how it looks in and out of the centre.
class CarouselCard : public ww::CarouselItem {
public:
    /// The card's own button; when the scene leaves it unset, `OnStart` finds it on the card's object.
    ww::Ref<ww::Button> uButton;
    /// The card's picture, tinted by the lock display; when the scene leaves it unset, `OnStart` (or the
    /// first tint) finds it on the card's object.
    ww::Ref<ww::Image> rawImage;

    /// The tint of a card that may be chosen, and of one that may not (or is off centre).
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

    /// Finds `rawImage` and `uButton` on the card when they are unset. The carousel has made a press of
    /// the button call `OnClickUGUIButton` by then.
    void OnStart();
    /// Brings this card to the centre of its carousel.
    void OnClickUGUIButton();
    /// Sets the card's drawing order among its siblings to the whole part of depthCurveValue x depthFactor.
    void SetItemDepth(float depthCurveValue, float depthFactor, int itemCount);
    /// The card's look for being in the centre (`isCenter`) or not; called as the centre card changes.
    virtual void SetSelectState(bool isCenter) = 0;

    /// A card that is a top-level object is kept across scene loads; a card in a carousel goes with the
    /// carousel's root, which the menu root keeps.
    void onStart() override;
    /// The carousel's item hooks, answered by the operations above.
    void initialise(int index) override;
    void onClick() override;
    void setDepth(float depthCurveValue, float depthFactor, int itemCount) override;
    void setSelected(bool isCenter) override;

protected:
    /// Tints `rawImage` (found first if missing) white or grey.
    void tint(bool white);
};
