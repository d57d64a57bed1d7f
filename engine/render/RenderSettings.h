#pragma once

#include "engine/render/RenderLook.h"
#include "engine/scene/Scene.h"

namespace ww {

/// The look of one scene (sky, fog, ambient light and stand-in sun, see RenderLook) and its shadow
/// settings. Made on first use with `scene.service<RenderSettings>()`; the renderer reads the active
/// scene's (defaults when it has none), so each forest can have its own time of day.
class RenderSettings : public SceneService, public RenderLook {
public:
    explicit RenderSettings(Scene& scene);

    /// Sets every look field to `look`'s; change single fields afterwards to taste. The shadow settings
    /// below stay as they are.
    void apply(const RenderLook& look);

    /// Whether the stand-in sun casts shadows (a directional Light has its own switch).
    bool sunShadows = true;
    /// Metres around the camera that get sun shadows. [Limit: > 0]
    float shadowDistance = 40.0f;
};

}  // namespace ww
