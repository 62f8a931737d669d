#include "platform/routine_scheduler.h"

#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }

void RoutinePromise::unhandled_exception() noexcept {
    // A failing routine ends; the frame loop goes on.
    Log::Error("step routine ended by an error");
}

void BeginWait(RoutinePromise& promise, WaitState wait) {
    const Engine& e = Engine::Get();
    wait.frameIssued = e.frameCount();
    wait.start = wait.kind == WaitState::Kind::RealSeconds ? e.realTime() : e.gameTime();
    promise.wait = std::move(wait);
}

WaitAwaiter RoutinePromise::await_transform(WaitForSeconds w) {
    return {this, {WaitState::Kind::GameSeconds, 0, SecondsOf(w.seconds), 0, {}, 0}, false};
}

WaitAwaiter RoutinePromise::await_transform(WaitForRealSeconds w) {
    return {this, {WaitState::Kind::RealSeconds, 0, SecondsOf(w.seconds), 0, {}, 0}, w.seconds <= 0};
}

WaitAwaiter RoutinePromise::await_transform(WaitForFrame) {
    return {this, {WaitState::Kind::Frame, 0, 0, 0, {}, 0}, false};
}

WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
    const bool ready = w.condition();
    return {this, {WaitState::Kind::Until, 0, 0, 0, std::move(w.condition), 0}, ready};
}

WaitAwaiter RoutinePromise::await_transform(Routine&& child) {
    const std::uint64_t childId = StartChild(*this, std::move(child));
    return {this, {WaitState::Kind::Child, 0, 0, 0, {}, childId}, childId == 0};
}

std::uint64_t StartChild(RoutinePromise& parent, Routine&& child) {
    RoutineScheduler& s = Engine::Get().routines();
    Component* owner = s.OwnerOf(parent.id);
    return s.Start(owner, owner ? owner->gameObject()->id() : ObjectId{}, std::move(child));
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& [id, e] : routines_) e.handle.destroy();
    routines_.clear();
}

std::uint64_t RoutineScheduler::Start(Component* owner, ObjectId ownerObject, Routine routine) {
    detail::RoutineCoroutine h = routine.Release();
    if (!h) return 0;
    const std::uint64_t id = nextId_++;
    h.promise().id = id;
    routines_.emplace(id, Entry{owner, ownerObject, h});
    Step(id);
    return routines_.count(id) ? id : 0;
}

void RoutineScheduler::Step(std::uint64_t id) {
    auto it = routines_.find(id);
    Entry& e = it->second;
    e.running = true;
    e.handle.resume();
    // The map may have grown during the step; look the entry up again.
    it = routines_.find(id);
    it->second.running = false;
    if (it->second.stopped || it->second.handle.promise().done) Remove(id);
}

void RoutineScheduler::Remove(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    const WaitState& w = it->second.handle.promise().wait;
    const std::uint64_t child = w.kind == WaitState::Kind::Child ? w.child : 0;
    it->second.handle.destroy();
    routines_.erase(it);
    if (child) Stop(child);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    if (it->second.running) {
        it->second.stopped = true;
        return;
    }
    Remove(id);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : routines_)
        if (e.owner == owner) ids.push_back(id);
    for (auto id : ids) Stop(id);
}

bool RoutineScheduler::Running(std::uint64_t id) const {
    auto it = routines_.find(id);
    return it != routines_.end() && !it->second.stopped;
}

Component* RoutineScheduler::OwnerOf(std::uint64_t id) const {
    auto it = routines_.find(id);
    return it == routines_.end() ? nullptr : it->second.owner;
}

bool RoutineScheduler::Ready(const WaitState& w, double gameTime, double realTime, std::uint64_t frame,
                             float timeScale) const {
    if (frame <= w.frameIssued) return false;
    switch (w.kind) {
        case WaitState::Kind::GameSeconds:
            return timeScale > 0 && gameTime - w.start >= w.duration;
        case WaitState::Kind::RealSeconds:
            return realTime - w.start >= w.duration;
        case WaitState::Kind::Until:
            return w.condition();
        case WaitState::Kind::Child:
            return !routines_.count(w.child);
        case WaitState::Kind::Frame:
        case WaitState::Kind::None:
            return true;
    }
    return true;
}

void RoutineScheduler::ResumeReady(double gameTime, double realTime, std::uint64_t frame, float timeScale) {
    // Routines started during this pass ran their first step already; they wait for the next frame.
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (const auto& [id, e] : routines_) ids.push_back(id);
    for (auto id : ids) {
        auto it = routines_.find(id);
        if (it == routines_.end() || it->second.stopped) continue;
        if (!IsAlive(it->second.ownerObject)) {
            Remove(id);
            continue;
        }
        if (Ready(it->second.handle.promise().wait, gameTime, realTime, frame, timeScale)) Step(id);
    }
}

}  // namespace engine
