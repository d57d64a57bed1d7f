#pragma once

namespace ww {
class Camera;
class Scene;
}  // namespace ww

/// The 3D scene behind the main menu: a sunny clearing in a pine forest with a stag grazing in the middle,
/// watched by a camera on a slowly turning rig. Returns the camera the menu canvas is drawn in.
ww::Camera& buildMenuClearing(ww::Scene& scene);
