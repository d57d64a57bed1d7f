#include "engine/render/RenderSettings.h"

namespace ww {

RenderSettings::RenderSettings(Scene& scene) {
    (void)scene;
}

}  // namespace ww
