#include "platform/timed_calls.h"

#include <algorithm>

#include "platform/object_ref.h"

namespace engine {

void TimedCalls::Schedule(Component* owner, ObjectId ownerObject, std::string key, std::function<void()> fn,
                          double due, double period) {
    const Slot slot{due, nextSeq_++};
    calls_.emplace(slot, Call{owner, ownerObject, std::move(key), std::move(fn), period});
    Index(owner, slot);
}

void TimedCalls::Index(const Component* owner, const Slot& slot) { byOwner_[owner].push_back(slot); }

void TimedCalls::Unindex(const Component* owner, const Slot& slot) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::erase(it->second, slot);
    if (it->second.empty()) byOwner_.erase(it);
}

template <class Match>
void TimedCalls::EraseOwned(const Component* owner, Match match) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::erase_if(it->second, [&](const Slot& slot) {
        auto call = calls_.find(slot);
        if (!match(call->second)) return false;
        calls_.erase(call);
        return true;
    });
    if (it->second.empty()) byOwner_.erase(it);
}

void TimedCalls::Cancel(const Component* owner, const std::string& key) {
    EraseOwned(owner, [&](const Call& call) { return call.key == key; });
}

void TimedCalls::CancelAll(const Component* owner) {
    EraseOwned(owner, [](const Call&) { return true; });
}

bool TimedCalls::Pending(const Component* owner, const std::string& key) const {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Slot& slot) { return calls_.at(slot).key == key; });
}

void TimedCalls::RunDue(double now) {
    while (!calls_.empty() && calls_.begin()->first.first <= now) {
        auto node = calls_.extract(calls_.begin());
        Call& call = node.mapped();
        Unindex(call.owner, node.key());
        if (!IsAlive(call.ownerObject)) continue;
        if (call.period > 0) {
            // Re-queue before running so the call can cancel itself.
            const Slot next{node.key().first + call.period, nextSeq_++};
            auto fn = call.fn;
            Index(call.owner, next);
            node.key() = next;
            calls_.insert(std::move(node));
            fn();
        } else {
            call.fn();
        }
    }
}

}  // namespace engine
