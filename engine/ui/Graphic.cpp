/*
 * Graphics store no rectangle: each call looks up the RectTransform beside them.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace ww {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

}  // namespace ww
