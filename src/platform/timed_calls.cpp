#include "platform/timed_calls.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {

void TimedCalls::Schedule(Component* owner, ObjectId ownerObject, const CallKey& key, BoundCall fn, double due,
                          double period) {
    const std::uint32_t entry = EnterOwner(owner);
    const std::uint32_t slot = TakeSlot();
    Call& call = calls_[slot];
    call.ownerObject = ownerObject;
    call.key = key;
    call.fn = fn;
    call.period = period;
    call.seq = nextSeq_++;
    call.owner = entry;
    call.prevOfOwner = kNone;
    call.nextOfOwner = owners_[entry].firstCall;
    if (call.nextOfOwner != kNone) calls_[call.nextOfOwner].prevOfOwner = slot;
    owners_[entry].firstCall = slot;
    ++live_;
    Queue({due, call.seq, slot});
}

std::uint32_t TimedCalls::EntryOf(const Component* owner) const {
    const std::uint32_t entry = owner->timedCallsEntry_;
    return entry < owners_.size() && owners_[entry].component == owner ? entry : 0;
}

std::uint32_t TimedCalls::EnterOwner(Component* owner) {
    if (const std::uint32_t entry = EntryOf(owner)) return entry;
    std::uint32_t entry;
    if (freeOwners_.empty()) {
        entry = static_cast<std::uint32_t>(owners_.size());
        owners_.emplace_back();
    } else {
        entry = freeOwners_.back();
        freeOwners_.pop_back();
    }
    owners_[entry] = {owner, kNone};
    owner->timedCallsEntry_ = entry;
    return entry;
}

void TimedCalls::LeaveOwner(std::uint32_t entry) {
    owners_[entry] = {};
    freeOwners_.push_back(entry);
}

std::uint32_t TimedCalls::TakeSlot() {
    if (freeSlots_.empty()) {
        calls_.emplace_back();
        return static_cast<std::uint32_t>(calls_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void TimedCalls::Release(std::uint32_t slot) {
    Call& call = calls_[slot];
    if (call.prevOfOwner != kNone) {
        calls_[call.prevOfOwner].nextOfOwner = call.nextOfOwner;
    } else {
        owners_[call.owner].firstCall = call.nextOfOwner;
    }
    if (call.nextOfOwner != kNone) calls_[call.nextOfOwner].prevOfOwner = call.prevOfOwner;
    call.seq = 0;
    freeSlots_.push_back(slot);
    --live_;
}

void TimedCalls::Queue(const Turn& turn) {
    queue_.push_back(turn);
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

TimedCalls::Turn TimedCalls::Dequeue() {
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    const Turn turn = queue_.back();
    queue_.pop_back();
    return turn;
}

void TimedCalls::Compact() {
    if (stale_ <= live_ || stale_ < 64) return;
    std::erase_if(queue_, [&](const Turn& turn) { return calls_[turn.slot].seq != turn.seq; });
    std::make_heap(queue_.begin(), queue_.end(), Later{});
    stale_ = 0;
}

void TimedCalls::Cancel(const Component* owner, const CallKey& key) {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return;
    for (std::uint32_t slot = owners_[entry].firstCall; slot != kNone;) {
        const std::uint32_t next = calls_[slot].nextOfOwner;
        if (calls_[slot].key == key) {
            Release(slot);
            ++stale_;
        }
        slot = next;
    }
    Compact();
}

void TimedCalls::CancelAll(const Component* owner) {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return;
    while (owners_[entry].firstCall != kNone) {
        Release(owners_[entry].firstCall);
        ++stale_;
    }
    LeaveOwner(entry);
    Compact();
}

bool TimedCalls::Pending(const Component* owner, const CallKey& key) const {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return false;
    for (std::uint32_t slot = owners_[entry].firstCall; slot != kNone; slot = calls_[slot].nextOfOwner)
        if (calls_[slot].key == key) return true;
    return false;
}

void TimedCalls::RunDue(double now) {
    while (!queue_.empty() && queue_.front().due <= now) {
        const Turn turn = Dequeue();
        Call& call = calls_[turn.slot];
        if (call.seq != turn.seq) {
            --stale_;
            continue;
        }
        if (!IsAlive(call.ownerObject)) {
            const std::uint32_t entry = call.owner;
            Release(turn.slot);
            // The owner is gone, and its entry with it once nothing of it is left.
            if (owners_[entry].firstCall == kNone) LeaveOwner(entry);
            continue;
        }
        // A copy: the call may schedule others, which can move the slots.
        const BoundCall fn = call.fn;
        if (call.period > 0) {
            // Re-queue before running so the call can cancel itself.
            call.seq = nextSeq_++;
            Queue({turn.due + call.period, call.seq, turn.slot});
        } else {
            Release(turn.slot);
        }
        fn();
    }
}

}  // namespace engine
