#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {

class Engine;

class Camera;

/// The root of a widget tree. Every active widget below a canvas is laid out, drawn and hit-tested each
/// frame; widgets outside a canvas are ignored.
///
/// Overlay canvases cover the whole window and are drawn over everything. Camera-space canvases cover the
/// viewport of `camera` (the main camera when unset) and are drawn in its plane, under every overlay canvas:
/// the main menu uses one, so ad and dialog overlays stay on top of it.
class Canvas : public Component {
public:
    enum class RenderMode { Overlay, CameraSpace };

    RenderMode renderMode = RenderMode::Overlay;
    /// The camera of a camera-space canvas; unset or destroyed means the main camera (the window when none).
    Ref<Camera> camera;
    /// Order among canvases of the same mode: higher is drawn later, on top, and is hit first.
    int sortingOrder = 0;

    /// Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& all(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ww
