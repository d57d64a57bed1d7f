#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CarouselCardHorizontal;

/// The label of a level card: every frame it reads the chosen forest's level unlock at the card's
/// `buttonId` and writes "Tap to Play" with its animation running, or "Locked" with it stopped. Its own
/// Text and AnimationPlayer sit on its object. With no forest chosen it keeps what it showed.
class TaptoPlayORLocked : public ww::Component {
public:
    /// The level card whose `buttonId` is read.
    ww::Ref<CarouselCardHorizontal> mybutton;
    /// The card's index as it was when this component started (kept for reference; not read later).
    int buttonid = 0;

    void onStart() override;
    void onUpdate() override;
};
