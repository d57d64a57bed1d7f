#include "engine/ui/CarouselItem.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"

namespace ww {

void CarouselItem::initialise(int index) {
    m_index = index;
    if (m_wired)
        return;
    if (Button* button = getComponent<Button>()) {
        m_wired = true;
        button->addListener([self = Ref<CarouselItem>(this)] {
            if (self)
                self->onClick();
        });
    }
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
