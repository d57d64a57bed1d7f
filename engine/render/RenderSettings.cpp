/*
 * Overwrites the settings' RenderLook base part in one assignment, nothing else.
 */
#include "engine/render/RenderSettings.h"

namespace ww {

RenderSettings::RenderSettings(Scene& scene) {
    (void)scene;
}

void RenderSettings::apply(const RenderLook& look) {
    static_cast<RenderLook&>(*this) = look;
}

}  // namespace ww
