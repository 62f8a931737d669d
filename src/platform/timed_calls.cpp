#include "platform/timed_calls.h"

#include <algorithm>

#include "platform/object_ref.h"

namespace engine {

void TimedCalls::Schedule(Component* owner, ObjectId ownerObject, std::string key, std::function<void()> fn,
                          double due, double period) {
    const Slot slot{due, nextSeq_++};
    calls_.emplace(slot, Call{owner, ownerObject, std::move(key),
                              std::make_shared<const std::function<void()>>(std::move(fn)), period});
    Index(owner, slot);
}

void TimedCalls::Index(const Component* owner, const Slot& slot) { byOwner_[owner].push_back(slot); }

void TimedCalls::Unindex(const Component* owner, const Slot& slot) {
    auto it = byOwner_.find(owner);
    if (it != byOwner_.end()) std::erase(it->second, slot);
}

void TimedCalls::Reindex(const Component* owner, const Slot& from, const Slot& to) {
    auto& slots = byOwner_[owner];
    auto it = std::find(slots.begin(), slots.end(), from);
    if (it != slots.end()) *it = to;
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
}

void TimedCalls::Cancel(const Component* owner, const std::string& key) {
    EraseOwned(owner, [&](const Call& call) { return call.key == key; });
}

void TimedCalls::CancelAll(const Component* owner) {
    EraseOwned(owner, [](const Call&) { return true; });
    byOwner_.erase(owner);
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
        if (!IsAlive(call.ownerObject)) {
            Unindex(call.owner, node.key());
            continue;
        }
        if (call.period > 0) {
            // Re-queue before running so the call can cancel itself.
            const Slot next{node.key().first + call.period, nextSeq_++};
            const auto fn = call.fn;
            Reindex(call.owner, node.key(), next);
            node.key() = next;
            calls_.insert(std::move(node));
            (*fn)();
        } else {
            Unindex(call.owner, node.key());
            (*call.fn)();
        }
    }
}

}  // namespace engine
