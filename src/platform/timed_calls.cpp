/*
 * Keeps delayed and repeating calls in a map sorted by due time and then by a running number, so
 * RunDue only has to look at the front. Schedule adds entries, and Cancel and CancelAll erase them
 * by owner. RunDue takes an entry out before calling it, so a callback can schedule or cancel
 * while the loop runs.
 */
#include "platform/timed_calls.h"

#include "platform/object_ref.h"

namespace engine {

void TimedCalls::Schedule(Component* owner, ObjectId ownerObject, std::string key, std::function<void()> fn,
                          double due, double period) {
    calls_.emplace(Slot{due, nextSeq_++}, Call{owner, ownerObject, std::move(key), std::move(fn), period});
}

void TimedCalls::Cancel(const Component* owner, const std::string& key) {
    std::erase_if(calls_, [&](const auto& e) { return e.second.owner == owner && e.second.key == key; });
}

void TimedCalls::CancelAll(const Component* owner) {
    std::erase_if(calls_, [&](const auto& e) { return e.second.owner == owner; });
}

bool TimedCalls::Pending(const Component* owner, const std::string& key) const {
    for (const auto& [slot, call] : calls_)
        if (call.owner == owner && call.key == key) return true;
    return false;
}

void TimedCalls::RunDue(double now) {
    // The front is looked up afresh each round, so a late repeating call catches up: due 1.0,
    // period 0.5 and now 2.1 run it three times.
    while (!calls_.empty() && calls_.begin()->first.first <= now) {
        auto node = calls_.extract(calls_.begin());
        Call& call = node.mapped();
        if (!IsAlive(call.ownerObject)) continue;
        if (call.period > 0) {
            // Re-queue before running so the call can cancel itself.
            const double next = node.key().first + call.period;
            // The entry is moved back into the map below and the callback may erase it there, so a
            // separate copy is what runs.
            auto fn = call.fn;
            calls_.emplace(Slot{next, nextSeq_++}, std::move(call));
            fn();
        } else {
            call.fn();
        }
    }
}

}  // namespace engine
