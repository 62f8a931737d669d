#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bound_call.h"
#include "platform/call_key.h"
#include "platform/object_id.h"
#include "platform/owner_entries.h"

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

    // A call's turn: its due time and, for ties, its place in scheduling order. A cancelled turn
    // stays where it is with no slot, and is passed over.
    struct Turn {
        double due;
        std::uint64_t seq;
        std::uint32_t slot;
    };
    // What running a call reads, in one cache line.
    struct alignas(64) Run {
        BoundCall fn;
        ObjectId ownerObject;
        double period = -1;
    };
    // What cancelling reads: the key, the owner's calls (linked through their slots) and where the
    // call's turn waits.
    struct Link {
        CallKey key;
        std::uint32_t owner = 0;  // its owner's entry
        std::uint32_t prevOfOwner = kNone;
        std::uint32_t nextOfOwner = kNone;
        std::uint32_t index = 0;  // of its turn in a later bucket or among the far turns
        double due = 0;
        std::uint64_t seq = 0;
    };
    // An owner's calls, linked through their slots.
    struct OwnedCalls {
        std::uint32_t firstCall = kNone;
    };

    std::uint32_t EntryOf(const Component* owner) const;
    std::uint32_t TakeSlot();
    // Takes the call off its owner's list and frees its slot.
    void Release(std::uint32_t slot);
    // Passes over the call's turn from now on.
    void Withdraw(std::uint32_t slot);

    // Turns wait in buckets of 1/64 s of due time: a ring of them for the next few seconds, and a
    // list of the far ones. Only the current bucket is kept in order, once the run reaches it, so
    // queueing a turn is an append and taking the next is the last of a sorted list.
    static constexpr double kBucketsPerSecond = 64;
    static constexpr std::int64_t kRing = 256;
    static constexpr std::int64_t kFarBucket = std::int64_t{1} << 60;  // never reached
    static std::int64_t BucketOf(double due);
    static bool Earlier(const Turn& a, const Turn& b) { return a.due < b.due || (a.due == b.due && a.seq < b.seq); }
    // Latest first, so that the earliest is at the back.
    struct LaterFirst {
        bool operator()(const Turn& a, const Turn& b) const { return Earlier(b, a); }
    };
    std::vector<Turn>& Current() { return ring_[static_cast<std::size_t>(current_ % kRing)]; }
    void Queue(std::uint32_t slot, double due);
    void Put(const Turn& turn);
    // Moves on to the next bucket holding turns, no further than now's. False when there is none.
    bool Advance(double now);
    // Brings the far turns that have come within the ring into it.
    void Gather();
    // Drops the far turns passed over once they are most of them, so that cancelling never makes the
    // list grow.
    void DropPassedFar();

    std::vector<Run> runs_;
    std::vector<Link> links_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::vector<Turn>> ring_ = std::vector<std::vector<Turn>>(kRing);
    std::vector<Turn> far_;
    std::int64_t current_ = 0;
    std::int64_t firstFar_ = kFarBucket;  // no later than the earliest far turn's bucket
    std::size_t inRing_ = 0;  // turns in the ring not passed over
    std::size_t passedFar_ = 0;  // far turns passed over
    OwnerEntries<OwnedCalls> owners_;
    std::size_t live_ = 0;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace engine
