#pragma once

#include <cstdint>

namespace engine {

// Slot index plus a serial that is unique for the life of the process: a stale id
// (destroyed object, or an object of an engine that no longer exists) never resolves.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint64_t serial = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
