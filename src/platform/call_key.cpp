/*
 * Numbers types and closure names from two separate static maps that only grow, so a number once
 * given holds for the whole run.
 */
#include "platform/call_key.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
struct NameHash {
    using is_transparent = void;
    // Hashing a view lets find look a name up without building a string; only a new name
    // allocates.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
}  // namespace

std::uint32_t TypeIndexOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> indices;
    // The first type gets 1, the next 2; a known type keeps its entry.
    const auto [it, added] = indices.try_emplace(type, static_cast<std::uint32_t>(indices.size() + 1));
    return it->second;
}

CallKey CallKey::Named(std::string_view name, std::uint64_t number) {
    static std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name, static_cast<std::uint32_t>(names.size() + 1)).first;
    CallKey key;
    key.name = it->second;
    key.words[0] = number;
    return key;
}

}  // namespace engine
