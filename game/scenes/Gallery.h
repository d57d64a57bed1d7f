#pragma once

namespace ww {
class Scene;
}

/// Builds the "Gallery" sandbox scene.
void buildGallery(ww::Scene& scene);
