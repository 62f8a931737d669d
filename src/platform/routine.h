#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Checked once per frame in the routine phase.
struct WaitState {
    enum class Kind { None, GameSeconds, RealSeconds, Frame, Until, Child };
    Kind kind = Kind::None;
    double start = 0;
    double duration = 0;
    std::uint64_t frameIssued = 0;
    std::function<bool()> condition;
    std::uint64_t child = 0;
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

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Fills the promise's wait from an awaited value, taking its condition; defined with the scheduler.
void BeginWait(RoutinePromise& promise, WaitState& wait);
// Starts an awaited child routine with the parent's owner; returns its id, 0 when it already ended.
std::uint64_t StartChild(RoutinePromise& parent, Routine&& child);

struct WaitAwaiter {
    RoutinePromise* promise;
    WaitState wait;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(RoutineCoroutine) { BeginWait(*promise, wait); }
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

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForRealSeconds w);
    WaitAwaiter await_transform(WaitForFrame w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(Routine&& child);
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
