/*
 * Calls a named operation on the components of one object, or of an object and its ancestors, and
 * uses the count of receivers to decide whether a required message went unheard.
 */
#include "engine/core/Messages.h"

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace ww {

static int deliver(SceneObject& target, std::string_view name, const Value& value) {
    if (target.isDestroying() || !target.activeInHierarchy())
        return 0;
    int received = 0;
    // Index loop: a receiver may add components to its own object.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component& c = *target.components()[i];
        // A receiver that was handed a value of the wrong kind still counts, because callOperation
        // logs that and returns true.
        if (!c.isDestroying() && callOperation(c, name, value))
            ++received;
    }
    return received;
}

static void reportMissing(const SceneObject& target, std::string_view name, int received, Receiver receiver) {
    if (received == 0 && receiver == Receiver::Required)
        Log::error("sendMessage \"{}\" to \"{}\" has no receiver; add a component that declares \"{}\"", name,
                   target.path(), name);
}

int sendMessage(SceneObject& target, std::string_view name, const Value& value, Receiver receiver) {
    const int received = deliver(target, name, value);
    reportMissing(target, name, received, receiver);
    return received;
}

int sendMessageUpwards(SceneObject& target, std::string_view name, const Value& value, Receiver receiver) {
    int received = 0;
    // An inactive target receives nothing, yet the walk goes on, so an active parent above it can
    // still answer.
    for (SceneObject* o = &target; o; o = o->parent())
        received += deliver(*o, name, value);
    reportMissing(target, name, received, receiver);
    return received;
}

}  // namespace ww
