#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object_id.h"

namespace engine {

class Component;

// Invoke / InvokeRepeating in game time. Due times advance by exact periods, so a
// 0.05 s tick fires 20 times per game second whatever the frame length.
class TimedCalls {
public:
    void Schedule(Component* owner, ObjectId ownerObject, std::string key, std::function<void()> fn, double due,
                  double period);
    void Cancel(const Component* owner, const std::string& key);
    void CancelAll(const Component* owner);
    bool Pending(const Component* owner, const std::string& key) const;
    // Runs every call due at or before now, in due order (ties in scheduling order).
    void RunDue(double now);
    std::size_t size() const { return calls_.size(); }

private:
    struct Call {
        Component* owner;
        ObjectId ownerObject;
        std::string key;
        // Shared, so a repeating call can run from a copy while its next turn is queued.
        std::shared_ptr<const std::function<void()>> fn;
        double period;
    };
    using Slot = std::pair<double, std::uint64_t>;
    void Index(const Component* owner, const Slot& slot);
    // Drops a slot from its owner's list; the list stays until CancelAll, as most owners schedule again.
    void Unindex(const Component* owner, const Slot& slot);
    void Reindex(const Component* owner, const Slot& from, const Slot& to);
    template <class Match>
    void EraseOwned(const Component* owner, Match match);

    std::map<Slot, Call> calls_;
    // The slots of each owner's calls, so that cancelling does not walk every call.
    std::unordered_map<const Component*, std::vector<Slot>> byOwner_;
    std::uint64_t nextSeq_ = 1;
};

}  // namespace engine
