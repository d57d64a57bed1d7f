/*
 * Measures time as the steady clock's reading less the one taken at construction, so changes to
 * the system date do not affect it.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace ww {

static double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RealClock::RealClock() : m_origin(steadySeconds()) {}

double RealClock::now() const {
    return steadySeconds() - m_origin;
}

}  // namespace ww
