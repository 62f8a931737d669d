#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bound_call.h"
#include "platform/call_key.h"
#include "platform/object_id.h"

namespace engine {

class Component;

// Invoke / InvokeRepeating in game time. Due times advance by exact periods, so a
// 0.05 s tick fires 20 times per game second whatever the frame length.
class TimedCalls {
public:
    void Schedule(Component* owner, ObjectId ownerObject, const CallKey& key, BoundCall fn, double due,
                  double period);
    void Cancel(const Component* owner, const CallKey& key);
    void CancelAll(const Component* owner);
    bool Pending(const Component* owner, const CallKey& key) const;
    // Runs every call due at or before now, in due order (ties in scheduling order).
    void RunDue(double now);
    std::size_t size() const { return live_; }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Call {
        ObjectId ownerObject;
        CallKey key;
        BoundCall fn;
        double period = -1;
        std::uint64_t seq = 0;  // the turn it waits for in the queue; 0 while the slot is free
        std::uint32_t owner = 0;  // its owner's entry
        std::uint32_t prevOfOwner = kNone;  // the owner's calls, linked through their slots
        std::uint32_t nextOfOwner = kNone;
    };
    // A place in the queue. Cancelling leaves the turn behind; it is skipped when its slot has moved
    // on to another turn.
    struct Turn {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    struct Owner {
        const Component* component = nullptr;
        std::uint32_t firstCall = kNone;
    };

    std::uint32_t EntryOf(const Component* owner) const;
    std::uint32_t EnterOwner(Component* owner);
    void LeaveOwner(std::uint32_t entry);
    std::uint32_t TakeSlot();
    // Frees a slot and takes it off its owner's list; a turn of it still queued goes stale.
    void Release(std::uint32_t slot);
    // The heap's order, as a type so that the heap's steps compare inline.
    struct Later {
        bool operator()(const Turn& a, const Turn& b) const {
            return a.due > b.due || (a.due == b.due && a.seq > b.seq);
        }
    };
    void Queue(const Turn& turn);
    Turn Dequeue();
    // Drops stale turns once they outnumber the calls, so cancelling never makes the queue grow.
    void Compact();

    std::vector<Call> calls_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Turn> queue_;  // a binary heap, earliest (due, seq) first
    std::vector<Owner> owners_ = std::vector<Owner>(1);  // entry 0 stands for none
    std::vector<std::uint32_t> freeOwners_;
    std::size_t live_ = 0;
    std::size_t stale_ = 0;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace engine
