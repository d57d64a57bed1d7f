#pragma once

namespace ww {
class Scene;
}

/// Builds the "PhysicsSandbox" sandbox scene.
void buildPhysicsSandbox(ww::Scene& scene);
