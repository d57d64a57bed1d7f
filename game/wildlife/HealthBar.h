#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Camera;
class RectTransform;
}  // namespace ww

/// Holds a widget over a point of the world, as a bar floating above an animal: each frame, after the
/// animation has moved the point, the widget is put where the main camera sees it, smaller farther off,
/// and hidden behind the camera, behind cover or beyond `showWithin`.
class HealthBar : public ww::Component {
public:
    /// The point the bar floats over. [Limit: set]
    ww::Ref<ww::SceneObject> anchor;
    /// The bar's widget, placed by its pivot; its anchors are put at the top left of its canvas.
    ww::Ref<ww::RectTransform> bar;
    /// Metres beyond which the bar is hidden: about where the dusk forest's fog swallows an animal.
    float showWithin = 30.0f;
    /// Metres within which the bar has its full size; farther off it shrinks with the distance.
    float fullSizeWithin = 12.0f;
    /// Layers that hide the bar when they stand between the camera and the point (trunks, rocks, hills), so
    /// the bar never gives away an animal the hunter cannot see.
    uint32_t occluders = 1u;

    void onLateUpdate() override;

private:
    /// Whether nothing on `occluders` stands between `camera` and the point.
    bool inSight(const ww::Camera& camera) const;
};
