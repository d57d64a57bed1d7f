/*
 * Runs a scene's build as a queue of steps and waits. New items gather in m_added, and takeAdded
 * moves them ahead of the queue before the next item is picked.
 */
#include "engine/scene/SceneSteps.h"

#include <cassert>

namespace ww {

void SceneSteps::add(Step step) {
    assert(step);
    m_added.push_back({std::move(step), {}});
}

void SceneSteps::waitUntil(Ready ready, Step finish) {
    assert(ready && finish);
    m_added.push_back({std::move(finish), std::move(ready)});
}

void SceneSteps::takeAdded() {
    // With B and C queued, a running step that adds X and Y leaves X, Y, B, C.
    m_queue.insert(m_queue.begin(), std::make_move_iterator(m_added.begin()),
                   std::make_move_iterator(m_added.end()));
    m_added.clear();
}

bool SceneSteps::advance(Scene& scene, bool finishAll) {
    for (;;) {
        takeAdded();
        if (m_queue.empty())
            return true;
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        if (item.ready) {
            // A wait that holds is dropped without calling its finish.
            if (item.ready(scene))
                continue;
            if (!finishAll) {
                m_queue.push_front(std::move(item));
                return false;
            }
            item.step(scene);
            assert(item.ready(scene) && "a wait's finish must make it hold");
            continue;
        }
        item.step(scene);
        if (!finishAll) {
            // Without this, a last step that queued more would report the build as done.
            takeAdded();
            return m_queue.empty();
        }
    }
}

}  // namespace ww
