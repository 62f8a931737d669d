#pragma once

#include <cstdint>
#include <map>

#include "platform/object_id.h"
#include "platform/routine.h"

namespace engine {

class Component;

// Owns the running step routines. Resumes each once per frame when its wait is over.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Ends every routine without resuming it.
    void Clear();

    // Runs the first step at once. Returns 0 when the routine ended within it.
    std::uint64_t Start(Component* owner, ObjectId ownerObject, Routine routine);
    void Stop(std::uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool Running(std::uint64_t id) const;
    Component* OwnerOf(std::uint64_t id) const;
    void ResumeReady(double gameTime, double realTime, std::uint64_t frame, float timeScale);
    std::size_t size() const { return routines_.size(); }

private:
    struct Entry {
        Component* owner;
        ObjectId ownerObject;
        detail::RoutineCoroutine handle;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const WaitState& w, double gameTime, double realTime, std::uint64_t frame, float timeScale) const;
    // Resumes one step; returns false when the routine is finished or stopped and was removed.
    void Step(std::uint64_t id);
    void Remove(std::uint64_t id);

    std::map<std::uint64_t, Entry> routines_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
