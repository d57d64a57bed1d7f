#pragma once

class GDPRScript;

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// The consent panel "PrivacyPenal" under `owner`: a dimming shade over everything of `owner` drawn below
/// `drawOrder`, with a box holding a short plain explanation, ACCEPT and REJECT side by side in the same
/// look, and the privacy-policy link. Adds the GDPRScript to `owner` and connects it; the panel is built
/// hidden.
GDPRScript& buildConsentPanel(ww::Scene& scene, ww::SceneObject& owner, int drawOrder);
