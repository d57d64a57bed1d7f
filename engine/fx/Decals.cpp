/*
 * Holds decals in arrival order and destroys from the front once a new one exceeds the limit.
 */
#include "engine/fx/Decals.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"

namespace ww {

void Decals::add(SceneObject& decal) {
    // Purged first, so that entries already dead do not push out live decals.
    dropDead();
    m_decals.emplace_back(decal);
    while (m_decals.size() > limit) {
        if (SceneObject* oldest = m_decals.front().get())
            destroy(*oldest);
        m_decals.pop_front();
    }
}

size_t Decals::count() {
    dropDead();
    return m_decals.size();
}

void Decals::dropDead() {
    while (!m_decals.empty() && !m_decals.front())
        m_decals.pop_front();
    std::erase_if(m_decals, [](const Ref<SceneObject>& d) { return !d || d->isDestroying(); });
}

}  // namespace ww
