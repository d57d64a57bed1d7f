/*
 * Numbers contexts from a counter that `end` leaves running, so objects from an ended context do
 * not match the next one.
 */
#include "engine/render/GpuContext.h"

namespace ww {

namespace {
uint32_t g_generation = 0;
uint32_t g_counter = 0;
}  // namespace

uint32_t GpuContext::generation() {
    return g_generation;
}

uint32_t GpuContext::begin() {
    g_generation = ++g_counter;
    return g_generation;
}

void GpuContext::end() {
    g_generation = 0;
}

}  // namespace ww
