#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace ww {

/// What a suspended routine waits for before it is resumed. Waits are relative: the runner that resumed the
/// routine turns `seconds` into a deadline on its own clock when the routine suspends.
struct RoutineWait {
    enum class Kind { NextFrame, Scaled, Realtime, Predicate };
    Kind kind = Kind::NextFrame;
    /// How long a Scaled or Realtime wait lasts, from the moment the routine suspends.
    double seconds = 0.0;
    std::function<bool()> predicate;
};

/// A resumable routine: a component method that returns `Routine` and suspends with
///     co_await waitSeconds(2.0f);     // scaled game time
///     co_await waitRealtime(6.0f);    // real time, runs at time scale 0
///     co_await nextFrame();
///     co_await waitUntil([this] { return m_load->isDone(); });
/// Start it with `Component::startRoutine`. Never write a routine as a capturing lambda and never give it
/// reference parameters: its frame outlives them.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    const RoutineWait& wait() const { return m_handle.promise().wait; }
    void resume() { m_handle.resume(); }

private:
    void reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// The awaitable behind the wait functions.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time; stands still at time scale 0.
RoutineAwait waitSeconds(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
RoutineAwait waitRealtime(float seconds);
/// Waits for the next frame.
RoutineAwait nextFrame();
/// Waits until `predicate` holds; it is checked once per frame. Name the lambda before the co_await.
RoutineAwait waitUntil(std::function<bool()> predicate);

}  // namespace ww
