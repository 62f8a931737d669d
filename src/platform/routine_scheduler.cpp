/*
 * Runs coroutines as per-frame routines. A co_await stores its wait in the promise, and
 * ResumeReady checks that wait on each pass, resuming the routine through Step once it is over.
 * Start runs the first step at once, possibly from inside another routine's step, so the entry
 * list can grow during a pass. Remove destroys the coroutine but only marks its entry as gone;
 * Compact drops marked entries after the pass, which keeps indexes valid until then. Coroutine
 * frames are recycled through per-thread free lists.
 */
#include "platform/routine_scheduler.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace engine {

namespace detail {

namespace {
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kKeptSizes = 32;  // frames up to 2 KB are kept; larger ones are rare
struct FreeFrame {
    FreeFrame* next;
};
// By size in grains, the frames given back. Under AddressSanitizer none are kept, so that it still
// sees a frame used after its end.
thread_local FreeFrame* t_freeFrames[kKeptSizes] = {};

// Rounds up: 65 bytes take 2 grains, or 128 bytes.
std::size_t GrainsOf(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

bool KeepsFrames() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) {
    const std::size_t grains = GrainsOf(size);
    // The grain count is the table index, so the largest frame kept has 31 grains, 1984 bytes.
    if (!KeepsFrames() || grains >= kKeptSizes) return ::operator new(size);
    if (FreeFrame* frame = t_freeFrames[grains]) {
        t_freeFrames[grains] = frame->next;
        return frame;
    }
    // Allocates whole grains rather than the exact size, so that the block can later serve any
    // frame with the same grain count.
    return ::operator new(grains * kFrameGrain);
}

void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t grains = GrainsOf(size);
    if (!KeepsFrames() || grains >= kKeptSizes) {
        ::operator delete(frame);
        return;
    }
    // The link is written into the dead frame itself, so the list needs no memory of its own. The
    // frame joins the list of the thread that frees it.
    t_freeFrames[grains] = ::new (frame) FreeFrame{t_freeFrames[grains]};
}

Routine RoutinePromise::get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }

void RoutinePromise::unhandled_exception() noexcept {
    // A failing routine ends; the frame loop goes on.
    Log::Error("step routine ended by an error");
}

namespace {
WaitState& Begin(WaitState& w, WaitState::Kind kind, double duration) {
    const Engine& e = Engine::Get();
    w.kind = kind;
    // ResumeReady begins the second wait of a pair in this same state; a flag left set would make
    // it begin that wait again and again.
    w.then = false;
    w.start = kind == WaitState::Kind::RealSeconds ? e.realTime() : e.gameTime();
    w.duration = duration;
    w.frameIssued = e.frameCount();
    // Most waits have no condition: an empty one need not be cleared.
    if (w.condition) w.condition = nullptr;
    w.child = 0;
    return w;
}
}  // namespace

WaitState& BeginWait(RoutinePromise& promise, WaitState::Kind kind, double duration) {
    return Begin(promise.wait, kind, duration);
}

WaitAwaiter RoutinePromise::await_transform(WaitForRealSeconds w) {
    // A wait of zero or less goes on without suspending, unlike a game-time wait, which always
    // suspends.
    const bool ready = w.seconds <= 0;
    if (!ready) BeginWait(*this, WaitState::Kind::RealSeconds, SecondsOf(w.seconds));
    return {ready};
}

WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
    const bool ready = w.condition();
    if (!ready) BeginWait(*this, WaitState::Kind::Until, 0).condition = std::move(w.condition);
    return {ready};
}

WaitAwaiter RoutinePromise::await_transform(Routine&& child) {
    const std::uint64_t childId = StartChild(*this, std::move(child));
    // The child has already run its first step here. An id of 0 means nothing is left to wait for,
    // and the parent continues at once.
    if (childId != 0) BeginWait(*this, WaitState::Kind::Child, 0).child = childId;
    return {childId == 0};
}

std::uint64_t StartChild(RoutinePromise& parent, Routine&& child) {
    RoutineScheduler& s = Engine::Get().routines();
    Component* owner = s.OwnerOf(parent.id);
    return s.Start(owner, owner ? owner->gameObject()->id() : ObjectId{}, std::move(child));
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& e : routines_)
        if (!e.gone) e.handle.destroy();
    routines_.clear();
    owners_.Clear();
    live_ = 0;
}

std::uint32_t RoutineScheduler::EntryOf(const Component* owner) const {
    return owners_.Find(owner, owner->routinesEntry_);
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    return const_cast<Entry*>(static_cast<const RoutineScheduler*>(this)->Find(id));
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    // Ids only grow and entries are appended, so the list stays sorted for this search. An entry
    // marked gone counts as not found.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const Entry& e, std::uint64_t key) { return e.id < key; });
    return it != routines_.end() && it->id == id && !it->gone ? &*it : nullptr;
}

std::uint64_t RoutineScheduler::Start(Component* owner, ObjectId ownerObject, Routine routine) {
    detail::RoutineCoroutine h = routine.Release();
    if (!h) return 0;
    const std::uint64_t id = nextId_++;
    // The id must be in the promise before the first step, because a child awaited there finds its
    // owner through it.
    h.promise().id = id;
    const std::size_t index = routines_.size();
    const std::uint32_t entry = owner ? owners_.Enter(owner, owner->routinesEntry_) : 0;
    if (entry) owners_[entry].push_back(id);
    routines_.push_back(Entry{id, owner, ownerObject, h, entry});
    ++live_;
    Step(index);
    return routines_[index].gone ? 0 : id;
}

void RoutineScheduler::Step(std::size_t index) {
    routines_[index].running = true;
    const detail::RoutineCoroutine handle = routines_[index].handle;
    // The step may start other routines, which grows the list: take the entry again after it.
    handle.resume();
    Entry& e = routines_[index];
    e.running = false;
    if (e.stopped || e.handle.promise().done) Remove(e);
}

void RoutineScheduler::Remove(Entry& e) {
    const WaitState& w = e.handle.promise().wait;
    // Read before the destroy, as the promise lives inside the coroutine frame.
    const std::uint64_t child = w.kind == WaitState::Kind::Child ? w.child : 0;
    e.handle.destroy();
    e.gone = true;
    --live_;
    if (e.ownerEntry) {
        std::vector<std::uint64_t>& ids = owners_[e.ownerEntry];
        ids.erase(std::find(ids.begin(), ids.end(), e.id));
        if (ids.empty()) owners_.Leave(e.ownerEntry);
    }
    // Stopping a parent also stops the child it waits for, and so on down the chain. The id of a
    // child that has already ended is not found, so Stop ignores it.
    if (child) Stop(child);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    Entry* e = Find(id);
    if (!e) return;
    // A coroutine may only be destroyed while suspended. One that is stopped during its own step
    // is marked, and Step removes it once the step returns.
    if (e->running) {
        e->stopped = true;
        return;
    }
    Remove(*e);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    const std::uint32_t entry = owner ? EntryOf(owner) : 0;
    if (entry == 0) return;
    // A copy: stopping takes the ids off the owner's list.
    std::vector<std::uint64_t> ids = std::move(stopRoom_);
    // Reuses the capacity of the moved-out buffer. Ids that vanish along the way, such as a child
    // stopped with its parent, are skipped by Stop.
    ids = owners_[entry];
    for (auto id : ids) Stop(id);
    stopRoom_ = std::move(ids);
}

bool RoutineScheduler::Running(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e && !e->stopped;
}

Component* RoutineScheduler::OwnerOf(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e ? e->owner : nullptr;
}

bool RoutineScheduler::Ready(const WaitState& w, double gameTime, double realTime, std::uint64_t frame,
                             float timeScale) const {
    // No wait ends in the frame that issued it: one begun in frame 10 can end in frame 11 at the
    // earliest, even with zero duration.
    if (frame <= w.frameIssued) return false;
    switch (w.kind) {
        case WaitState::Kind::GameSeconds:
            return timeScale > 0 && gameTime - w.start >= w.duration;
        case WaitState::Kind::RealSeconds:
            return realTime - w.start >= w.duration;
        case WaitState::Kind::Until:
            return w.condition();
        case WaitState::Kind::Child:
            // A child sits after its parent in the list, so when it ends by its own step in one
            // pass, the parent resumes in the next.
            return Find(w.child) == nullptr;
        case WaitState::Kind::Frame:
        case WaitState::Kind::None:
            return true;
    }
    return true;
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const Entry& e) { return e.gone; });
}

void RoutineScheduler::ResumeReady(double gameTime, double realTime, std::uint64_t frame, float timeScale) {
    // Routines started during this pass ran their first step already; they wait for the next frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = routines_[i];
        if (e.gone || e.stopped) continue;
        // A routine whose owner object is gone is destroyed without another step.
        if (!IsAlive(e.ownerObject)) {
            Remove(e);
            continue;
        }
        WaitState& w = e.handle.promise().wait;
        if (!Ready(w, gameTime, realTime, frame, timeScale)) continue;
        // The routine would only start the wait that follows: start it without resuming.
        if (w.then) {
            // The second wait counts from the current time, not from the exact end of the first:
            // if a 1 s wait begun at 0 is seen over at 1.02, a following 0.5 s wait ends at 1.52.
            detail::Begin(w, WaitState::Kind::GameSeconds, w.thenDuration);
        } else {
            Step(i);
        }
    }
    Compact();
}

}  // namespace engine
