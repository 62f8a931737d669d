#pragma once

#include <cstdint>
#include <vector>

#include "platform/object_id.h"
#include "platform/owner_entries.h"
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
    std::size_t size() const { return live_; }

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        ObjectId ownerObject;
        detail::RoutineCoroutine handle;
        std::uint32_t ownerEntry = 0;  // 0 when it has no owner
        bool stopped = false;
        bool running = false;
        bool gone = false;  // removed; dropped from the list at the next compaction
    };
    std::uint32_t EntryOf(const Component* owner) const;
    bool Ready(const WaitState& w, double gameTime, double realTime, std::uint64_t frame, float timeScale) const;
    // The live entry of an id, or none. Entries are kept in start order, so ids are sorted.
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    // Entries keep their index until the compaction at the end of a resume pass.
    void Step(std::size_t index);
    void Remove(Entry& entry);
    void Compact();

    std::vector<Entry> routines_;
    OwnerEntries<std::vector<std::uint64_t>> owners_;  // the ids of each owner's routines, in start order
    std::vector<std::uint64_t> stopRoom_;  // StopOwnedBy's last list, given back for its room
    std::size_t live_ = 0;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
