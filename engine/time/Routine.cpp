/*
 * Builds the waits that routines suspend on and handles exceptions that escape a routine. The wait
 * functions only describe a wait; awaiting one stores it in the routine's promise, where the
 * runner reads it.
 */
#include "engine/time/Routine.h"

#include <exception>

#include "engine/platform/Log.h"

namespace ww {

void Routine::promise_type::unhandled_exception() {
    // No exception may cross the frame loop: log it and end the routine.
    try {
        // Rethrown only to learn its type. Returning normally takes the routine to its final
        // suspend, so done() becomes true.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::error("routine ended by an unknown exception");
    }
}

RoutineAwait waitSeconds(float seconds) {
    return {{RoutineWait::Kind::Scaled, seconds, {}}};
}

RoutineAwait waitRealtime(float seconds) {
    return {{RoutineWait::Kind::Realtime, seconds, {}}};
}

RoutineAwait nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}

RoutineAwait waitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Predicate, 0.0, std::move(predicate)}};
}

}  // namespace ww
