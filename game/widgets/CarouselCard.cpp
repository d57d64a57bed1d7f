/*
 * Links the carousel's item hooks to the named operations that the game's cards share. The hooks
 * initialise, onClick and setDepth pass through OnStart, OnClickUGUIButton and SetItemDepth, while
 * setSelected updates the base item and then lets the derived card choose its look. onStart and
 * OnStart are different methods: the first decides whether the card outlives its scene, the second
 * fills in missing component references.
 */
#include "game/widgets/CarouselCard.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void CarouselCard::onStart() {
    // Keeping a card's root would carry the whole menu canvas along; only a card standing alone is kept.
    if (!sceneObject().parent())
        ww::Engine::current().scenes().keepAcrossScenes(sceneObject());
}

void CarouselCard::OnStart() {
    if (!rawImage)
        rawImage = getComponent<ww::Image>();
    if (!uButton)
        uButton = getComponent<ww::Button>();
}

void CarouselCard::OnClickUGUIButton() {
    // The base class is named explicitly because a plain onClick() would reach the override below,
    // which calls back here without end.
    CarouselItem::onClick();
}

void CarouselCard::SetItemDepth(float depthCurveValue, float depthFactor, int itemCount) {
    CarouselItem::setDepth(depthCurveValue, depthFactor, itemCount);
}

void CarouselCard::initialise(int index) {
    CarouselItem::initialise(index);
    OnStart();
}

void CarouselCard::onClick() {
    OnClickUGUIButton();
}

void CarouselCard::setDepth(float depthCurveValue, float depthFactor, int itemCount) {
    SetItemDepth(depthCurveValue, depthFactor, itemCount);
}

void CarouselCard::setSelected(bool isCenter) {
    CarouselItem::setSelected(isCenter);
    SetSelectState(isCenter);
}

void CarouselCard::tint(bool white) {
    if (!rawImage)
        rawImage = getComponent<ww::Image>();
    if (rawImage)
        rawImage->setColor(white ? kWhite : kGrey);
}
