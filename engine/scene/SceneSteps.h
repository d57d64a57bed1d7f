#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace ww {

class Scene;

/// The work of building one scene, split into steps so that a big scene (a forest of terrain, trunks and a
/// navigation mesh) never stalls a frame. A scene builder queues the steps; an asynchronous load runs one
/// step a frame behind the loading screen, and a synchronous load runs them all at once. The load is done,
/// and the scene's components get their first onStart, only after the last step.
class SceneSteps {
public:
    /// One part of the build; it creates objects in the scene it is given (their onCreate / onEnable run
    /// when the step returns).
    using Step = std::function<void(Scene&)>;
    /// Whether work going on elsewhere (a bake on a worker thread) is ready.
    using Ready = std::function<bool(Scene&)>;

    /// Queues `step` after the steps queued so far. A step queued while another step runs goes right after
    /// that one (in the order queued), so a step can split its own work further.
    void add(Step step);
    /// Holds the load until `ready(scene)` holds, asked once a frame; a wait that already holds costs no
    /// frame. A load that must finish at once calls `finish(scene)` instead, which makes it hold.
    void waitUntil(Ready ready, Step finish);

    /// Steps and waits not yet done.
    size_t remaining() const { return m_queue.size() + m_added.size(); }

    /// Runs the next step, skipping waits that hold; with `finishAll`, runs everything (finishing the
    /// waits). Returns true when nothing is left.
    bool advance(Scene& scene, bool finishAll);

private:
    struct Item {
        Step step;
        Ready ready;  // set for a wait, whose `step` finishes it
    };
    /// Moves the steps queued by the last step (or the builder) to the front of the queue.
    void takeAdded();

    std::deque<Item> m_queue;
    std::vector<Item> m_added;
};

}  // namespace ww
