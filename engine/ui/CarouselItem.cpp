/*
 * Routes clicks on a card's buttons by whether the card is selected: a side card asks its carousel
 * to centre it, the centre card calls its chosen listeners. The `initialise` and `setSelected`
 * calls supply the index and the selected state this depends on.
 */
#include "engine/ui/CarouselItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"

namespace ww {

void CarouselItem::initialise(int index) {
    m_index = index;
    if (m_wired)
        return;
    // `initialise` can run again for the same card; wiring the button twice would make one click
    // act twice.
    m_wired = true;
    if (Button* button = getComponent<Button>())
        tapWith(*button);
}

void CarouselItem::tapWith(Button& button) {
    m_tapButtons.emplace_back(&button);
    // The button may outlive the card, so the listener holds a Ref and does nothing once the card
    // is gone.
    button.addListener([self = Ref<CarouselItem>(this)] {
        if (self)
            self->tapped();
    });
}

void CarouselItem::addChosenListener(std::function<void()> listener) {
    m_chosen.push_back(std::move(listener));
}

void CarouselItem::tapped() {
    if (!m_selected) {
        onClick();
        return;
    }
    // Copied: a listener may switch screens, which can re-initialise the cards.
    const auto listeners = m_chosen;
    for (const auto& listener : listeners)
        listener();
}

bool CarouselItem::pressFromKeyboard() {
    if (!m_selected)
        return false;
    // Clicking the button rather than calling `tapped` keeps the click feedback and the button's
    // other listeners.
    for (const Ref<Button>& button : m_tapButtons)
        if (button && button->acceptsPointer())
            return button->click();
    return false;
}

void CarouselItem::onClick() {
    if (Carousel* c = carousel(); c && m_index >= 0)
        c->centreOn(m_index);
}

void CarouselItem::setDepth(float depthCurveValue, float depthFactor, int) {
    if (auto* rt = getComponent<RectTransform>())
        rt->drawOrder = int(depthCurveValue * depthFactor);
}

void CarouselItem::setSelected(bool isCenter) {
    m_selected = isCenter;
}

Carousel* CarouselItem::carousel() const {
    const SceneObject* parent = sceneObject().parent();
    return parent ? parent->getComponent<Carousel>() : nullptr;
}

}  // namespace ww
