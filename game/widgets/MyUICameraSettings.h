#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class Camera;
class SceneObject;
}  // namespace ww

/// Switches its object's Canvas between camera space (in the main-menu scene, build position 4, drawn in
/// `cam`'s plane over the 3D menu background) and a screen overlay (every other scene), every frame.
class MyUICameraSettings : public ww::Component {
public:
    /// The canvas camera; the main camera whenever it is unset (or destroyed).
    ww::Ref<ww::Camera> cam;
    /// Shown when the component first starts, once per process while `ab` is 1.
    ww::Ref<ww::SceneObject> mainMenu;
    /// One-shot guard of showing `mainMenu`: 1 armed, 2 spent.
    int ab = 1;

    void onStart() override;
    void onUpdate() override;

private:
    void findCamera();
};
