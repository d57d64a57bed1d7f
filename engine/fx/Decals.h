#pragma once

#include <cstddef>
#include <deque>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace ww {

/// The scene's cap on decals (bullet marks, scorches, blood): once more than `limit` are alive, the
/// oldest goes first. A `Decal` component on a mark's object joins when it is enabled.
class Decals : public SceneService {
public:
    explicit Decals(Scene& scene) { (void)scene; }

    /// The most decals kept at once. [Limit: >= 1]
    size_t limit = 200;

    /// Adds `decal`, destroying the oldest ones beyond the limit.
    void add(SceneObject& decal);
    /// Decals alive now.
    size_t count();

private:
    void dropDead();

    std::deque<Ref<SceneObject>> m_decals;
};

}  // namespace ww
