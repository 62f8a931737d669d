/*
 * Runs delayed and repeating calls against a clock the caller passes in, and lets owners cancel
 * them. Schedule gives a call a slot, one index into both runs_ and links_, links it to its owner
 * and queues a turn that refers back by slot number. RunDue takes turns from the back of the
 * current bucket; when that is empty, Advance moves on, sorts the next bucket and pulls in far
 * turns that have come near. Cancelling walks the owner's list and blanks the turns, which are
 * dropped later.
 */
#include "platform/timed_calls.h"

#include <algorithm>
#include <cmath>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace engine {

void TimedCalls::Schedule(Component* owner, ObjectId ownerObject, const CallKey& key, BoundCall fn, double due,
                          double period) {
    const std::uint32_t entry = owners_.Enter(owner, owner->timedCallsEntry_);
    const std::uint32_t slot = TakeSlot();
    runs_[slot] = {fn, ownerObject, period};
    Link& link = links_[slot];
    link.key = key;
    link.owner = entry;
    link.prevOfOwner = kNone;
    link.nextOfOwner = owners_[entry].firstCall;
    if (link.nextOfOwner != kNone) links_[link.nextOfOwner].prevOfOwner = slot;
    owners_[entry].firstCall = slot;
    ++live_;
    Queue(slot, due);
}

std::uint32_t TimedCalls::EntryOf(const Component* owner) const {
    return owners_.Find(owner, owner->timedCallsEntry_);
}

std::uint32_t TimedCalls::TakeSlot() {
    if (freeSlots_.empty()) {
        runs_.emplace_back();
        links_.emplace_back();
        return static_cast<std::uint32_t>(runs_.size() - 1);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

// The slot can be handed out again afterwards, so its turn must already be popped or withdrawn; a
// turn left behind would run whichever call took the slot next.
void TimedCalls::Release(std::uint32_t slot) {
    const Link& link = links_[slot];
    if (link.prevOfOwner != kNone) {
        links_[link.prevOfOwner].nextOfOwner = link.nextOfOwner;
    } else {
        owners_[link.owner].firstCall = link.nextOfOwner;
    }
    if (link.nextOfOwner != kNone) links_[link.nextOfOwner].prevOfOwner = link.prevOfOwner;
    freeSlots_.push_back(slot);
    --live_;
}

// Clamped before the cast, since converting a double outside the integer's range is undefined. A
// due time of 0.05 gives floor(3.2), bucket 3.
std::int64_t TimedCalls::BucketOf(double due) {
    const double bucket = std::floor(due * kBucketsPerSecond);
    constexpr auto far = static_cast<double>(kFarBucket);
    if (!(bucket < far)) return kFarBucket;  // so too a due time that is not a number
    return bucket < -far ? -kFarBucket : static_cast<std::int64_t>(bucket);
}

void TimedCalls::Queue(std::uint32_t slot, double due) {
    Link& link = links_[slot];
    link.due = due;
    // A repeat gets a fresh seq too, so it falls in behind calls already queued for the same due
    // time.
    link.seq = nextSeq_++;
    Put({due, link.seq, slot});
}

void TimedCalls::Put(const Turn& turn) {
    const std::int64_t bucket = BucketOf(turn.due);
    if (bucket <= current_) {
        std::vector<Turn>& current = Current();
        current.insert(std::lower_bound(current.begin(), current.end(), turn, LaterFirst{}), turn);
        ++inRing_;
    } else if (bucket < current_ + kRing) {
        std::vector<Turn>& later = ring_[static_cast<std::size_t>(bucket % kRing)];
        links_[turn.slot].index = static_cast<std::uint32_t>(later.size());
        later.push_back(turn);
        ++inRing_;
    } else {
        links_[turn.slot].index = static_cast<std::uint32_t>(far_.size());
        far_.push_back(turn);
        firstFar_ = std::min(firstFar_, bucket);
    }
}

// Finds the turn by comparing its bucket with current_ as it is now, as Put does. The turn is
// blanked, not erased, because erasing would shift the indexes stored for others.
void TimedCalls::Withdraw(std::uint32_t slot) {
    const Link& link = links_[slot];
    const std::int64_t bucket = BucketOf(link.due);
    if (bucket <= current_) {
        std::vector<Turn>& current = Current();
        // LaterFirst ignores the slot, so blanked turns keep their place in the order and the
        // search lands on this exact turn. Sorting has made the stored index useless here.
        std::lower_bound(current.begin(), current.end(), Turn{link.due, link.seq, slot}, LaterFirst{})->slot = kNone;
        --inRing_;
    } else if (bucket < current_ + kRing) {
        ring_[static_cast<std::size_t>(bucket % kRing)][link.index].slot = kNone;
        --inRing_;
    } else {
        far_[link.index].slot = kNone;
        ++passedFar_;
        DropPassedFar();
    }
}

bool TimedCalls::Advance(double now) {
    const std::int64_t last = BucketOf(now);
    if (current_ >= last) return false;
    std::int64_t next = current_ + 1;
    // With the ring empty, skip straight to now's bucket or the first far turn's.
    if (inRing_ == 0) next = std::max(next, std::min(last, firstFar_));
    current_ = next;
    if (firstFar_ < current_ + kRing) Gather();
    std::vector<Turn>& current = Current();
    std::sort(current.begin(), current.end(), LaterFirst{});
    return true;
}

void TimedCalls::Gather() {
    std::size_t kept = 0;
    std::int64_t first = kFarBucket;
    for (const Turn& turn : far_) {
        if (turn.slot == kNone) continue;
        const std::int64_t bucket = BucketOf(turn.due);
        if (bucket < current_ + kRing) {
            // Those of the current bucket are sorted with it.
            std::vector<Turn>& into = ring_[static_cast<std::size_t>(std::max(bucket, current_) % kRing)];
            links_[turn.slot].index = static_cast<std::uint32_t>(into.size());
            into.push_back(turn);
            ++inRing_;
        } else {
            links_[turn.slot].index = static_cast<std::uint32_t>(kept);
            // kept never passes the turn being read, so the list is packed in place.
            far_[kept++] = turn;
            first = std::min(first, bucket);
        }
    }
    far_.resize(kept);
    passedFar_ = 0;
    firstFar_ = first;
}

void TimedCalls::DropPassedFar() {
    // With 100 blanked turns, a list of 250 is left alone and one of 200 is packed. firstFar_ may
    // stay too early, which only costs an extra Gather.
    if (passedFar_ < 64 || 2 * passedFar_ < far_.size()) return;
    std::size_t kept = 0;
    for (const Turn& turn : far_) {
        if (turn.slot == kNone) continue;
        links_[turn.slot].index = static_cast<std::uint32_t>(kept);
        far_[kept++] = turn;
    }
    far_.resize(kept);
    passedFar_ = 0;
}

void TimedCalls::Cancel(const Component* owner, const CallKey& key) {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return;
    for (std::uint32_t slot = owners_[entry].firstCall; slot != kNone;) {
        const std::uint32_t next = links_[slot].nextOfOwner;
        if (links_[slot].key == key) {
            Withdraw(slot);
            Release(slot);
        }
        slot = next;
    }
}

void TimedCalls::CancelAll(const Component* owner) {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return;
    while (owners_[entry].firstCall != kNone) {
        Withdraw(owners_[entry].firstCall);
        Release(owners_[entry].firstCall);
    }
    owners_.Leave(entry);
}

bool TimedCalls::Pending(const Component* owner, const CallKey& key) const {
    const std::uint32_t entry = EntryOf(owner);
    if (entry == 0) return false;
    for (std::uint32_t slot = owners_[entry].firstCall; slot != kNone; slot = links_[slot].nextOfOwner)
        if (links_[slot].key == key) return true;
    return false;
}

// Catches up on missed periods: a call due at 1.00 with a period of 0.05 runs three times when now
// is 1.12, then waits for 1.15. A call scheduled from inside another runs in this same pass if it
// is already due.
void TimedCalls::RunDue(double now) {
    for (;;) {
        std::vector<Turn>& current = Current();
        if (current.empty()) {
            if (!Advance(now)) return;
            continue;
        }
        const Turn turn = current.back();
        if (turn.slot == kNone) {
            current.pop_back();
            continue;
        }
        if (turn.due > now) return;
        current.pop_back();
        --inRing_;
        const Run& run = runs_[turn.slot];
        if (!IsAlive(run.ownerObject)) {
            const std::uint32_t entry = links_[turn.slot].owner;
            Release(turn.slot);
            // The owner is gone, and its entry with it once nothing of it is left.
            if (owners_[entry].firstCall == kNone) owners_.Leave(entry);
            continue;
        }
        // A copy: the call may schedule others, which can move the slots.
        const BoundCall fn = run.fn;
        if (run.period > 0) {
            // Re-queued before running, so that the call can cancel itself.
            Queue(turn.slot, turn.due + run.period);
        } else {
            Release(turn.slot);
        }
        fn();
    }
}

}  // namespace engine
