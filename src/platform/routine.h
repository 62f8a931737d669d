#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/math.h"

namespace engine {

// What a suspended routine waits for. Checked once per frame in the routine phase.
struct WaitState {
    enum class Kind { None, GameSeconds, RealSeconds, Frame, Until, Child };
    // What the check reads comes first, together.
    Kind kind = Kind::None;
    // A game-time wait of thenDuration follows this one before the routine resumes.
    bool then = false;
    std::uint64_t frameIssued = 0;
    double start = 0;
    double duration = 0;
    double thenDuration = 0;
    std::uint64_t child = 0;
    std::function<bool()> condition;
};

// Waits a routine can co_await.
struct WaitForSeconds {  // game time; never ends while the time scale is 0
    float seconds;
};
struct WaitForRealSeconds {  // real time; runs while the game is frozen
    float seconds;
};
struct WaitForFrame {};  // the next frame, frozen or not
struct WaitUntil {
    std::function<bool()> condition;
};
// Two waits in a row with nothing done between them, as `co_await first; co_await second;` would
// be: the second starts when the first ends, and the routine resumes once, after both.
template <class First>
struct WaitThen {
    First first;
    WaitForSeconds second;
};

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Sets the promise's wait from now; the condition and what follows are the caller's to fill.
// Defined with the scheduler.
WaitState& BeginWait(RoutinePromise& promise, WaitState::Kind kind, double duration);
// Starts an awaited child routine with the parent's owner; returns its id, 0 when it already ended.
std::uint64_t StartChild(RoutinePromise& parent, Routine&& child);

// The wait is in the promise by the time this is asked whether to suspend, so it holds nothing.
struct WaitAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(RoutineCoroutine) const noexcept {}
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    WaitState wait;
    bool done = false;
    std::uint64_t id = 0;

    // Routines start and end all the time: their frames are kept for reuse, by size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Inline, so that a constant wait's length is worked out by the compiler.
    WaitAwaiter await_transform(WaitForSeconds w) {
        BeginWait(*this, WaitState::Kind::GameSeconds, SecondsOf(w.seconds));
        return {false};
    }
    WaitAwaiter await_transform(WaitForRealSeconds w);
    WaitAwaiter await_transform(WaitForFrame) {
        BeginWait(*this, WaitState::Kind::Frame, 0);
        return {false};
    }
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(Routine&& child);
    template <class First>
    WaitAwaiter await_transform(WaitThen<First> w) {
        if (await_transform(std::move(w.first)).ready) return await_transform(w.second);
        wait.then = true;
        wait.thenDuration = SecondsOf(w.second.seconds);
        return {false};
    }
};
}  // namespace detail

// A step routine. Created suspended; Component::StartCoroutine runs its first step at once.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoroutine h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    detail::RoutineCoroutine Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    detail::RoutineCoroutine handle_;
};

// Names a started routine. Stopping a finished or empty handle does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
